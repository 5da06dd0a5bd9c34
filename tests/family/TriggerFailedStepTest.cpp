// A design write that fails inside a change of mode or state, or inside a source's set, leaves the
// port part way and the set answers the fault; the next set of the mode or the state that succeeds,
// an equal one too, leaves the port as the short way to its pair: active, routed by its mode with
// its generator running (the synchronized mode takes the master's pulses); stopped asynchronously,
// its outputs grounded; stopped, its mode's pulses stopped (the generator held, the external
// trigger deselected or the pulse-form generators off).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/family/TriggerRoutingSession.h"

namespace velq::testing {
namespace {

using namespace trigger;

// What the simulated board's write answers when a fault is injected into it.
constexpr std::int64_t boardFault = -1;
// More writes than any change makes.
constexpr std::int64_t mostWrites = 64;

struct Pair {
  std::uint32_t mode;
  std::uint32_t state;
};

std::string shown(const Pair& pair) {
  return "(mode " + std::to_string(pair.mode) + ", state " + std::to_string(pair.state) + ")";
}

// How a stopped port's mode stops its pulses; the software mode sends none unless active.
struct PulseStop {
  std::uint32_t mode;
  const char* unitRegister;
  std::uint64_t value;
};
constexpr PulseStop pulseStops[] = {
    {generatorMode, "Generators_ClearQueuePulse_Mode", 1},
    {externalMode, "TriggerMode_SelectExternal_Select", 0},
    {synchronizedMode, "PulseFormGenerators_Enable_Select", 0},
};

struct Transition {
  Pair from;
  Pair to;
};

// Every change into and out of the active state: each mode's four, and every change of mode while active.
std::vector<Transition> transitionsThroughActive(std::uint32_t port) {
  std::vector<Transition> found;
  for (const std::uint32_t mode : modesOf(port)) {
    for (const std::uint32_t stop : {asyncStop, syncStop}) {
      found.push_back({{mode, active}, {mode, stop}});
      found.push_back({{mode, stop}, {mode, active}});
    }
    for (const std::uint32_t other : modesOf(port))
      if (other != mode) found.push_back({{mode, active}, {other, active}});
  }
  return found;
}

class TriggerFailedStepTest : public TriggerRoutingSession {
protected:
  void TearDown() override { boardsim_fault_clear(); }

  std::int32_t setPair(const Pair& pair, std::uint32_t port) {
    if (const std::int32_t code = set(areaTriggerModeId, pair.mode, port); code != 0) return code;
    return set(triggerStateId, pair.state, port);
  }
  // The one set that takes `from` to `to`, or its equal set in `from`.
  std::int32_t change(const Transition& transition, std::uint32_t port, bool toTarget = true) {
    const Pair& pair = toTarget ? transition.to : transition.from;
    return transition.from.mode != transition.to.mode ? set(areaTriggerModeId, pair.mode, port)
                                                      : set(triggerStateId, pair.state, port);
  }
  static void failWrite(std::int64_t occurrence) {
    ASSERT_EQ(boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_OCCURRENCE, occurrence, nullptr, 0,
                                 boardFault),
              0);
  }

  std::uint64_t generatorHold(std::uint32_t port) { return unitValue(port, "Generators_ClearQueuePulse_Mode"); }

