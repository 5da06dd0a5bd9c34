// The trigger rate and the pulse-form generators' delays and widths fit the trigger period. The
// highest rate that fits a delay or width keeps starting the trigger: a rate fits while the period
// of the value it settles on (the getter's answer) stays strictly above every delay and width; the
// setter, each change into the active state that starts the generator and each queue-mode set
// judge that one value, so a rate once taken is never refused on the way, and its read-back, set
// again, reads back unchanged. A configuration file gives every rate taken back. A delay or
// width is judged on the ticks it writes (ticks x 16 / 1000 microseconds, what its getter answers
// and every later check reads back), not on the value typed: it is taken exactly when the trigger
// can start with it. A rounding delay or width can hold up to half a tick more than typed, a
// truncating width a hair below a whole count holds that count, and either can hold less than typed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/applets/common/AppletMatrix.h"
#include "tests/applets/common/ConfigurationLines.h"
#include "tests/family/TriggerRoutingSession.h"
#include "tests/family/TriggerUnitParameters.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {
namespace {

using namespace trigger;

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

// One unit in the last of the 12 significant digits a configuration file keeps.
double unitOfTwelfthDigit(double value) { return std::pow(10.0, std::floor(std::log10(value)) - 11.0); }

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
class TriggerRateFitTest : public TriggerRoutingSession {
protected:
  std::int32_t setRate(double value) { return setDouble(framesPerSecondId, value, port); }
  double rate() { return get<double>(framesPerSecondId, port); }
  std::uint64_t period() { return designValue(unitRegister(port, periodRegister).c_str(), port); }
  // Saved to the file, then loaded into a fresh instance.
  void carryThroughFile(const std::string& file) {
    ASSERT_EQ(applet().Fg_saveConfig(slot(), file.c_str()), 0);
    ASSERT_NO_FATAL_FAILURE(createOnFreshBoard());
    ASSERT_EQ(applet().Fg_loadConfig(slot(), file.c_str()), 0);
  }

