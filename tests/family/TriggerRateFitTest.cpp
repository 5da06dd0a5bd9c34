// The highest trigger rate that fits a pulse-form generator's delay or width keeps starting the
// trigger. A rate fits while the period of the value it settles on (the getter's answer) stays
// strictly above every delay and width; the setter, each start, each mode change and each
// queue-mode set judge that one value, so a rate once taken is never refused on the way, and its
// read-back, set again, reads back unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/applets/common/AppletMatrix.h"
#include "tests/applets/common/SetterSession.h"
#include "tests/family/TriggerRoutingSession.h"
#include "tests/family/TriggerUnitParameters.h"

namespace velq::testing {
namespace {

using namespace trigger;

constexpr std::int32_t generator0DelayId = 300218;  // FG_TRIGGER_PULSEFORMGEN0_DELAY, rounds to ticks
constexpr std::int32_t generator1WidthId = 300223;  // FG_TRIGGER_PULSEFORMGEN1_WIDTH, truncates to ticks
constexpr std::int32_t timingConflict = -2079;
// Slow enough for any delay or width the tests set; a width of 1.0 bounds no rate they try.
constexpr double slowRate = 8.0;
constexpr double shortWidth = 1.0;
constexpr int cycles = 20;
// The doubles tried on each side of 1e6 / the bounding time.
constexpr int triedNeighbours = 48;

// The delay or width that bounds the rate; the generators' other times are kept short of it.
struct Bound {
  const char* name;
  std::int32_t id;
};
constexpr Bound bounds[] = {
    {"generator 0's width", generator0WidthId},
    {"generator 0's delay", generator0DelayId},
    {"generator 1's width", generator1WidthId},
};

// Tick counts near where the double nearest 1e6 / time falls on either side of the limit: short
// times, where a unit in the last place of the rate is a large part of a tick, and longer ones.
std::vector<std::uint64_t> boundingTicks() {
  std::vector<std::uint64_t> ticks;
  for (std::uint64_t count = 251; count <= 340; ++count) ticks.push_back(count);
  for (std::uint64_t count = 4000; count <= 4012; ++count) ticks.push_back(count);
  for (std::uint64_t count = 250000; count <= 250004; ++count) ticks.push_back(count);
  return ticks;
}

// Ticks in microseconds, as the getters answer them.
double microsecondsOf(std::uint64_t ticks) { return static_cast<double>(ticks) * 16.0 / 1000.0; }

// One cycle from the active generator mode back to it: both stops, the external and the software
// mode while active (each restarts the generator with its queue on), and the queue turned on and off.
constexpr Change cycle[] = {
    {triggerStateId, syncStop},         {triggerStateId, active},
    {triggerStateId, asyncStop},        {triggerStateId, active},
    {areaTriggerModeId, externalMode},  {triggerQueueModeId, queueOn},
    {triggerQueueModeId, queueOff},     {areaTriggerModeId, softwareMode},
    {triggerQueueModeId, queueOn},      {areaTriggerModeId, generatorMode},
    {triggerQueueModeId, queueOff},
};

// An instance after the default set, its generators shortened to the one time under test.
class TriggerRateFitTest : public AppletMatrix<SetterSession, RoutingApplet> {
protected:
  void SetUp() override {
    constexpr std::int32_t withDefaults = 0;
    ASSERT_NE(create(withDefaults), nullptr);
  }

  std::int32_t setRate(double value) { return setDouble(framesPerSecondId, value, port); }
  double rate() { return get<double>(framesPerSecondId, port); }
  std::uint64_t period() { return designValue(unitRegister(row().triggerUnit, port, periodRegister).c_str(), port); }

  // The generators' times all short, then the bound's time `ticks` long; the trigger stopped.
  void bindRate(const Bound& bound, std::uint64_t ticks) {
    ASSERT_EQ(set(triggerStateId, syncStop, port), 0);
    ASSERT_EQ(setRate(slowRate), 0);
    for (const std::int32_t id : {generator0WidthId, generator1WidthId}) ASSERT_EQ(setDouble(id, shortWidth, port), 0);
    ASSERT_EQ(setDouble(generator0DelayId, 0.0, port), 0);
    ASSERT_EQ(setDouble(bound.id, microsecondsOf(ticks), port), 0);
  }

