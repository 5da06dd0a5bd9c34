// The port sections of configuration files that the link-aggregation applets share: where loading
// stops, values whose setters refuse them, and a save whose value cannot be read.
#include "tests/applets/linkaggregation/ConfigurationSession.h"
#include "tests/applets/linkaggregation/LinkAggregationApplet.h"

namespace velq::testing {
namespace {

constexpr std::int32_t configLoadFailed = -5000;
constexpr std::int32_t fileAccessFailed = -5001;
constexpr std::int32_t widthId = 100;
constexpr std::int32_t xOffsetId = 300;
constexpr std::int32_t mtuSize = 200351;
constexpr std::int32_t generator2DownscalePhase = 300225;

using ConfigurationMatrixTest = LinkAggregationMatrix<ConfigurationSession>;

TEST_P(ConfigurationMatrixTest, AKeyMissingInTheSecondSectionStopsAfterTheFirstIsLoaded) {
  ASSERT_EQ(set(widthId, 2048, 0), 0);
  ASSERT_EQ(set(widthId, 512, 1), 0);
  ASSERT_EQ(save(), 0);
  Lines lines = readLines(path);
  eraseKey(lines, 1, "FG_TRIGGER_OUTPUT_EVENT_SELECT");
  writeLines(lines, path);
  recreate();
  EXPECT_EQ(load(), configLoadFailed);
  EXPECT_EQ(get(widthId, 0), 2048u);
  EXPECT_EQ(imageValue("Buffer_0_DRAM_A_0_XLength", 0), 2048u);
  EXPECT_EQ(get(widthId, 1), 512u) << "the width comes before the missing key";
  EXPECT_EQ(imageValue("Buffer_0_DRAM_A_0_XLength", 1), 512u);
}

// A value that its setter refuses leaves the value the parameter held before the load, which is
// what the design holds, and the bounds it enters are those of that value.
TEST_P(ConfigurationMatrixTest, RefusedValuesLeaveThePreviousValues) {
  ASSERT_EQ(save(), 0);
  Lines lines = readLines(path);
  replaceValue(lines, 0, "FG_XOFFSET", "5000");
  replaceValue(lines, 0, "FG_MTU_SIZE", "20");
  replaceValue(lines, 0, "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", "-1");
  writeLines(lines, path);
  ASSERT_EQ(load(), 0);
  EXPECT_EQ(get(xOffsetId), 0u);
  EXPECT_EQ(get(mtuSize), 7204u);
  EXPECT_EQ(get(generator2DownscalePhase), 0u);
  EXPECT_EQ(set(widthId, 16), 0) << "the width's bound comes from the offset the design holds";
}

// A value that cannot be read makes the save fail and leaves the previous file as it was.
TEST_P(ConfigurationMatrixTest, ASaveWhoseDesignCannotBeReadFailsAndKeepsThePreviousFile) {
  ASSERT_EQ(save(), 0);
  const Lines before = readLines(path);
  boardsim_fault_add("Fg_getParameterWithType", BOARDSIM_MATCH_NAME, 0,
                     "Device1_Process2_Trigger_TriggerInput_Debounce8_Prescale_Period", 1, -3333);
  EXPECT_EQ(save(), fileAccessFailed);
  EXPECT_EQ(readLines(path), before);
}

INSTANTIATE_TEST_SUITE_P(LinkAggregation, ConfigurationMatrixTest, linkAggregationApplets, AppletName{});

}  // namespace
}  // namespace velq::testing