  // The trigger stopped at a slow rate, the generators' times all short.
  void shortenTimes() {
    ASSERT_EQ(set(triggerStateId, syncStop, port), 0);
    ASSERT_EQ(setRate(slowRate), 0);
    for (const std::int32_t id : {generator0WidthId, generator1WidthId}) ASSERT_EQ(setDouble(id, shortWidth, port), 0);
    ASSERT_EQ(setDouble(generator0DelayId, 0.0, port), 0);
  }
  // The times short, then the bound's time `ticks` long.
  void bindRate(const Bound& bound, std::uint64_t ticks) {
    ASSERT_NO_FATAL_FAILURE(shortenTimes());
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

// A configuration file keeps 12 significant digits of the rate. At the highest rate a width allows,
// those of the rate itself can lie above it; saved, the rate comes back from the file into a fresh
// instance within those 12 digits, and the trigger starts at it.
TEST_P(TriggerRateFitTest, TheHighestRateTakenComesBackFromItsFile) {
  const ScratchFolder scratch{runningTestName()};
  const std::string file = (scratch.path() / "top.dcf").string();
  for (const std::uint32_t tested : testedPorts) {
    port = tested;
    for (const Bound& bound : {bounds[0], bounds[2]}) {
      for (std::uint64_t ticks = 251; ticks <= 1451; ticks += 50) {
        SCOPED_TRACE(::testing::Message() << "port " << port << ", " << bound.name << " " << ticks << " ticks");
        ASSERT_NO_FATAL_FAILURE(createOnFreshBoard());
        ASSERT_NO_FATAL_FAILURE(bindRate(bound, ticks));
        ASSERT_EQ(setRate(highestTakenRate(ticks)), 0);
        const double saved = rate();
        ASSERT_NO_FATAL_FAILURE(carryThroughFile(file));
        EXPECT_NEAR(rate(), saved, unitOfTwelfthDigit(saved));
        EXPECT_EQ(set(triggerStateId, active, port), 0);
        if (HasFailure()) return;
      }
    }
  }
}

// The 12 digits of 245098.03921568615, the highest rate taken with a width of 4.08, are
// 245098.039216, above that rate: the file holds the next value of 12 digits below it.
TEST_P(TriggerRateFitTest, TheHighestRateAWidthAllowsIsSavedAsTheNextTwelveDigitsBelow) {
  const ScratchFolder scratch{runningTestName()};
  const std::string file = (scratch.path() / "top.dcf").string();
  ASSERT_EQ(setDouble(generator0WidthId, 4.08), 0);
  ASSERT_EQ(setRate(245098.03921568615), 0);
  ASSERT_NO_FATAL_FAILURE(carryThroughFile(file));
  EXPECT_THAT(sectionOf(readLines(file), 0), ::testing::Contains("FG_TRIGGER_FRAMESPERSECOND=245098.039215;"));
  EXPECT_NEAR(rate(), 245098.039215, 1e-6);
  EXPECT_EQ(set(triggerStateId, active), 0);
}

// A design that holds a width left by an earlier host, with no default set, at the start-up rate
// of 8, which settles on a period a hair below 125000: where neither the rate's own 12 digits nor the
// next value below fit the width (64 s), the port's section keeps the rate's own digits; where the
// width is that period exactly (7,812,500 ticks, 125000), the value below, 7.99999999999, fits it
// and is saved.
TEST_P(TriggerRateFitTest, ASavedRateIsLoweredOnlyToAValueTheHeldWidthFits) {
  struct Held {
    std::uint64_t widthTicks;
    const char* savedLine;
  };
  const ScratchFolder scratch{runningTestName()};
  const std::string file = (scratch.path() / "held.dcf").string();
  for (const Held& held :
       {Held{longTicks, "FG_TRIGGER_FRAMESPERSECOND=8;"}, Held{7812500, "FG_TRIGGER_FRAMESPERSECOND=7.99999999999;"}}) {
    for (const std::uint32_t tested : testedPorts) {
      SCOPED_TRACE(::testing::Message() << "port " << tested << ", " << held.widthTicks << " ticks");
      ASSERT_NO_FATAL_FAILURE(createOnBoardWithWidth(tested, held.widthTicks));
      ASSERT_EQ(applet().Fg_saveConfig(slot(), file.c_str()), 0);
      EXPECT_THAT(sectionOf(readLines(file), tested), ::testing::Contains(held.savedLine));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Family, TriggerRateFitTest, ::testing::ValuesIn(routingApplets), AppletName{});

constexpr double microsecondsPerTick = 0.016;

struct Timed {
  const char* name;
  std::int32_t id;
  bool rounds;  // value x 62.5 + 0.5 truncated; else value x 62.5 truncated
};
constexpr Timed timedValues[] = {
    {"generator 0's width", generator0WidthId, true},
    {"generator 0's delay", generator0DelayId, true},
    {"generator 1's width", generator1WidthId, false},
};

// Tick counts near the shortest periods a rate reaches with a short pulse, and longer ones. The
// widths of generators 2 and 3 of the link-aggregation applets keep their start-up 4.0 (250 ticks),
// below every period tried.
constexpr std::uint64_t tickCounts[] = {251, 252, 255, 300, 301, 977, 1000, 1499, 1500, 4000, 250000};

double nextUp(double value) { return std::nextafter(value, std::numeric_limits<double>::infinity()); }
double nextDown(double value) { return std::nextafter(value, 0.0); }

class PulseTimingFitTest : public TriggerRateFitTest {
protected:
  // The times short, then the rate whose period lies `ticks` ticks long (a fraction included);
  // answers that period as the applet holds it, 1e6 / the rate's answer.
  double periodAt(double ticks) {
    EXPECT_NO_FATAL_FAILURE(shortenTimes());
    EXPECT_EQ(setRate(1e6 / (ticks * microsecondsPerTick)), 0);
    return 1e6 / rate();
  }

  // Taken and read back as `ticks` ticks, then the trigger starts and stops.
  void expectTakenAs(const Timed& timed, double value, std::uint64_t ticks) {
    ASSERT_EQ(setDouble(timed.id, value, port), 0) << value;
    EXPECT_EQ(get<double>(timed.id, port), microsecondsOf(ticks)) << value;
    EXPECT_EQ(set(triggerStateId, active, port), 0) << value;
    EXPECT_EQ(set(triggerStateId, syncStop, port), 0) << value;
  }
  // Refused, the value held before kept, and the trigger starts and stops on.
  void expectRefused(const Timed& timed, double value) {
    const double held = get<double>(timed.id, port);
    EXPECT_EQ(setDouble(timed.id, value, port), timingConflict) << value;
    EXPECT_EQ(get<double>(timed.id, port), held) << value;
    EXPECT_EQ(set(triggerStateId, active, port), 0) << value;
    EXPECT_EQ(set(triggerStateId, syncStop, port), 0) << value;
  }
};

// Rounding: with the period three quarters of a tick past a count, a value a hair below it rounds
// up to the next count, above the period; with the period a quarter past, a value a hair above it
// rounds down to the count, below the period. Truncating: with the period half a tick past a count,
// a value a hair above it truncates to the count, and one a hair above the next count is refused,
// the boundary's other side.
TEST_P(PulseTimingFitTest, ADelayOrWidthIsTakenExactlyWhenTheTicksItWritesFitThePeriod) {
  for (const std::uint32_t tested : testedPorts) {
    port = tested;
    for (const Timed& timed : timedValues) {
      for (const std::uint64_t ticks : tickCounts) {
        SCOPED_TRACE(::testing::Message() << "port " << port << ", " << timed.name << ", " << ticks << " ticks");
        const double count = static_cast<double>(ticks);
        if (timed.rounds) {
          const double longPeriod = periodAt(count + 0.75);
          ASSERT_NO_FATAL_FAILURE(expectRefused(timed, nextDown(longPeriod)));
          const double shortPeriod = periodAt(count + 0.25);
          ASSERT_NO_FATAL_FAILURE(expectTakenAs(timed, nextUp(shortPeriod), ticks));
        } else {
          const double period = periodAt(count + 0.5);
          ASSERT_NO_FATAL_FAILURE(expectTakenAs(timed, nextUp(period), ticks));
          ASSERT_NO_FATAL_FAILURE(expectRefused(timed, nextUp(count + 1.0) * microsecondsPerTick));
        }
        if (HasFailure()) return;
      }
    }
  }
}

// A truncating width a hair below a whole count holds that count: 4.015999999999999 holds 251
// ticks (4.016), which is not below a period of 4.016. A rounding width of 4.7936 holds 300 ticks
// (4.8), above a period of 4.796. Both were typed below the period; the trigger starts after either.
TEST_P(PulseTimingFitTest, AValueTypedBelowThePeriodThatWritesTicksAboveItIsRefused) {
  struct Tried {
    double rate;
    std::int32_t id;
    double value;
  };
  for (const Tried& tried : {Tried{208507.08924103418, generator0WidthId, 4.7936},
                             Tried{249003.98406374498, generator1WidthId, 4.015999999999999}}) {
    SCOPED_TRACE(::testing::Message() << tried.value << " at " << tried.rate);
    ASSERT_EQ(set(triggerStateId, syncStop), 0);
    ASSERT_EQ(setDouble(generator0WidthId, shortWidth), 0);
    ASSERT_EQ(setRate(tried.rate), 0);
    EXPECT_EQ(setDouble(tried.id, tried.value), timingConflict);
    EXPECT_EQ(set(triggerStateId, active), 0);
  }
}

// At the highest rate taken with a width of 4.08 (255 ticks), a width of 4.085 writes the same 255
// ticks and is taken too.
TEST_P(PulseTimingFitTest, AValueThatWritesTheTicksOfOneTakenIsTaken) {
  constexpr std::uint64_t widthTicks = 255;
  ASSERT_NO_FATAL_FAILURE(bindRate(bounds[0], widthTicks));
  ASSERT_EQ(setRate(highestTakenRate(widthTicks)), 0);
  ASSERT_NO_FATAL_FAILURE(expectTakenAs(timedValues[0], 4.085, widthTicks));
}

INSTANTIATE_TEST_SUITE_P(Family, PulseTimingFitTest, ::testing::ValuesIn(routingApplets), AppletName{});

}  // namespace
}  // namespace velq::testing
