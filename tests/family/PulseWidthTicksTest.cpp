// The trigger unit's values that the design holds in 16 ns ticks, on every applet that has them. A
// pulse-form generator width that is truncated to ticks, read back (ticks x 16 / 1000 microseconds)
// and written again, writes the ticks it was read from, and a configuration saved and loaded holds
// them, from the shortest width to the longest. The trigger rate, read back after its round trip
// through the period's ticks and set again, writes the period it was read from, up to both ends of
// its range.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/applets/common/AppletMatrix.h"
#include "tests/applets/common/ConfigurationLines.h"
#include "tests/applets/common/SetterSession.h"
#include "tests/family/TriggerUnitParameters.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {
namespace {

using namespace trigger;

// A period just longer than the longest width (68000000 microseconds), which must stay below it.
constexpr double slowRate = 0.0146;
// 1.0 microsecond truncates to 62 ticks, 68000000.0 to 4250000000.
constexpr std::uint64_t shortestTicks = 62;
constexpr std::uint64_t longestTicks = 4250000000;
// A width whose ticks lie in neither range the tests walk.
constexpr double unwalkedWidth = 1000.0;

struct TriggerUnitApplet {
  std::string name;
  std::uint32_t ports;
  std::vector<std::int32_t> truncatingWidthIds;
  // The prefix of the trigger unit's design registers.
  std::string triggerUnit;
};

void PrintTo(const TriggerUnitApplet& row, std::ostream* out) { *out << row.name; }

// Generator 1's width (300223) truncates on every applet with a trigger unit; the link-aggregation
// applets truncate generators 2 (300227) and 3 (300231) too, and their trigger unit is process 2.
const std::vector<TriggerUnitApplet> triggerUnitApplets{
    {"TetraPlaneMono8", 4, {300223}, "Device1_Process4_Trigger_"},
    {"TetraPlaneMosaic24", 4, {300223}, "Device1_Process4_Trigger_"},
    {"TetraPlaneColor24", 4, {300223}, "Device1_Process4_Trigger_"},
    {"TetraPlaneMono16", 4, {300223}, "Device1_Process4_Trigger_"},
    {"Twin2xPlaneMosaic8", 2, {300223, 300227, 300231}, "Device1_Process2_Trigger_"},
    {"Twin2xPlaneMono12", 2, {300223, 300227, 300231}, "Device1_Process2_Trigger_"},
};

// An applet's instance that saves and loads configuration files as a host does.
class FileSession : public SetterSession {
protected:
  using SetterSession::SetterSession;
  std::int32_t save(const std::string& file) { return applet().Fg_saveConfig(slot(), file.c_str()); }
  std::int32_t load(const std::string& file) { return applet().Fg_loadConfig(slot(), file.c_str()); }
};

// The first few thousand tick counts from the shortest width, and the last thousand up to the longest.
std::vector<std::uint64_t> walkedTicks() {
  std::vector<std::uint64_t> ticks;
  for (std::uint64_t count = shortestTicks; count < shortestTicks + 3000; ++count) ticks.push_back(count);
  for (std::uint64_t count = longestTicks - 999; count <= longestTicks; ++count) ticks.push_back(count);
  return ticks;
}

// What the getter answers for a tick count.
double widthOf(std::uint64_t ticks) { return static_cast<double>(ticks) * 16.0 / 1000.0; }

struct WidthSlot {
  std::uint32_t port;
  std::int32_t id;
};

class PulseWidthTicksTest : public AppletMatrix<FileSession, TriggerUnitApplet> {
protected:
  // An instance after the default set, as a host has one before it loads a file.
  void SetUp() override {
    constexpr std::int32_t withDefaults = 0;
    ASSERT_NE(create(withDefaults), nullptr);
    for (std::uint32_t port = 0; port < row().ports; ++port) {
      ASSERT_EQ(setDouble(framesPerSecondId, slowRate, port), 0);
      for (const std::int32_t id : row().truncatingWidthIds) slots_.push_back({port, id});
    }
  }

  std::int32_t setWidth(const WidthSlot& width, double value) { return setDouble(width.id, value, width.port); }
  double width(const WidthSlot& width) { return get<double>(width.id, width.port); }
  // Writes a width a tick count and a half long, which truncates to the count whatever the
  // conversion does with whole counts.
  void writeTicks(const WidthSlot& width, std::uint64_t ticks) {
    ASSERT_EQ(setWidth(width, (static_cast<double>(ticks) + 0.5) / 62.5), 0) << ticks;
  }

