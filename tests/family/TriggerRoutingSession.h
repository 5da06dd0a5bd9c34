// What the trigger routing tests share: the applets of both families with their routing registers
// and start-up sources decoded from the documents, sequences of mode and state changes, and a
// fixture that reads a port's routing registers from the simulated board.
#pragma once

#include <cstdint>
#include <cstring>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/applets/common/AppletMatrix.h"
#include "tests/applets/common/SetterSession.h"
#include "tests/family/TriggerUnitParameters.h"

namespace velq::testing {

inline constexpr std::int32_t triggerOutSelect0Id = 300232;          // FG_TRIGGEROUT_SELECT0
inline constexpr std::int32_t triggerOutSelect1Id = 300233;          // FG_TRIGGEROUT_SELECT1
inline constexpr std::int32_t cameraActionCommandSourceId = 200394;  // FG_CAMERA_ACTION_COMMAND_SOURCE

inline constexpr const char* generatorHoldRegister = "Generators_ClearQueuePulse_Mode";
inline constexpr const char* generatorQueueRegister = "Generators_EnableQueue_Select";
inline constexpr const char* externalSelectRegister = "TriggerMode_SelectExternal_Select";
inline constexpr const char* slaveSelectRegister = "Synchronize_SlaveMode_Select";
inline constexpr const char* generatorsEnableRegister = "PulseFormGenerators_Enable_Select";

// A multiplexer select and its polarity invert.
struct Route {
  std::uint64_t select;
  std::uint64_t invert;
};

struct RoutingApplet {
  std::string name;
  std::uint32_t ports;
  std::string triggerUnit;  // the prefix of the trigger unit's design registers
  std::uint64_t constantLevel;  // the multiplexer select of the constant level
  // The start-up sources decoded: the camera trigger's (PULSEGEN0), then each output's (NOT_PULSEGEN0,
  // NOT_PULSEGEN1, and VCC on outputs 2 and 3).
  std::vector<Route> startUpRoutes;
  // Every source value of the camera trigger and the outputs, decoded.
  std::map<std::uint32_t, Route> sourceRoutes;
};

inline void PrintTo(const RoutingApplet& row, std::ostream* out) { *out << row.name; }

// The area-scan multiplexers take the constant level at select 3, the link-aggregation ones at 5.
// The area-scan multiplexers take pulse-form generators 0 and 1 at selects 0 and 1, the input bypass
// at 2 and the constant level at 3; the link-aggregation ones generators 0 to 3 at 0 to 3, the input
// bypass at 4 and the constant level at 5. The NOT_ sources and VCC (5) set the invert.
inline const std::vector<RoutingApplet> routingApplets{
    {"TetraPlaneMono8", 4, "Device1_Process4_Trigger_", 3, {{0, 0}, {0, 1}, {1, 1}},
     {{0, {0, 0}}, {1, {1, 0}}, {4, {3, 0}}, {5, {3, 1}}, {6, {0, 1}}, {7, {1, 1}}, {10, {2, 0}}, {11, {2, 1}}}},
    {"Twin2xPlaneMono12", 2, "Device1_Process2_Trigger_", 5, {{0, 0}, {0, 1}, {1, 1}, {5, 1}, {5, 1}},
     {{0, {0, 0}}, {1, {1, 0}}, {2, {2, 0}}, {3, {3, 0}}, {4, {5, 0}}, {5, {5, 1}}, {6, {0, 1}}, {7, {1, 1}},
      {8, {2, 1}}, {9, {3, 1}}, {10, {4, 0}}, {11, {4, 1}}}},
};

// The ports tested: the first, which has no synchronized mode, and one that has it.
inline constexpr std::uint32_t testedPorts[] = {0, 1};

inline std::vector<std::uint32_t> modesOf(std::uint32_t port) {
  std::vector<std::uint32_t> modes{trigger::generatorMode, trigger::externalMode, trigger::softwareMode};
  if (port != 0) modes.push_back(trigger::synchronizedMode);
  return modes;
}

struct Change {
  std::int32_t id;
  std::uint32_t value;
};
using Sequence = std::vector<Change>;

struct Pair {
  std::uint32_t mode;
  std::uint32_t state;
};

inline std::string shown(const Pair& pair) {
  return "(mode " + std::to_string(pair.mode) + ", state " + std::to_string(pair.state) + ")";
}

// The plain way from start-up to a pair: the mode, the active state, then the pair's state.
inline Sequence plainWayTo(const Pair& pair) {
  return {{trigger::areaTriggerModeId, pair.mode}, {trigger::triggerStateId, trigger::active},
          {trigger::triggerStateId, pair.state}};
}

inline std::string shown(const Sequence& sequence) {
  std::ostringstream text;
  for (const Change& change : sequence)
    text << (change.id == trigger::areaTriggerModeId ? " mode " : " state ") << change.value << ",";
  return text.str();
}

using Routing = std::map<std::string, std::uint64_t>;

// A design write of the trigger unit, the register named without the unit's prefix.
struct UnitWrite {
  std::string unitRegister;
  std::uint64_t value;
};

inline bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

class TriggerRoutingSession : public AppletMatrix<SetterSession, RoutingApplet> {
protected:
  void SetUp() override { createOnFreshBoard(); }
  // A fresh board whose design holds generator 0's width of the port at `ticks`, as an earlier host
  // can leave it, and an instance made on it without the default set.
  void createOnBoardWithWidth(std::uint32_t port, std::uint64_t ticks = trigger::longTicks) {
    renewBoard();
    ASSERT_NO_FATAL_FAILURE(presetUnitValue(port, trigger::generator0WidthRegister, ticks));
    constexpr std::int32_t withoutDefaults = 1;
    ASSERT_NE(create(withoutDefaults), nullptr);
  }
  // A trigger-unit register of the port set on the board, not through the instance.
  void presetUnitValue(std::uint32_t port, const std::string& rest, std::uint64_t value) {
    const std::string name = unitRegister(port, rest);
    ASSERT_EQ(boardsim_set_design_value(board_, name.c_str(), port, value), 0) << name;
  }
  void apply(const Sequence& sequence, std::uint32_t port) {
    for (const Change& change : sequence) ASSERT_EQ(set(change.id, change.value, port), 0) << shown(sequence);
  }

