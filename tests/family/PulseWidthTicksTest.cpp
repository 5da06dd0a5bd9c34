// The pulse-form generator widths that are truncated to 16 ns ticks, on every applet that has them:
// a width read back (ticks x 16 / 1000 microseconds) and written again writes the ticks it was read
// from, and a configuration saved and loaded holds them, from the shortest width to the longest.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/applets/common/AppletMatrix.h"
#include "tests/applets/common/ConfigurationLines.h"
#include "tests/applets/common/SetterSession.h"

namespace velq::testing {
namespace {

constexpr std::int32_t framesPerSecondId = 90;     // FG_TRIGGER_FRAMESPERSECOND
constexpr std::int32_t generator0WidthId = 300219;  // FG_TRIGGER_PULSEFORMGEN0_WIDTH, which rounds
// A period just longer than the longest width (68000000 microseconds), which must stay below it.
constexpr double slowRate = 0.0146;
// 1.0 microsecond truncates to 62 ticks, 68000000.0 to 4250000000.
constexpr std::uint64_t shortestTicks = 62;
constexpr std::uint64_t longestTicks = 4250000000;
// A width whose ticks lie in neither range the tests walk.
constexpr double unwalkedWidth = 1000.0;

struct TruncatingWidths {
  std::string name;
  std::uint32_t ports;
  std::vector<std::int32_t> widthIds;
};

void PrintTo(const TruncatingWidths& row, std::ostream* out) { *out << row.name; }

// Generator 1's width (300223) truncates on every applet with a trigger unit; the link-aggregation
// applets truncate generators 2 (300227) and 3 (300231) too.
const std::vector<TruncatingWidths> truncatingWidths{
    {"TetraPlaneMono8", 4, {300223}},
    {"TetraPlaneMosaic24", 4, {300223}},
    {"TetraPlaneColor24", 4, {300223}},
    {"TetraPlaneMono16", 4, {300223}},
    {"Twin2xPlaneMosaic8", 2, {300223, 300227, 300231}},
    {"Twin2xPlaneMono12", 2, {300223, 300227, 300231}},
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

class PulseWidthTicksTest : public AppletMatrix<SetterSession, TruncatingWidths> {
protected:
  // An instance after the default set, as a host has one before it loads a file.
  void SetUp() override {
    constexpr std::int32_t withDefaults = 0;
    ASSERT_NE(create(withDefaults), nullptr);
    for (std::uint32_t port = 0; port < row().ports; ++port) {
      ASSERT_EQ(setDouble(framesPerSecondId, slowRate, port), 0);
      for (const std::int32_t id : row().widthIds) slots_.push_back({port, id});
    }
  }

  std::int32_t setWidth(const WidthSlot& width, double value) { return setDouble(width.id, value, width.port); }
  double width(const WidthSlot& width) { return get<double>(width.id, width.port); }
  // Writes a width a tick count and a half long, which truncates to the count whatever the
  // conversion does with whole counts.
  void writeTicks(const WidthSlot& width, std::uint64_t ticks) {
    ASSERT_EQ(setWidth(width, (static_cast<double>(ticks) + 0.5) / 62.5), 0) << ticks;
  }
  std::int32_t save(const std::string& file) { return applet().Fg_saveConfig(slot(), file.c_str()); }
  std::int32_t load(const std::string& file) { return applet().Fg_loadConfig(slot(), file.c_str()); }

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
  const TestFolder folder{"pulse_width_ticks_"};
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

INSTANTIATE_TEST_SUITE_P(Family, PulseWidthTicksTest, ::testing::ValuesIn(truncatingWidths), AppletName{});

}  // namespace
}  // namespace velq::testing
