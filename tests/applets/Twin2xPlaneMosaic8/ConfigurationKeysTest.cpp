// Twin2xPlaneMosaic8's port sections of configuration files through the host's exports: the 57 keys a
// port saves, a file loaded back into a fresh instance and an odd loaded x offset.
#include <array>
#include <string>

#include "tests/applets/linkaggregation/ConfigurationSession.h"
#include "tests/applets/linkaggregation/LinkAggregationKeyLines.h"

namespace velq::testing {
namespace {

constexpr std::int32_t widthId = 100;
constexpr std::int32_t processingGain = 300002;
constexpr std::int32_t bayerInit = 13020;
constexpr std::int32_t select3 = 300235;
constexpr std::int32_t generator3Width = 300231;

// A port's section after the default set, with the Bayer pattern and the white balance.
const std::array<const char*, 4> bayerKeyLines{
    "FG_BAYERINIT=2;", "FG_SCALINGFACTOR_GREEN=1;", "FG_SCALINGFACTOR_RED=1;", "FG_SCALINGFACTOR_BLUE=1;"};
const Lines defaultSection = defaultSectionWith("FG_FORMAT=2;", bayerKeyLines);

class ConfigurationKeysTest : public ConfigurationSession {
protected:
  ConfigurationKeysTest() : ConfigurationSession("Twin2xPlaneMosaic8") {}
};

TEST_F(ConfigurationKeysTest, EachPortSavesItsFiftySevenKeysByTheirParameterNames) {
  ASSERT_EQ(save(), 0);
  const Lines lines = readLines(path);
  EXPECT_EQ(sectionOf(lines, 0), defaultSection);
  EXPECT_EQ(sectionOf(lines, 1), defaultSection);
  EXPECT_TRUE(sectionOf(lines, 2).empty());
}

TEST_F(ConfigurationKeysTest, AFileLoadsBackIntoAFreshInstance) {
  ASSERT_EQ(set(widthId, 2048, 1), 0);
  ASSERT_EQ(set(select3, 11, 1), 0);
  ASSERT_EQ(setDouble(generator3Width, 40.0, 1), 0);
  ASSERT_EQ(set(bayerInit, 0, 1), 0);
  ASSERT_EQ(setDouble(processingGain, 2.0, 1), 0);
  ASSERT_EQ(save(), 0);
  recreate();
  ASSERT_EQ(load(), 0);
  EXPECT_EQ(get(widthId, 1), 2048u);
  EXPECT_EQ(get(select3, 1), 11u);
  EXPECT_DOUBLE_EQ(get<double>(generator3Width, 1), 40.0);
  EXPECT_EQ(get(bayerInit, 1), 0u);
  EXPECT_DOUBLE_EQ(get<double>(processingGain, 1), 2.0);
  std::uint64_t entry = 0;
  ASSERT_EQ(boardsim_get_design_element(board_, "Device1_Process1_LookupTable_B_LUTcontent", 1, 100, &entry), 1);
  EXPECT_EQ(entry, 200u) << "the processor's table with the loaded gain";
  EXPECT_EQ(get(widthId, 0), 1024u);
}

// An odd x offset in a file is refused like an odd one set by the host, so the Bayer pattern applied
// after it keeps the colours of a row in their places.
TEST_F(ConfigurationKeysTest, AnOddXOffsetInAFileLeavesTheColoursOfARowInPlace) {
  ASSERT_EQ(save(), 0);
  Lines lines = readLines(path);
  replaceValue(lines, 1, "FG_XOFFSET", "1");
  replaceValue(lines, 1, "FG_BAYERINIT", "2");
  writeLines(lines, path);
  ASSERT_EQ(load(), 0);
  EXPECT_EQ(imageValue("Bayer_White_BayerInit", 1), 2u);
  EXPECT_EQ(imageValue("Bayer_Bayer_BayerInit", 1), 2u);
  EXPECT_EQ(imageValue("Buffer_0_DRAM_A_0_XOffset", 1), 0u) << "the odd offset never reaches its register";
}

}  // namespace
}  // namespace velq::testing
