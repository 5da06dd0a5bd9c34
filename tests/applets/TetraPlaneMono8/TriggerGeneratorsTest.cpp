// The trigger generator and the pulse-form generators of each port through the host's set entry:
// tick arithmetic in 16 ns, ranges, and the feasibility checks against what the design holds.
#include <limits>
#include <string>

#include "tests/applets/TetraPlaneMono8/PublishedLimitsSession.h"

namespace velq::testing {
namespace {

// Two codes tell the refusals apart: rate, width and delay setters answer the first, a downscale
// that no longer fits the rate answers the second.
constexpr std::int32_t timingConflict = -2079;
constexpr std::int32_t downscaleConflict = -2078;

constexpr std::int32_t rate = 90;
constexpr std::int32_t downscale0 = 300216;
constexpr std::int32_t phase0 = 300217;
constexpr std::int32_t delay0 = 300218;
constexpr std::int32_t width0 = 300219;
constexpr std::int32_t downscale1 = 300220;
constexpr std::int32_t phase1 = 300221;
constexpr std::int32_t delay1 = 300222;
constexpr std::int32_t width1 = 300223;
constexpr const char* periodRegister = "Generators_Generator_MinimumPeriod_Number";

// The helpers build a register's name from the camera number and read it with that camera's DMA
// index, so a value landing in another camera's register is not mistaken for the right one.
class TriggerGeneratorsTest : public PublishedLimitsSession {
protected:
  static std::string triggerRegister(std::uint32_t camera, const std::string& rest) {
    return "Device1_Process4_Trigger_TriggerCam" + std::to_string(camera) + "_" + rest;
  }
  std::uint64_t trigger(std::uint32_t camera, const std::string& rest) {
    return designValue(triggerRegister(camera, rest).c_str(), camera);
  }
  std::uint64_t period(std::uint32_t camera) { return trigger(camera, periodRegister); }
  // Asks whether the design holds a value at all under camera 0's register, which a plain read
  // could not tell from a value of 0.
  bool written(const std::string& rest) {
    std::uint64_t value = 0;
    return boardsim_get_design_value(board_, triggerRegister(0, rest).c_str(), 0, &value) == 1;
  }
  std::uint64_t generatorRegister(std::uint32_t n, const std::string& rest, std::uint32_t camera = 0) {
    return trigger(camera, "PulseFormGenerators_PulseFormGenerator" + std::to_string(n) + "_" + rest);
  }
};

// One second is 62500000 ticks of 16 ns: 100 Hz gives 625000 - 9 = 624991, and 6250000 Hz gives 10
// - 9 = 1. At 8 and 1000 Hz the register holds one less than this exact arithmetic, so take the
// table's figures as they are and do not recompute them.
TEST_F(TriggerGeneratorsTest, TheRateBecomesAPeriodOfTicksLessNine) {
  struct Case {
    double hertz;
    std::uint64_t written;
  };
  for (const Case& c : {Case{8.0, 7812490}, {1000.0, 62490}, {100.0, 624991}, {6250000.0, 1},
                        {0.01455191522836685, 4294967287u}}) {
    ASSERT_EQ(setDouble(rate, c.hertz, 1), 0) << c.hertz;
    EXPECT_EQ(period(1), c.written) << c.hertz;
  }
  // A NaN makes every ordered comparison false, so a check that looks only for values below or
  // above the limits would let it through.
  for (double refused : {0.0145, 6250000.5, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(setDouble(rate, refused, 1), valueOutOfRange) << refused;
  // Still the period of the last accepted rate: 2^32 - 9, the largest in the table.
  EXPECT_EQ(period(1), 4294967287u);
}

TEST_F(TriggerGeneratorsTest, DelaysRoundToTicksAndOnlyGeneratorOnesWidthTruncates) {
  ASSERT_EQ(setDouble(width0, 1.0), 0);
  ASSERT_EQ(setDouble(width1, 1.0), 0);
  EXPECT_EQ(generatorRegister(0, "Width_Width"), 63u);
  EXPECT_EQ(generatorRegister(1, "Width_Width"), 62u);
  ASSERT_EQ(setDouble(delay0, 0.008), 0);
  EXPECT_EQ(generatorRegister(0, "Delay_Delay"), 1u);
  ASSERT_EQ(setDouble(delay1, 0.024), 0);
  EXPECT_EQ(generatorRegister(1, "Delay_Delay"), 2u);
  // The getter answers 0.992, what 62 ticks amount to, not the 1.0 that was set.
  EXPECT_EQ(get<double>(width1), 62 * 16 / 1000.0) << "read back from the design";

  for (double refused : {0.5, 68000000.5}) EXPECT_EQ(setDouble(width0, refused), valueOutOfRange) << refused;
  for (double refused : {-0.001, 34000000.5}) EXPECT_EQ(setDouble(delay1, refused), valueOutOfRange) << refused;
}

// Each width and delay divided by its downscale must stay strictly below the period. With width
// 4000 us, 249 Hz (4016 us) passes at downscale 1; at downscale 2 the share is 2000 us, so 500 Hz
// is refused and 499 Hz (2004 us) passes.
TEST_F(TriggerGeneratorsTest, TheRateMustLeaveRoomForEveryWidthAndDelayOverItsDownscale) {
  ASSERT_EQ(setDouble(width0, 4000.0), 0);
  EXPECT_EQ(setDouble(rate, 250.0), timingConflict) << "4000 us is not below a 4000 us period";
  // Has to come before the first accepted rate, which writes this register; here it proves that
  // the check runs ahead of the write.
  EXPECT_FALSE(written(periodRegister)) << "nothing written";
  EXPECT_DOUBLE_EQ(get<double>(rate), 8.0);
  ASSERT_EQ(setDouble(rate, 249.0), 0);
  ASSERT_EQ(set(downscale0, 2), 0);
  EXPECT_EQ(setDouble(rate, 500.0), timingConflict);
  ASSERT_EQ(setDouble(rate, 499.0), 0);
  EXPECT_EQ(set(downscale0, 1), downscaleConflict) << "4000 us over 1 reaches the 2004 us period";
  EXPECT_EQ(get(downscale0), 2u);
  EXPECT_EQ(setDouble(width0, 4100.0), timingConflict) << "4100 / 2 reaches the period";
  EXPECT_EQ(setDouble(delay0, 4100.0), timingConflict);
  EXPECT_EQ(get<double>(delay0), 0.0);
}

// Phases run from 0 to the downscale less 1. With phase 3 in place a downscale of 3 is refused,
// while setting 4 again still passes.
TEST_F(TriggerGeneratorsTest, DownscaleAndPhaseBoundEachOther) {
  EXPECT_EQ(set(downscale0, 0), valueOutOfRange);
  EXPECT_EQ(set(downscale0, 8), valueOutOfRange);
  ASSERT_EQ(set(downscale0, 4), 0);
  EXPECT_EQ(generatorRegister(0, "Downscale_Downscale"), 4u);
  EXPECT_EQ(set(phase0, 4), valueOutOfRange);
  ASSERT_EQ(set(phase0, 3), 0);
  EXPECT_EQ(generatorRegister(0, "Downscale_SelectedPulse"), 4u) << "the register counts the phase from 1";
  EXPECT_EQ(set(downscale0, 3), valueOutOfRange);
  EXPECT_EQ(set(downscale0, 4), 0);
}

// A downscale of 0 in a file is refused as a set of it is: the previous downscale stays and bounds
// the phase.
TEST_F(TriggerGeneratorsTest, ADownscaleOfZeroInAFileLeavesThePreviousDownscale) {
  ASSERT_EQ(loadEdited(0, {{"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", "0"}}), 0) << "a refused value is not reported";
  EXPECT_EQ(get(downscale0), 1u);
  // With downscale 1 the only phase left is 0. Had the 0 been taken, a bound of 0 - 1 would wrap
  // to 4294967295 and let both of these phases through.
  for (std::uint32_t phase : {4294967295u, 1u}) EXPECT_EQ(set(phase0, phase), valueOutOfRange) << phase;
  EXPECT_EQ(node(0, downscale0).u32.min, 1u);
  ASSERT_EQ(set(downscale0, 3), 0);
  EXPECT_EQ(node(0, phase0).u32.max, 2u);
}

// A phase at the top of 32 bits in a file is refused too; the downscale and phase keep the values
// the design holds.
TEST_F(TriggerGeneratorsTest, APhaseAtTheTopInAFileLeavesThePreviousPhase) {
  // An accepted phase of 4294967295 would make the downscale minimum, phase plus 1, wrap to 0; the
  // checks below therefore look at the published minimum and try a downscale of 0.
  ASSERT_EQ(loadEdited(0, {{"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", "0"},
                           {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", "-1"}}),
            0);
  EXPECT_EQ(get(phase1), 0u);
  EXPECT_EQ(get(downscale1), 1u);
  EXPECT_EQ(node(0, downscale1).u32.min, 1u);
  EXPECT_EQ(set(downscale1, 0), valueOutOfRange);
  ASSERT_EQ(set(downscale1, 2), 0);
  EXPECT_EQ(generatorRegister(1, "Downscale_Downscale"), 2u);
  EXPECT_EQ(node(0, phase1).u32.max, 1u);
}

// The rate setter reads the widths back from the design for its feasibility check. When one read
// fails, the error goes to the host and the old rate of 8 Hz stays, since the check cannot be
// completed.
TEST_F(TriggerGeneratorsTest, AFailedReadBackRefusesTheValue) {
  const std::string width = triggerRegister(2, "PulseFormGenerators_PulseFormGenerator1_Width_Width");
  boardsim_fault_add("Fg_getParameterWithType", BOARDSIM_MATCH_NAME, 0, width.c_str(), 0, -77);
  EXPECT_EQ(setDouble(rate, 100.0, 2), -77);
  EXPECT_DOUBLE_EQ(get<double>(rate, 2), 8.0);
}

}  // namespace
}  // namespace velq::testing
