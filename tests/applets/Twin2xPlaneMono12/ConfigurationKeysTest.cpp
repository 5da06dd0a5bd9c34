// Twin2xPlaneMono12's port sections of configuration files through the host's exports: the 53 keys a
// port saves, a file loaded back into a fresh instance, and a loaded gain beyond the setter's range.
#include <gtest/gtest.h>

#include "tests/applets/Twin2xPlaneMono12/Mono12Session.h"
#include "tests/applets/linkaggregation/ConfigurationSession.h"
#include "tests/applets/linkaggregation/LinkAggregationKeyLines.h"

namespace velq::testing {
namespace {

constexpr std::int32_t widthId = 100;
constexpr std::int32_t formatId = 700;
constexpr std::int32_t bitAlignmentId = 4010;
constexpr std::int32_t processingGain = 300002;
constexpr std::int32_t generator3Width = 300231;

const Lines defaultSection = defaultSectionWith("FG_FORMAT=3;", {});

class ConfigurationKeysTest : public ConfigurationSession {
protected:
  ConfigurationKeysTest() : ConfigurationSession("Twin2xPlaneMono12") {}

  std::uint64_t tableEntry(std::uint32_t camera, std::uint32_t index) { return grayTableEntry(board_, camera, index); }
};

TEST_F(ConfigurationKeysTest, EachPortSavesItsFiftyThreeKeysByTheirParameterNames) {
  ASSERT_EQ(save(), 0);
  const Lines lines = readLines(path);
  EXPECT_EQ(sectionOf(lines, 0).size(), 53u);
  EXPECT_EQ(sectionOf(lines, 0), defaultSection);
  EXPECT_EQ(sectionOf(lines, 1), defaultSection);
  EXPECT_TRUE(sectionOf(lines, 2).empty());
}

TEST_F(ConfigurationKeysTest, AFileLoadsBackIntoAFreshInstance) {
  ASSERT_EQ(set(widthId, 2048, 1), 0);
  ASSERT_EQ(set(formatId, 1, 1), 0);
  ASSERT_EQ(set(bitAlignmentId, 0, 1), 0);
  ASSERT_EQ(setDouble(generator3Width, 40.0, 1), 0);
  ASSERT_EQ(setDouble(processingGain, 2.0, 1), 0);
  ASSERT_EQ(save(), 0);
  recreate();
  ASSERT_EQ(load(), 0);
  EXPECT_EQ(get(widthId, 1), 2048u);
  EXPECT_EQ(imageValue("Buffer_0_DRAM_A_1_XLength", 1), 2048u);
  EXPECT_EQ(get(formatId, 1), 1u);
  EXPECT_EQ(imageValue("OutputFormat_FG_FORMAT_SelectSource", 1), 0u);
  EXPECT_EQ(imageValue("OutputFormat_FG_BITALIGNMENT_Value", 1), 0u);
  EXPECT_DOUBLE_EQ(get<double>(generator3Width, 1), 40.0);
  EXPECT_DOUBLE_EQ(get<double>(processingGain, 1), 2.0);
  EXPECT_EQ(tableEntry(1, 100), 200u) << "the processor's table with the loaded gain";
  EXPECT_EQ(get(formatId, 0), 3u);
}

// The processing values pass their setters' range checks on load: a gain beyond it is not stored and
// the processor's table stays as it was.
TEST_F(ConfigurationKeysTest, AGainBeyondTheSettersRangeInAFileIsNotStored) {
  ASSERT_EQ(save(), 0);
  Lines lines = readLines(path);
  replaceValue(lines, 0, "FG_PROCESSING_GAIN", "5000");
  writeLines(lines, path);
  ASSERT_EQ(tableEntry(0, 1), 1u);
  ASSERT_EQ(load(), 0);
  EXPECT_DOUBLE_EQ(get<double>(processingGain), 1.0);
  EXPECT_EQ(tableEntry(0, 0), 0u);
  EXPECT_EQ(tableEntry(0, 1), 1u);
}

}  // namespace
}  // namespace velq::testing
