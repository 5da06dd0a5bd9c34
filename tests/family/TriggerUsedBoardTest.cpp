// A board that an earlier instance left: every camera brought the plain way (its mode, the active
// state, then its state) to one pair of mode and state, and the instance freed without a stop. A
// new instance takes nothing of it for granted: right after creation every camera's trigger unit
// is as start-up leaves it on a fresh board, with no pulses routed before every way they can pass
// is shut, and after the plain way to any pair every camera is as that plain way leaves a fresh
// board.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tests/family/TriggerRoutingSession.h"

namespace velq::testing {
namespace {

using namespace trigger;

// Every pair of mode and state that a port other than the first can hold.
std::vector<Pair> everyPair() {
  std::vector<Pair> pairs;
  for (const std::uint32_t mode : modesOf(1))
    for (const std::uint32_t state : {active, asyncStop, syncStop}) pairs.push_back({mode, state});
  return pairs;
}

// The registers through which a camera's pulses pass, each with the value that shuts it: the
// generator held, the external trigger deselected, the slave mode off and the pulse-form
// generators off, the latter two the way of the master's pulses. (The queue enable lets no pulse
// out of a held generator.)
struct PulseGate {
  const char* unitRegister;
  std::uint64_t shut;
};
constexpr PulseGate pulseGates[] = {
    {generatorHoldRegister, 1},
    {externalSelectRegister, 0},
    {slaveSelectRegister, 0},
    {generatorsEnableRegister, 0},
};

constexpr std::int32_t withDefaults = 0;
constexpr std::int32_t withoutDefaults = 1;

class TriggerUsedBoardTest : public TriggerRoutingSession {
protected:
  // The settings of the port that start-up writes: all but the period.
  Routing startUpSettings(std::uint32_t port) {
    Routing held = settings(port, generatorMode);
    held.erase(periodRegister);
    return held;
  }
  // The plain way to `pair` on every port; the first, which has no synchronized mode, goes to the
  // external mode in its place.
  void reachPlainly(const Pair& pair) {
    for (std::uint32_t port = 0; port < row().ports; ++port) {
      const std::uint32_t mode = port == 0 && pair.mode == synchronizedMode ? externalMode : pair.mode;
      ASSERT_NO_FATAL_FAILURE(apply(plainWayTo({mode, pair.state}), port));
    }
  }
  // A fresh board on which an instance created with the default set brought every port to `left`
  // and was freed; then the instance under test, created with `flags`.
  void createOnBoardLeftAt(const Pair& left, std::int32_t flags) {
    renewBoard();
    ASSERT_NE(create(withDefaults), nullptr);
    ASSERT_NO_FATAL_FAILURE(reachPlainly(left));
    freeInstance();
    boardsim_log_clear();
    ASSERT_NE(create(flags), nullptr);
  }
  // The writes since the log was cleared, start-up's first, route nothing onto the camera trigger
  // or an output (a grounding only takes signals off) while any way of the port's pulses is open,
  // taking none for shut that no write shut.
  void expectNothingRoutedBeforeThePulsesAreShut(std::uint32_t port) {
    std::set<std::string> shut;
    if (port == 0) shut.insert(slaveSelectRegister);  // the first port has none
    for (const UnitWrite& write : unitWrites(port)) {
      for (const PulseGate& gate : pulseGates) {
        if (write.unitRegister != gate.unitRegister) continue;
        if (write.value == gate.shut) shut.insert(gate.unitRegister);
        else shut.erase(gate.unitRegister);
      }
      EXPECT_FALSE(routesCameraOrOutput(write) && !groundsOutput(write) && shut.size() < std::size(pulseGates))
          << "port " << port << ": " << write.unitRegister << " is routed before the pulses are shut";
    }
  }
};

TEST_P(TriggerUsedBoardTest, StartUpLeavesEveryCameraAsOnAFreshBoard) {
  for (const std::int32_t flags : {withDefaults, withoutDefaults}) {
    renewBoard();
    ASSERT_NE(create(flags), nullptr);
    std::vector<Routing> fresh;
    for (std::uint32_t port = 0; port < row().ports; ++port) fresh.push_back(startUpSettings(port));
    for (const Pair& left : everyPair()) {
      SCOPED_TRACE(::testing::Message() << "flags " << flags << ", left at " << shown(left));
      ASSERT_NO_FATAL_FAILURE(createOnBoardLeftAt(left, flags));
      for (std::uint32_t port = 0; port < row().ports; ++port) {
        EXPECT_EQ(startUpSettings(port), fresh[port]) << "port " << port;
        expectNothingRoutedBeforeThePulsesAreShut(port);
      }
    }
  }
}

TEST_P(TriggerUsedBoardTest, ThePlainWayToEachPairLeavesEveryCameraAsOnAFreshBoard) {
  for (const std::int32_t flags : {withDefaults, withoutDefaults}) {
    for (const Pair& target : everyPair()) {
      renewBoard();
      ASSERT_NE(create(flags), nullptr);
      ASSERT_NO_FATAL_FAILURE(reachPlainly(target));
      std::vector<Routing> fresh;
      for (std::uint32_t port = 0; port < row().ports; ++port)
        fresh.push_back(settings(port, get(areaTriggerModeId, port)));
      for (const Pair& left : everyPair()) {
        SCOPED_TRACE(::testing::Message() << "flags " << flags << ", left at " << shown(left) << ", then to "
                                          << shown(target));
        ASSERT_NO_FATAL_FAILURE(createOnBoardLeftAt(left, flags));
        ASSERT_NO_FATAL_FAILURE(reachPlainly(target));
        for (std::uint32_t port = 0; port < row().ports; ++port)
          EXPECT_EQ(settings(port, get(areaTriggerModeId, port)), fresh[port]) << "port " << port;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Family, TriggerUsedBoardTest, ::testing::ValuesIn(routingApplets), AppletName{});

}  // namespace
}  // namespace velq::testing
