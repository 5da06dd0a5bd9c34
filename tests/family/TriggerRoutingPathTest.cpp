// A port's trigger routing in the active state follows from its mode and its cached sources alone,
// whatever way led there: from start-up, every sequence of up to four changes of mode and state that
// ends active leaves the camera trigger's and every output's select and invert, the external-trigger
// select, the slave-mode select and the pulse-form generators' enable as the short way (the mode,
// then the active state) leaves them. Also the ways a source set while stopped asynchronously and a
// configuration load reach the active state.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/applets/common/AppletMatrix.h"
#include "tests/applets/common/SetterSession.h"
#include "tests/family/TriggerUnitParameters.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {
namespace {

using namespace trigger;

constexpr std::uint32_t generatorMode = 1;     // ATM_GENERATOR
constexpr std::uint32_t synchronizedMode = 3;  // ATM_SYNCHRONIZED, every port but the first
constexpr std::uint32_t asyncStop = 1;         // TS_ASYNC_STOP
constexpr std::uint32_t syncStop = 2;          // TS_SYNC_STOP
constexpr std::int32_t triggerOutSelect0Id = 300232;             // FG_TRIGGEROUT_SELECT0
constexpr std::int32_t cameraActionCommandSourceId = 200394;     // FG_CAMERA_ACTION_COMMAND_SOURCE
constexpr std::size_t longestSequence = 4;

// A multiplexer select and its polarity invert.
struct Route {
  std::uint64_t select;
  std::uint64_t invert;
};

struct RoutingApplet {
  std::string name;
  std::string triggerUnit;  // the prefix of the trigger unit's design registers
  std::uint64_t constantLevel;  // the multiplexer select of the constant level
  // The start-up sources decoded: the camera trigger's (PULSEGEN0), then each output's (NOT_PULSEGEN0,
  // NOT_PULSEGEN1, and VCC on outputs 2 and 3).
  std::vector<Route> startUpRoutes;
};

void PrintTo(const RoutingApplet& row, std::ostream* out) { *out << row.name; }

// The area-scan multiplexers take the constant level at select 3, the link-aggregation ones at 5.
const std::vector<RoutingApplet> routingApplets{
    {"TetraPlaneMono8", "Device1_Process4_Trigger_", 3, {{0, 0}, {0, 1}, {1, 1}}},
    {"Twin2xPlaneMono12", "Device1_Process2_Trigger_", 5, {{0, 0}, {0, 1}, {1, 1}, {5, 1}, {5, 1}}},
};

// The ports tested: the first, which has no synchronized mode, and one that has it.
constexpr std::uint32_t testedPorts[] = {0, 1};

struct Change {
  std::int32_t id;
  std::uint32_t value;
};
using Sequence = std::vector<Change>;

std::string shown(const Sequence& sequence) {
  std::ostringstream text;
  for (const Change& change : sequence)
    text << (change.id == areaTriggerModeId ? " mode " : " state ") << change.value << ",";
  return text.str();
}

// Every sequence of one to `longestSequence` changes from (generator, sync stop) that ends in the
// active state; each change sets a mode or a state other than the current one.
void collect(std::uint32_t port, std::uint32_t mode, std::uint32_t state, Sequence& path,
             std::vector<Sequence>& found) {
  if (!path.empty() && state == active) found.push_back(path);
  if (path.size() == longestSequence) return;
  std::vector<std::uint32_t> modes{generatorMode, externalMode, softwareMode};
  if (port != 0) modes.push_back(synchronizedMode);
  for (const std::uint32_t next : modes) {
    if (next == mode) continue;
    path.push_back({areaTriggerModeId, next});
    collect(port, next, state, path, found);
    path.pop_back();
  }
  for (const std::uint32_t next : {active, asyncStop, syncStop}) {
    if (next == state) continue;
    path.push_back({triggerStateId, next});
    collect(port, mode, next, path, found);
    path.pop_back();
  }
}
std::vector<Sequence> sequencesIntoActive(std::uint32_t port) {
  std::vector<Sequence> found;
  Sequence path;
  collect(port, generatorMode, syncStop, path, found);
  return found;
}

using Routing = std::map<std::string, std::uint64_t>;

class TriggerRoutingPathTest : public AppletMatrix<SetterSession, RoutingApplet> {
protected:
  // A fresh board and instance, with the default set, as a host starts.
  void SetUp() override { restart(); }
  void restart() {
    freeInstance();
    boardsim_reset();
    board_ = boardsim_create_board();
    constexpr std::int32_t withDefaults = 0;
    ASSERT_NE(create(withDefaults), nullptr);
  }
  void apply(const Sequence& sequence, std::uint32_t port) {
    for (const Change& change : sequence) ASSERT_EQ(set(change.id, change.value, port), 0) << shown(sequence);
  }

