// The region of interest of each port through the host's set entry: sizes and offsets bounded by
// each other and by the image limits, written to the camera's buffer registers.
#include <string>

#include "tests/applets/TetraPlaneMono8/PublishedLimitsSession.h"

namespace velq::testing {
namespace {

constexpr std::int32_t width = 100;
constexpr std::int32_t height = 200;
constexpr std::int32_t xOffset = 300;
constexpr std::int32_t yOffset = 400;

using RegionOfInterestTest = PublishedLimitsSession;

TEST_F(RegionOfInterestTest, EachValueIsCheckedAgainstItsLimitsRangeBeforeStep) {
  struct Case {
    std::int32_t id;
    std::uint32_t value;
    std::int32_t result;
  };
  // In order on one port, which starts at 1024 x 1024 at 0, 0; 8193 is off the step too.
  const Case cases[] = {
      {width, 4, valueOutOfRange},   {width, 8, 0},      {width, 10, valueNotAligned},
      {width, 8193, valueOutOfRange}, {xOffset, 2, valueNotAligned}, {height, 1, valueOutOfRange},
      {height, 2, 0},                {yOffset, 65531, 0}, {yOffset, 65532, valueOutOfRange},
  };
  for (const Case& c : cases) EXPECT_EQ(set(c.id, c.value, 1), c.result) << c.id << " = " << c.value;
}

TEST_F(RegionOfInterestTest, SizeAndOffsetBoundEachOther) {
  ASSERT_EQ(set(xOffset, 1000), 0);
  EXPECT_EQ(set(width, 7196), valueOutOfRange);
  EXPECT_EQ(set(width, 7192), 0);
  ASSERT_EQ(set(xOffset, 0), 0);
  ASSERT_EQ(set(width, 8180), 0);
  EXPECT_EQ(set(xOffset, 8), valueOutOfRange);
  EXPECT_EQ(set(xOffset, 4), 0);
  ASSERT_EQ(set(xOffset, 0), 0);
  ASSERT_EQ(set(width, 8184), 0);
  EXPECT_EQ(set(xOffset, 4), valueOutOfRange) << "the offset bound does not wrap below zero";
  EXPECT_EQ(set(xOffset, 0), 0);

  ASSERT_EQ(set(height, 65535), 0);
  EXPECT_EQ(set(yOffset, 1), valueOutOfRange);
  EXPECT_EQ(set(yOffset, 0), 0);
  ASSERT_EQ(set(height, 1024), 0);
  EXPECT_EQ(set(yOffset, 64510), valueOutOfRange);
  EXPECT_EQ(set(yOffset, 64509), 0);
}

TEST_F(RegionOfInterestTest, ValuesNearTheTopOfThirtyTwoBitsAreOutOfRange) {
  // On the width step, so that the range is what refuses them.
  for (const std::int32_t id : {width, xOffset}) EXPECT_EQ(set(id, 4294967292u, 1), valueOutOfRange) << id;
  for (const std::int32_t id : {height, yOffset}) EXPECT_EQ(set(id, 4294967295u, 1), valueOutOfRange) << id;
  EXPECT_EQ(get(width, 1), 1024u);
  EXPECT_EQ(get(xOffset, 1), 0u);
}

// Offsets past the image in a file are refused as a set of them is: the region keeps its offsets
// and every size that fits them.
TEST_F(RegionOfInterestTest, OffsetsBeyondTheImageInAFileLeaveThePreviousOffsets) {
  ASSERT_EQ(loadEdited(1, {{"FG_XOFFSET", "-4"}, {"FG_YOFFSET", "-1"}}), 0);
  EXPECT_EQ(get(xOffset, 1), 0u);
  EXPECT_EQ(get(yOffset, 1), 0u);
  EXPECT_EQ(node(1, width).u32.max, 8192u);
  EXPECT_EQ(set(width, 8192, 1), 0);
  EXPECT_EQ(set(height, 65535, 1), 0);
}

TEST_F(RegionOfInterestTest, EachValueGoesToTheCamerasBufferRegister) {
  ASSERT_EQ(set(width, 2048, 2), 0);
  ASSERT_EQ(set(height, 512, 2), 0);
  ASSERT_EQ(set(xOffset, 64, 2), 0);
  ASSERT_EQ(set(yOffset, 32, 2), 0);
  EXPECT_EQ(designValue("Device1_Process2_Buffer_XLength", 2), 2048u);
  EXPECT_EQ(designValue("Device1_Process2_Buffer_YLength", 2), 512u);
  EXPECT_EQ(designValue("Device1_Process2_Buffer_XOffset", 2), 64u);
  EXPECT_EQ(designValue("Device1_Process2_Buffer_YOffset", 2), 32u);
  EXPECT_EQ(get(width, 2), 2048u);
  EXPECT_EQ(get(width, 1), 1024u) << "the other ports keep theirs";
}

TEST_F(RegionOfInterestTest, AFailedRegisterWriteKeepsThePreviousRegion) {
  boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_NAME, 0, "Device1_Process3_Buffer_XLength", 0, -77);
  EXPECT_EQ(set(width, 2048, 3), -77);
  EXPECT_EQ(get(width, 3), 1024u);
  EXPECT_EQ(set(xOffset, 7160, 3), 0) << "the offset bound uses the width the port kept";
}

}  // namespace
}  // namespace velq::testing
