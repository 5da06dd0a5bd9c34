// Twin2xPlaneMono12's image path: the output stage's format and alignment, the camera width in steps
// of 16, the region written to both frame buffers, and the fill level of the fuller one.
#include <gtest/gtest.h>

#include <array>

#include "tests/applets/Twin2xPlaneMono12/Mono12Session.h"

namespace velq::testing {
namespace {

// Sets parameters through the applet and checks what reaches each camera's registers, then plants
// status values in the design and checks what the applet answers. imageValue reads the register
// and get the applet's own value, which may differ after a failed call. The failure tests put a
// fault on one named register, so the calls before it still take effect and show how far the
// applet got.
constexpr std::int32_t widthId = 100;
constexpr std::int32_t heightId = 200;
constexpr std::int32_t xOffsetId = 300;
constexpr std::int32_t yOffsetId = 400;
constexpr std::int32_t formatId = 700;
constexpr std::int32_t bitAlignmentId = 4010;
constexpr std::int32_t cameraWidth = 110133;
constexpr std::int32_t fillLevel = 110086;
constexpr std::int32_t camStatusExtended = 2050;
// These are the host's format codes, not the output stage's: gray8 is 3 here but 1 in the
// register, and gray16 is 1 here but 0 there.
constexpr std::uint32_t gray8 = 3, gray16 = 1, colour24 = 2;
constexpr std::uint32_t leftAligned = 1, rightAligned = 0;

using OutputStageTest = Mono12Session;

TEST_F(OutputStageTest, TheStartUpLeavesEightBitGrayLeftAlignedOnBothCameras) {
  for (std::uint32_t camera = 0; camera < 2; ++camera) {
    EXPECT_EQ(get(formatId, camera), gray8);
    EXPECT_EQ(imageValue("OutputFormat_FG_FORMAT_SelectSource", camera), 1u);
    EXPECT_EQ(imageValue("OutputFormat_FG_BITALIGNMENT_Value", camera), leftAligned);
  }
}

TEST_F(OutputStageTest, TheFormatTellsTheOutputStageOneForEightBitsAndZeroForSixteen) {
  ASSERT_EQ(set(formatId, gray16, 1), 0);
  EXPECT_EQ(imageValue("OutputFormat_FG_FORMAT_SelectSource", 1), 0u);
  ASSERT_EQ(set(formatId, gray8, 1), 0);
  EXPECT_EQ(imageValue("OutputFormat_FG_FORMAT_SelectSource", 1), 1u);
  EXPECT_EQ(set(formatId, colour24, 1), valueOutOfRange);
  // A refused format must leave the last accepted one in the cache.
  EXPECT_EQ(get(formatId, 1), gray8);
  ASSERT_EQ(set(bitAlignmentId, rightAligned), 0);
  EXPECT_EQ(imageValue("OutputFormat_FG_BITALIGNMENT_Value", 0), rightAligned);
  EXPECT_EQ(set(bitAlignmentId, 2), valueOutOfRange);
  EXPECT_EQ(get(bitAlignmentId), rightAligned);
}

// 1032 passes in the Bayer applet's steps of 8.
TEST_F(OutputStageTest, TheCameraWidthGoesInStepsOfSixteen) {
  // 1032 is 64 steps of 16 with 8 left over, while 1040 is exactly 65 steps.
  EXPECT_EQ(set(cameraWidth, 1032), valueNotAligned);
  ASSERT_EQ(set(cameraWidth, 1040), 0);
  EXPECT_EQ(imageValue("LAG_CameraWidth_LineLength", 0), 1040u);
  EXPECT_EQ(get(cameraWidth), 1040u);
}

TEST_F(OutputStageTest, BothFrameBuffersReceiveTheSameRegion) {
  // The order of the rows matters. Width and x offset share 4096 columns, so the offset of 1024
  // has room only after the width has come down from 4096 to 2048.
  const struct {
    std::int32_t id;
    std::uint32_t value;
    const char* registerName;  // after "Buffer_0_DRAM_A_<buffer>_"
  } cases[] = {{widthId, 4096, "XLength"}, {heightId, 100, "YLength"}, {yOffsetId, 5, "YOffset"},
               {widthId, 2048, "XLength"}, {xOffsetId, 1024, "XOffset"}};
  for (const auto& c : cases) {
    ASSERT_EQ(set(c.id, c.value, 1), 0) << c.registerName;
    for (const char* buffer : {"Buffer_0_DRAM_A_0_", "Buffer_0_DRAM_A_1_"})
      EXPECT_EQ(imageValue(std::string(buffer) + c.registerName, 1), c.value) << buffer << c.registerName;
  }
  EXPECT_EQ(set(xOffsetId, 8, 1), valueNotAligned);
}

// The first buffer keeps the new width; the cache goes back to the old one.
TEST_F(OutputStageTest, AFailedWriteToTheSecondBufferRestoresTheCachedValue) {
  // The fault matches the second buffer's register by name, so the write to the first buffer goes
  // through and the applet then meets -3333.
  boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_NAME, 0, "Device1_Process0_Buffer_0_DRAM_A_1_XLength",
                     0, -3333);
  EXPECT_EQ(set(widthId, 2048), -3333);
  EXPECT_EQ(get(widthId), 1024u);
  EXPECT_EQ(imageValue("Buffer_0_DRAM_A_0_XLength", 0), 2048u);
  // 4096 less the default width of 1024 is 3072. Had the limit followed the failed width, it would
  // be 2048.
  EXPECT_EQ(node(0, xOffsetId)->u32.max, 3072u) << "the default width's limit, no update after a failed write";
}

TEST_F(OutputStageTest, TheFillLevelIsTheFullerBuffersAndFullWhileOverflowing) {
  // The first two rows swap which buffer is fuller. Status 0x80 appears between levels 20 and 70,
  // and 0x40 joins it between 70 and 80. An overflow adds 0x20 and answers level 100, although the
  // buffers report 30 and 70.
  const struct {
    std::uint64_t first, second, overflow;
    std::uint32_t level, status;
  } cases[] = {{30, 70, 0, 70, 0x80}, {80, 20, 0, 80, 0xC0}, {10, 20, 0, 20, 0x00}, {30, 70, 1, 100, 0xE0}};
  for (const auto& c : cases) {
    setStatus("Device1_Process1_Buffer_0_DRAM_A_0_FillLevel", 1, c.first);
    setStatus("Device1_Process1_Buffer_0_DRAM_A_1_FillLevel", 1, c.second);
    setStatus("Device1_Process1_Overflow_OverflowOccurred", 1, c.overflow);
    EXPECT_EQ(get(fillLevel, 1), c.level) << c.first << " " << c.second;
    EXPECT_EQ(get(camStatusExtended, 1), c.status) << c.first << " " << c.second;
  }
}

TEST_F(OutputStageTest, AFailedReadOfTheSecondBufferLeavesTheFirstsLevel) {
  setStatus("Device1_Process0_Buffer_0_DRAM_A_0_FillLevel", 0, 42);
  boardsim_fault_add("Fg_getParameterWithType", BOARDSIM_MATCH_NAME, 0, "Device1_Process0_Buffer_0_DRAM_A_1_FillLevel",
                     0, -3333);
  // The level starts at 0, so 42 proves that the first buffer's value was stored before the second
  // read failed. The call is made directly because both its result and its output are checked.
  std::uint32_t level = 0;
  EXPECT_EQ(applet().Fg_getParameterWithType(slot(), fillLevel, &level, 0, 2), -3333);
  EXPECT_EQ(level, 42u);
}

}  // namespace
}  // namespace velq::testing