  std::string unitRegister(std::uint32_t port, const std::string& rest) const {
    return row().triggerUnit + "TriggerCam" + std::to_string(port) + "_" + rest;
  }
  // The register's value on the board, written or at power-up.
  std::uint64_t valueOf(const std::string& name, std::uint32_t port) {
    std::uint64_t value = 0;
    EXPECT_GE(boardsim_get_design_value(board_, name.c_str(), port, &value), 0) << name;
    return value;
  }
  // The routing registers of the port, by name: those an active port's routing names.
  Routing routing(std::uint32_t port) {
    Routing held = activeRouting(port, generatorMode);
    for (auto& [rest, value] : held) value = valueOf(unitRegister(port, rest), port);
    return held;
  }
  // What an active port in `mode` holds with the start-up sources: the external trigger selected
  // in the external mode only, the slave mode in the synchronized mode only, the generators enabled.
  Routing activeRouting(std::uint32_t port, std::uint32_t mode) const {
    Routing expected;
    const std::vector<Route>& routes = row().startUpRoutes;
    expected["TriggerCamera_SelectTriggerCamera_Select_Select"] = routes[0].select;
    expected["TriggerCamera_SelectTriggerCamera_Polarity_Invert"] = routes[0].invert;
    for (std::size_t output = 0; output + 1 < routes.size(); ++output) {
      const std::string select = "TriggerOutput_Select" + std::to_string(output);
      expected[select + "_Select_Select"] = routes[output + 1].select;
      expected[select + "_Polarity_Invert"] = routes[output + 1].invert;
    }
    expected["TriggerMode_SelectExternal_Select"] = mode == externalMode ? 1 : 0;
    if (port != 0) expected["Synchronize_SlaveMode_Select"] = mode == synchronizedMode ? 1 : 0;
    expected["PulseFormGenerators_Enable_Select"] = 1;
    return expected;
  }
};

TEST_P(TriggerRoutingPathTest, EveryWayIntoTheActiveStateRoutesAsTheShortWay) {
  for (const std::uint32_t port : testedPorts) {
    for (const Sequence& sequence : sequencesIntoActive(port)) {
      ASSERT_NO_FATAL_FAILURE(restart());
      ASSERT_NO_FATAL_FAILURE(apply(sequence, port));
      const std::uint32_t mode = get(areaTriggerModeId, port);
      ASSERT_EQ(routing(port), activeRouting(port, mode)) << "port " << port << ":" << shown(sequence);
    }
  }
}

// The three reproducers, by name, so that a fault shows which way it is.
TEST_P(TriggerRoutingPathTest, TheWaysThatLeftTheRoutingWrongRouteAsTheShortWay) {
  const std::vector<Sequence> ways{
      {{triggerStateId, active}, {triggerStateId, asyncStop}, {triggerStateId, syncStop}, {triggerStateId, active}},
      {{areaTriggerModeId, synchronizedMode}, {areaTriggerModeId, generatorMode}, {triggerStateId, active}},
      {{areaTriggerModeId, externalMode}, {triggerStateId, active}, {areaTriggerModeId, synchronizedMode}},
  };
  constexpr std::uint32_t port = 1;
  for (const Sequence& way : ways) {
    ASSERT_NO_FATAL_FAILURE(restart());
    ASSERT_NO_FATAL_FAILURE(apply(way, port));
    EXPECT_EQ(routing(port), activeRouting(port, get(areaTriggerModeId, port))) << shown(way);
  }
}

// A source set while the trigger is stopped asynchronously is only cached; the way on through the
// synchronous stop into the active state applies it.
TEST_P(TriggerRoutingPathTest, ASourceHeldBackWhileStoppedReachesTheDesignOnTheWayIntoTheActiveState) {
  constexpr std::uint32_t port = 0;
  constexpr std::uint32_t vcc = 5;        // VCC: the constant level, inverted
  constexpr std::uint32_t pulseGen1 = 1;  // PULSEGEN1
  ASSERT_NO_FATAL_FAILURE(apply({{triggerStateId, active}, {triggerStateId, asyncStop}}, port));
  ASSERT_EQ(set(triggerOutSelect0Id, vcc, port), 0);
  ASSERT_EQ(set(cameraActionCommandSourceId, pulseGen1, port), 0);
  ASSERT_NO_FATAL_FAILURE(apply({{triggerStateId, syncStop}, {triggerStateId, active}}, port));
  const Routing held = routing(port);
  EXPECT_EQ(held.at("TriggerOutput_Select0_Select_Select"), row().constantLevel);
  EXPECT_EQ(held.at("TriggerOutput_Select0_Polarity_Invert"), 1u);
  EXPECT_EQ(held.at("TriggerCamera_SelectTriggerCamera_Select_Select"), 1u);
  EXPECT_EQ(held.at("TriggerCamera_SelectTriggerCamera_Polarity_Invert"), 0u);
  EXPECT_EQ(held.at("TriggerOutput_Select1_Select_Select"), row().startUpRoutes[2].select);
}

// A camera saved in the active state loads into a board whose port went another way, and routes as
// the short way: the load sets the mode, then the state, from the pair the port holds.
TEST_P(TriggerRoutingPathTest, ACameraSavedActiveLoadsIntoAnotherBoardWithTheSameRouting) {
  struct Load {
    Sequence saved;   // the way of the saved camera
    Sequence target;  // the way of the port the file is loaded into
  };
  const std::vector<Load> loads{
      {{{areaTriggerModeId, synchronizedMode}, {triggerStateId, active}},
       {{areaTriggerModeId, externalMode}, {triggerStateId, active}}},
      {{{triggerStateId, active}}, {{areaTriggerModeId, synchronizedMode}}},
      {{{triggerStateId, active}}, {{triggerStateId, active}, {triggerStateId, asyncStop}}},
  };
  constexpr std::uint32_t port = 1;
  const ScratchFolder folder{runningTestName()};
  const std::string file = folder.file("saved.dcf");
  for (const Load& load : loads) {
    ASSERT_NO_FATAL_FAILURE(restart());
    ASSERT_NO_FATAL_FAILURE(apply(load.saved, port));
    ASSERT_EQ(applet().Fg_saveConfig(slot(), file.c_str()), 0);
    const Routing saved = routing(port);
    ASSERT_NO_FATAL_FAILURE(restart());
    ASSERT_NO_FATAL_FAILURE(apply(load.target, port));
    ASSERT_EQ(applet().Fg_loadConfig(slot(), file.c_str()), 0);
    EXPECT_EQ(get(triggerStateId, port), active);
    EXPECT_EQ(routing(port), saved) << "saved" << shown(load.saved) << " loaded after" << shown(load.target);
  }
}

INSTANTIATE_TEST_SUITE_P(Family, TriggerRoutingPathTest, ::testing::ValuesIn(routingApplets), AppletName{});

}  // namespace
}  // namespace velq::testing
