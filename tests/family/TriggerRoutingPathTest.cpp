// A port's trigger routing in the active state follows from its mode and its cached sources alone,
// whatever way led there: from start-up, every sequence of up to four changes of mode and state that
// ends active leaves the camera trigger's and every output's select and invert, the external-trigger
// select, the slave-mode select and the pulse-form generators' enable as the short way (the mode,
// then the active state) leaves them. Also the ways a source set while stopped asynchronously and a
// configuration load reach the active state.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/family/TriggerRoutingSession.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {
namespace {

using namespace trigger;

constexpr std::size_t longestSequence = 4;

// Every sequence of one to `longestSequence` changes from (generator, sync stop) that ends in the
// active state; each change sets a mode or a state other than the current one.
void collect(std::uint32_t port, std::uint32_t mode, std::uint32_t state, Sequence& path,
             std::vector<Sequence>& found) {
  if (!path.empty() && state == active) found.push_back(path);
  if (path.size() == longestSequence) return;
  for (const std::uint32_t next : modesOf(port)) {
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

class TriggerRoutingPathTest : public TriggerRoutingSession {};

TEST_P(TriggerRoutingPathTest, EveryWayIntoTheActiveStateRoutesAsTheShortWay) {
  for (const std::uint32_t port : testedPorts) {
    for (const Sequence& sequence : sequencesIntoActive(port)) {
      ASSERT_NO_FATAL_FAILURE(createOnFreshBoard());
      ASSERT_NO_FATAL_FAILURE(apply(sequence, port));
      const std::uint32_t mode = get(areaTriggerModeId, port);
      ASSERT_EQ(routing(port), activeRouting(port, mode)) << "port " << port << ":" << shown(sequence);
    }
  }
}

// The three ways that once left the routing wrong, by name, so that a fault shows which way it is.
TEST_P(TriggerRoutingPathTest, TheWaysThatLeftTheRoutingWrongRouteAsTheShortWay) {
  const std::vector<Sequence> ways{
      {{triggerStateId, active}, {triggerStateId, asyncStop}, {triggerStateId, syncStop}, {triggerStateId, active}},
      {{areaTriggerModeId, synchronizedMode}, {areaTriggerModeId, generatorMode}, {triggerStateId, active}},
      {{areaTriggerModeId, externalMode}, {triggerStateId, active}, {areaTriggerModeId, synchronizedMode}},
  };
  constexpr std::uint32_t port = 1;
  for (const Sequence& way : ways) {
    ASSERT_NO_FATAL_FAILURE(createOnFreshBoard());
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
    ASSERT_NO_FATAL_FAILURE(createOnFreshBoard());
    ASSERT_NO_FATAL_FAILURE(apply(load.saved, port));
    ASSERT_EQ(applet().Fg_saveConfig(slot(), file.c_str()), 0);
    const Routing saved = routing(port);
    ASSERT_NO_FATAL_FAILURE(createOnFreshBoard());
    ASSERT_NO_FATAL_FAILURE(apply(load.target, port));
    ASSERT_EQ(applet().Fg_loadConfig(slot(), file.c_str()), 0);
    EXPECT_EQ(get(triggerStateId, port), active);
    EXPECT_EQ(routing(port), saved) << "saved" << shown(load.saved) << " loaded after" << shown(load.target);
  }
}

INSTANTIATE_TEST_SUITE_P(Family, TriggerRoutingPathTest, ::testing::ValuesIn(routingApplets), AppletName{});

}  // namespace
}  // namespace velq::testing