  std::string unitRegister(std::uint32_t port, const std::string& rest) const {
    return trigger::unitRegister(row().triggerUnit, port, rest);
  }
  // A trigger-unit register's value on the board, written or at power-up.
  std::uint64_t unitValue(std::uint32_t port, const std::string& rest) {
    const std::string name = unitRegister(port, rest);
    std::uint64_t value = 0;
    EXPECT_GE(boardsim_get_design_value(board_, name.c_str(), port, &value), 0) << name;
    return value;
  }
  // The routing registers of the port, by name: those an active port's routing names.
  Routing routing(std::uint32_t port) {
    Routing held = activeRouting(port, trigger::generatorMode);
    for (auto& [rest, value] : held) value = unitValue(port, rest);
    return held;
  }
  // The registers of the port that a change of mode or state writes and that hold a setting (the
  // clears it writes are pulses): the routing's, and the generator's hold, queue enable and period,
  // which the synchronized mode leaves aside as it takes the master's pulses.
  Routing settings(std::uint32_t port, std::uint32_t mode) {
    Routing held = routing(port);
    if (mode != trigger::synchronizedMode) held.merge(generatorSettings(port));
    return held;
  }
  // The trigger generator's hold, queue enable and period.
  Routing generatorSettings(std::uint32_t port) {
    Routing held;
    for (const char* rest : {generatorHoldRegister, generatorQueueRegister, trigger::periodRegister})
      held[rest] = unitValue(port, rest);
    return held;
  }
  // A write that puts a signal on the camera trigger or an output, or takes one off.
  static bool routesCameraOrOutput(const UnitWrite& write) {
    return startsWith(write.unitRegister, "TriggerCamera_SelectTriggerCamera_") ||
           startsWith(write.unitRegister, "TriggerOutput_Select");
  }
  // A write that puts an output on the constant level, which only takes signals off.
  static bool groundsOutput(const UnitWrite& write) {
    return startsWith(write.unitRegister, "TriggerOutput_Select") && write.unitRegister.ends_with("_Select_Select") &&
           write.value == row().constantLevel;
  }
  // The port's trigger-unit writes the board took since its log was cleared, in order.
  std::vector<UnitWrite> unitWrites(std::uint32_t port) const {
    const std::string prefix = unitRegister(port, "");
    std::vector<UnitWrite> writes;
    for (std::uint64_t i = 0; i < boardsim_log_count(); ++i) {
      BoardsimLogEntry entry{};
      if (boardsim_log_entry(i, &entry) != 0 || entry.isError != 0) continue;
      const std::string name = entry.name;
      if (std::strcmp(entry.function, "Fg_setParameterWithType") != 0 || !startsWith(name, prefix.c_str())) continue;
      std::uint32_t value = 0;
      std::memcpy(&value, entry.value, sizeof value);
      writes.push_back({name.substr(prefix.size()), value});
    }
    return writes;
  }
  // The camera trigger's route, then each output's, into the registers they name.
  static void putRoutes(Routing& routing, const std::vector<Route>& routes) {
    routing["TriggerCamera_SelectTriggerCamera_Select_Select"] = routes[0].select;
    routing["TriggerCamera_SelectTriggerCamera_Polarity_Invert"] = routes[0].invert;
    for (std::size_t output = 0; output + 1 < routes.size(); ++output) {
      const std::string select = "TriggerOutput_Select" + std::to_string(output);
      routing[select + "_Select_Select"] = routes[output + 1].select;
      routing[select + "_Polarity_Invert"] = routes[output + 1].invert;
    }
  }
  // What an active port in `mode` holds with the start-up sources: the external trigger selected
  // in the external mode only, the slave mode in the synchronized mode only, the generators enabled.
  Routing activeRouting(std::uint32_t port, std::uint32_t mode) const {
    Routing expected;
    putRoutes(expected, row().startUpRoutes);
    expected[externalSelectRegister] = mode == trigger::externalMode ? 1 : 0;
    if (port != 0) expected[slaveSelectRegister] = mode == trigger::synchronizedMode ? 1 : 0;
    expected[generatorsEnableRegister] = 1;
    return expected;
  }
};

}  // namespace velq::testing