  // The port as the short way to `pair` leaves it.
  void expectPortAs(const Pair& pair, std::uint32_t port) {
    EXPECT_EQ(get(areaTriggerModeId, port), pair.mode);
    EXPECT_EQ(get(triggerStateId, port), pair.state);
    if (pair.state == active) {
      EXPECT_EQ(routing(port), activeRouting(port, pair.mode));
      if (pair.mode != synchronizedMode) {
        EXPECT_EQ(generatorHold(port), 0u) << "the generator is held";
      }
      return;
    }
    if (pair.state == asyncStop) {
      for (std::size_t output = 0; output + 1 < row().startUpRoutes.size(); ++output) {
        EXPECT_EQ(unitValue(port, "TriggerOutput_Select" + std::to_string(output) + "_Select_Select"),
                  row().constantLevel)
            << "output " << output << " is not grounded";
      }
    }
    for (const PulseStop& stop : pulseStops) {
      if (stop.mode == pair.mode) {
        EXPECT_EQ(unitValue(port, stop.unitRegister), stop.value) << "the pulses are not stopped";
      }
    }
  }
};

// The port active in the generator mode; the stop's second write (output 1's grounding) fails, so
// output 0 alone is grounded. The host sets the active state again.
TEST_P(TriggerFailedStepTest, AStopCutShortIsUndoneByTheNextSetOfTheActiveState) {
  constexpr std::uint32_t port = 1;
  ASSERT_EQ(set(triggerStateId, active, port), 0);
  failWrite(2);
  EXPECT_EQ(set(triggerStateId, asyncStop, port), boardFault);
  EXPECT_EQ(get(triggerStateId, port), active);
  ASSERT_EQ(unitValue(port, "TriggerOutput_Select0_Select_Select"), row().constantLevel);
  EXPECT_EQ(set(triggerStateId, active, port), 0);
  expectPortAs({generatorMode, active}, port);
}

// Output 1 set to NOT_PULSEGEN1 (10) while active; its invert write fails after its select was
// written, and the getter keeps the source it had (NOT_PULSEGEN0, 7). The next set of the active
// state applies the cached sources again.
TEST_P(TriggerFailedStepTest, ASourceWhoseInvertWriteFailedIsAppliedAgainByTheNextSetOfTheActiveState) {
  constexpr std::uint32_t port = 1;
  constexpr std::uint32_t notPulseGen0 = 7;
  constexpr std::uint32_t notPulseGen1 = 10;
  ASSERT_EQ(set(triggerStateId, active, port), 0);
  ASSERT_EQ(boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_NAME, 0,
                               unitRegister(port, "TriggerOutput_Select1_Polarity_Invert").c_str(), 0, boardFault),
            0);
  EXPECT_EQ(set(triggerOutSelect1Id, notPulseGen1, port), boardFault);
  EXPECT_EQ(get(triggerOutSelect1Id, port), notPulseGen0);
  ASSERT_NE(unitValue(port, "TriggerOutput_Select1_Select_Select"), row().startUpRoutes[2].select);
  EXPECT_EQ(set(triggerStateId, active, port), 0);
  expectPortAs({generatorMode, active}, port);
}

// Each design write of each change through the active state fails once; the host then sets again
// the value it wanted, or the value the port still reads (an equal set).
TEST_P(TriggerFailedStepTest, EveryWriteOfAChangeThroughTheActiveStateFailedOnceIsPutRightByTheNextSet) {
  for (const std::uint32_t port : testedPorts) {
    for (const Transition& transition : transitionsThroughActive(port)) {
      for (const bool retried : {true, false}) {
        const Pair wanted = retried ? transition.to : transition.from;
        for (std::int64_t occurrence = 1; occurrence <= mostWrites; ++occurrence) {
          SCOPED_TRACE(::testing::Message() << "port " << port << ": " << shown(transition.from) << " to "
                                            << shown(transition.to) << ", write " << occurrence << " failed, then "
                                            << shown(wanted));
          ASSERT_EQ(setPair(transition.from, port), 0);
          ASSERT_NO_FATAL_FAILURE(failWrite(occurrence));
          const std::int32_t code = change(transition, port);
          boardsim_fault_clear();
          if (code == 0) break;  // the change makes fewer writes (the software mode's stop none)
          ASSERT_EQ(code, boardFault);
          ASSERT_EQ(change(transition, port, retried), 0);
          expectPortAs(wanted, port);
          if (HasFailure()) return;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Family, TriggerFailedStepTest, ::testing::ValuesIn(routingApplets), AppletName{});

}  // namespace
}  // namespace velq::testing