  // The highest of the doubles nearest 1e6 / time that the setter takes; the limit lies among them,
  // so some are refused.
  double highestTakenRate(std::uint64_t ticks) {
    double candidate = 1e6 / microsecondsOf(ticks);
    for (int step = 0; step < triedNeighbours; ++step) candidate = std::nextafter(candidate, 0.0);
    double highest = 0.0;
    bool refused = false;
    for (int step = 0; step <= 2 * triedNeighbours; ++step) {
      const std::int32_t code = setRate(candidate);
      if (code == 0) highest = candidate;
      else EXPECT_EQ(code, timingConflict) << candidate;
      refused = refused || code != 0;
      candidate = std::nextafter(candidate, std::numeric_limits<double>::infinity());
    }
    EXPECT_NE(highest, 0.0) << "no rate taken";
    EXPECT_TRUE(refused) << "no rate refused";
    return highest;
  }

  // Started, then every change of the cycle answers 0, twenty times over; the rate and its period
  // register stay as the set left them.
  void expectKeepsStarting(double typed) {
    const double answer = rate();
    const std::uint64_t held = period();
    ASSERT_EQ(set(triggerStateId, active, port), 0) << typed;
    for (int round = 0; round < cycles; ++round)
      for (const Change& change : cycle)
        ASSERT_EQ(set(change.id, change.value, port), 0) << typed << ", cycle " << round << ": " << change.id;
    EXPECT_EQ(rate(), answer) << typed;
    EXPECT_EQ(period(), held) << typed;
  }

  std::uint32_t port = 0;
};

TEST_P(TriggerRateFitTest, TheHighestRateTakenKeepsStartingAndReadsBackUnchanged) {
  for (const std::uint32_t tested : {0u, 1u}) {
    port = tested;
    for (const Bound& bound : bounds) {
      for (const std::uint64_t ticks : boundingTicks()) {
        SCOPED_TRACE(::testing::Message() << "port " << port << ", " << bound.name << " " << ticks << " ticks");
        ASSERT_NO_FATAL_FAILURE(bindRate(bound, ticks));
        const double highest = highestTakenRate(ticks);
        ASSERT_EQ(setRate(highest), 0) << highest;
        ASSERT_NO_FATAL_FAILURE(expectKeepsStarting(highest));

        const double answer = rate();
        ASSERT_EQ(set(triggerStateId, syncStop, port), 0);
        ASSERT_EQ(setRate(answer), 0) << answer;
        EXPECT_EQ(rate(), answer);
        EXPECT_EQ(set(triggerStateId, active, port), 0) << answer;
        if (HasFailure()) return;
      }
    }
  }
}

// The doubles nearest 1e6 / 4.08 and 1e6 / 5.12 settle on a period of 4.08 or less and of 5.12: no
// period above the width, so they are refused at once and the trigger starts, stops and starts on.
TEST_P(TriggerRateFitTest, ARateWhosePeriodSettlesOnTheWidthIsRefused) {
  struct Tried {
    double width;
    double rate;
  };
  for (const Tried& tried : {Tried{4.08, 245098.0392156862}, Tried{5.12, 195312.49999999988}}) {
    SCOPED_TRACE(::testing::Message() << tried.rate << " at a width of " << tried.width);
    ASSERT_EQ(set(triggerStateId, syncStop), 0);
    ASSERT_EQ(setRate(slowRate), 0);
    const double slowAnswer = rate();
    ASSERT_EQ(setDouble(generator0WidthId, tried.width), 0);
    EXPECT_EQ(setRate(tried.rate), timingConflict);
    EXPECT_EQ(rate(), slowAnswer);
    for (const std::uint32_t state : {active, syncStop, active, syncStop, active, asyncStop, active})
      EXPECT_EQ(set(triggerStateId, state), 0) << state;
  }
}

INSTANTIATE_TEST_SUITE_P(Family, TriggerRateFitTest, ::testing::ValuesIn(routingApplets), AppletName{});

}  // namespace
}  // namespace velq::testing