  std::vector<WidthSlot> slots_;
};

TEST_P(PulseWidthTicksTest, AWidthReadBackAndWrittenAgainKeepsItsTicks) {
  for (const std::uint64_t ticks : walkedTicks()) {
    for (const WidthSlot& slot : slots_) {
      writeTicks(slot, ticks);
      const double readBack = width(slot);
      ASSERT_EQ(readBack, widthOf(ticks)) << "port " << slot.port << " id " << slot.id;
      ASSERT_EQ(setWidth(slot, readBack), 0) << readBack;
      ASSERT_EQ(width(slot), readBack) << "port " << slot.port << " id " << slot.id << ": " << ticks << " ticks";
    }
  }
}

TEST_P(PulseWidthTicksTest, ASavedWidthLoadsBackToItsTicks) {
  const ScratchFolder folder{runningTestName()};
  const std::string file = folder.file("widths.dcf");
  const std::vector<std::uint64_t> ticks = walkedTicks();
  // Each file carries one tick count in every truncating width of every port.
  for (std::size_t first = 0; first < ticks.size(); first += slots_.size()) {
    for (std::size_t n = 0; n < slots_.size(); ++n) writeTicks(slots_[n], ticks[(first + n) % ticks.size()]);
    ASSERT_EQ(save(file), 0);
    for (const WidthSlot& slot : slots_) ASSERT_EQ(setWidth(slot, unwalkedWidth), 0);
    ASSERT_EQ(load(file), 0);
    for (std::size_t n = 0; n < slots_.size(); ++n) {
      const std::uint64_t expected = ticks[(first + n) % ticks.size()];
      ASSERT_EQ(width(slots_[n]), widthOf(expected))
          << "port " << slots_[n].port << " id " << slots_[n].id << ": " << expected << " ticks";
    }
  }
}

// The edges of a truncating width: 1.0 writes 62 ticks and reads back 0.992, which is taken again;
// below 62 ticks and above 4250000000 nothing is taken. Generator 0, which rounds, keeps its range
// of 1.0 to 68000000.0 microseconds.
TEST_P(PulseWidthTicksTest, TheRangeIsJudgedOnTheTicksAWidthWrites) {
  constexpr double infinity = std::numeric_limits<double>::infinity();
  const WidthSlot slot = slots_.back();
  ASSERT_EQ(setWidth(slot, 1.0), 0);
  EXPECT_EQ(width(slot), 0.992);
  for (const double taken : {0.992, 68000000.0, 68000000.0159})
    EXPECT_EQ(setWidth(slot, taken), 0) << taken;
  EXPECT_EQ(width(slot), 68000000.0);
  for (const double refused :
       {0.99, 0.5, 68000000.016, 68000000.5, -1.0, infinity, -infinity, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(setWidth(slot, refused), valueOutOfRange) << refused;
  EXPECT_EQ(width(slot), 68000000.0);

  const WidthSlot generator0{slot.port, generator0WidthId};
  for (const double refused : {0.992, 68000000.0159})
    EXPECT_EQ(setWidth(generator0, refused), valueOutOfRange) << refused;
}

// Only a width a hair below a whole tick count writes that count: one of 12 significant digits just
// below 625 ticks truncates to 624 (9.984 microseconds).
TEST_P(PulseWidthTicksTest, AWidthJustBelowAWholeTickCountIsTruncated) {
  const WidthSlot slot = slots_.front();
  ASSERT_EQ(setWidth(slot, 9.99999999999), 0);
  EXPECT_EQ(width(slot), widthOf(624));
  ASSERT_EQ(setWidth(slot, 99.9839999999), 0);
  EXPECT_EQ(width(slot), widthOf(6248));
}

INSTANTIATE_TEST_SUITE_P(Family, PulseWidthTicksTest, ::testing::ValuesIn(triggerUnitApplets), AppletName{});

// The rate's period register holds trunc(1.0 / (rate x 16.0 x 1e-9)) - 9: 1 for a period of 10 ticks
// (6250000.0 Hz) up to 4294967287 for one of 2^32 ticks (0.01455191522836685 Hz). The getter answers
// 1.0 / ((1.0 / (rate x 16.0 x 1e-9)) x 16.0 x 1e-9), untruncated.
constexpr std::uint64_t slowestPeriod = 4294967287;
constexpr double slowestRate = 0.01455191522836685;
constexpr double slowestAnswer = 0.014551915228366848;

struct TakenRate {
  double typed;
  std::uint64_t period;
  double answer;
};

const std::vector<TakenRate> takenRates{
    {8.0, 7812490, 8.000000000000002},
    {30.0, 2083324, 30.0},
    {1000.0, 62490, 1000.0},
    {6250000.0, 1, 6250000.0},
    {6249999.999999999, 1, 6250000.0},  // a unit in the last place below the fastest rate: still 10 ticks
    {slowestRate, slowestPeriod, slowestAnswer},
    {slowestAnswer, slowestPeriod, slowestAnswer},
    {0.0145519152283, slowestPeriod, 0.0145519152283},  // twelve digits, as a file carries them
    // The slowest rate whose period (4294967296.999999 ticks) truncates to 2^32 ticks.
    {0.014551915224978722, slowestPeriod, 0.014551915224978722},
};

// An instance without the default set: the design has been given no delay or width, which read back
// 0, so the period may be as short as 10 ticks. Its trigger runs from the generator, stopped.
class TriggerRateTicksTest : public AppletMatrix<FileSession, TriggerUnitApplet> {
protected:
  std::int32_t setRate(std::uint32_t port, double value) { return setDouble(framesPerSecondId, value, port); }
  double rate(std::uint32_t port) { return get<double>(framesPerSecondId, port); }
  std::uint64_t period(std::uint32_t port) {
    return designValue(unitRegister(row().triggerUnit, port, periodRegister).c_str(), port);
  }
};

TEST_P(TriggerRateTicksTest, ARateReadBackAndSetAgainKeepsItsPeriod) {
  for (std::uint32_t port = 0; port < row().ports; ++port) {
    for (const TakenRate& taken : takenRates) {
      ASSERT_EQ(setRate(port, taken.typed), 0) << "port " << port << ": " << taken.typed;
      EXPECT_EQ(period(port), taken.period) << taken.typed;
      const double answer = rate(port);
      EXPECT_EQ(answer, taken.answer) << taken.typed;
      ASSERT_EQ(setRate(port, answer), 0) << "port " << port << ": " << answer;
      EXPECT_EQ(period(port), taken.period) << answer;
      EXPECT_EQ(rate(port), taken.answer) << answer;
    }
  }
}

// Beyond the ends nothing is taken: 0.0145 and a period of exactly 2^32 + 1 ticks are too slow, a
// period of 9 ticks (a unit in the last place above 6250000.0) and 6250000.5 too fast; neither a
// rate that is not a number nor an infinite one, zero or a negative one has a period.
TEST_P(TriggerRateTicksTest, TheRangeIsJudgedOnThePeriodARateWrites) {
  constexpr double infinity = std::numeric_limits<double>::infinity();
  for (std::uint32_t port = 0; port < row().ports; ++port) {
    ASSERT_EQ(setRate(port, slowestRate), 0) << port;
    for (const double refused : {0.0145, 0.01455191522497872, 6250000.000000001, 6250000.5, 0.0, -8.0, infinity,
                                 -infinity, std::numeric_limits<double>::quiet_NaN()})
      EXPECT_EQ(setRate(port, refused), valueOutOfRange) << "port " << port << ": " << refused;
    EXPECT_EQ(period(port), slowestPeriod);
    EXPECT_EQ(rate(port), slowestAnswer);
  }
}

// Starting the generator, switching to the external trigger (which restarts it with its queue on)
// and turning the queue on each set the stored rate again as the getter answers it.
TEST_P(TriggerRateTicksTest, TheGeneratorRestartsAtTheSlowestRate) {
  struct Step {
    std::int32_t id;
    std::uint32_t value;
  };
  for (std::uint32_t port = 0; port < row().ports; ++port) {
    ASSERT_EQ(setRate(port, slowestRate), 0) << port;
    for (const Step& step :
         {Step{triggerStateId, active}, Step{areaTriggerModeId, externalMode}, Step{triggerQueueModeId, queueOn}}) {
      EXPECT_EQ(set(step.id, step.value, port), 0) << "port " << port << ": " << step.id;
      EXPECT_EQ(period(port), slowestPeriod) << step.id;
      EXPECT_EQ(rate(port), slowestAnswer) << step.id;
    }
  }
}

// A file holds the rate the getter answers with twelve significant digits (where the delays and
// widths allow them), and loading sets that text: 8.000000000000002 comes back as 8, the slowest
// rate's 0.014551915228366848 as 0.0145519152284, a hundredth of a tick short of 2^32 ticks, which
// writes one tick less.
TEST_P(TriggerRateTicksTest, ASavedRateLoadsBackAsItsTwelveDigits) {
  constexpr double unsavedRate = 100.0;  // in no file
  const std::vector<TakenRate> loadedRates{
      {8.0, 7812490, 8.000000000000002},
      {6250000.0, 1, 6250000.0},
      {6249999.999999999, 1, 6250000.0},
      {slowestRate, slowestPeriod - 1, 0.0145519152284},
      {0.0145519152283, slowestPeriod, 0.0145519152283},
      {0.014551915224978722, slowestPeriod, 0.014551915225},
  };
  const ScratchFolder folder{runningTestName()};
  const std::string file = folder.file("rates.dcf");
  // Each file carries one of the rates in every port.
  for (std::size_t first = 0; first < loadedRates.size(); first += row().ports) {
    for (std::uint32_t port = 0; port < row().ports; ++port)
      ASSERT_EQ(setRate(port, loadedRates[(first + port) % loadedRates.size()].typed), 0) << port;
    ASSERT_EQ(save(file), 0);
    for (std::uint32_t port = 0; port < row().ports; ++port) ASSERT_EQ(setRate(port, unsavedRate), 0);
    ASSERT_EQ(load(file), 0);
    for (std::uint32_t port = 0; port < row().ports; ++port) {
      const TakenRate& loaded = loadedRates[(first + port) % loadedRates.size()];
      EXPECT_EQ(period(port), loaded.period) << "port " << port << ": " << loaded.typed;
      EXPECT_EQ(rate(port), loaded.answer) << "port " << port << ": " << loaded.typed;
    }
  }
}

// With generator 0's width at its start-up 4000 microseconds, a rate fits while the period of its
// tick round trip stays above 4000: 249.99999999999994 and below are taken, and each starts the
// trigger and takes its getter's answer back; 249.99999999999997, whose round trip is 250.0, 250.0
// and above are refused with -2079 and leave the rate as it was.
TEST_P(TriggerRateTicksTest, EveryRateTheSetterTakesStartsTheTrigger) {
  constexpr double startUpWidth = 4000.0;
  struct FittingRate {
    double typed;
    std::int32_t code;
    double answer;  // what the getter answers after the set
  };
  const std::vector<FittingRate> rates{
      {249.0, 0, 249.00000000000003},
      {249.99999999999991, 0, 249.99999999999994},
      {249.99999999999994, 0, 249.99999999999994},
      {249.99999999999997, timingConflict, 8.000000000000002},
      {250.0, timingConflict, 8.000000000000002},
      {250.00000000000003, timingConflict, 8.000000000000002},
  };
  for (std::uint32_t port = 0; port < row().ports; ++port) {
    ASSERT_EQ(setDouble(generator0WidthId, startUpWidth, port), 0) << port;
    for (const FittingRate& fitting : rates) {
      SCOPED_TRACE(::testing::Message() << "port " << port << ": " << fitting.typed);
      ASSERT_EQ(setRate(port, 8.0), 0);
      EXPECT_EQ(setRate(port, fitting.typed), fitting.code);
      const double answer = rate(port);
      EXPECT_EQ(answer, fitting.answer);
      EXPECT_EQ(set(triggerStateId, active, port), 0);
      EXPECT_EQ(setRate(port, answer), 0);
      EXPECT_EQ(rate(port), fitting.answer);
      ASSERT_EQ(set(triggerStateId, syncStop, port), 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Family, TriggerRateTicksTest, ::testing::ValuesIn(triggerUnitApplets), AppletName{});

}  // namespace
}  // namespace velq::testing
