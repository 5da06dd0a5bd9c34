// The link-aggregation input side of a camera: the ports' line lengths and pixel formats, the MTU
// rules, the swap, the camera width, the region of interest, the Bayer pattern with its shift by odd
// offsets, and the runtime timeout.
#include <array>

#include "tests/applets/Twin2xPlaneMosaic8/Mosaic8Session.h"

namespace velq::testing {
namespace {

constexpr std::int32_t timeoutId = 600;
constexpr std::int32_t gbeCamType = 11011;
constexpr std::int32_t mtuSize = 200351;
constexpr std::int32_t swapChannels = 200350;
constexpr std::int32_t cameraWidth = 110133;
constexpr std::int32_t widthId = 100;
constexpr std::int32_t xOffsetId = 300;
constexpr std::int32_t yOffsetId = 400;
constexpr std::int32_t bayerInit = 13020;

using InputSideTest = Mosaic8Session;

TEST_F(InputSideTest, MtuSizesFollowTheRangeAndBothAlignmentRules) {
  const struct {
    std::uint32_t mtu;
    std::int32_t result;
  } cases[] = {{44, 0}, {52, 0}, {9036, 0}, {40, valueOutOfRange}, {9040, valueOutOfRange},
               {46, valueNotAligned}, {48, valueNotAligned}};
  for (const auto& c : cases) {
    ASSERT_EQ(set(mtuSize, 7204, 1), 0);
    EXPECT_EQ(set(mtuSize, c.mtu, 1), c.result) << c.mtu;
    EXPECT_EQ(get(mtuSize, 1), c.result == 0 ? c.mtu : 7204u) << c.mtu;
  }
  ASSERT_EQ(set(mtuSize, 44, 1), 0);
  EXPECT_EQ(imageValue("LAG_MTUSizeCam0_LineLength", 1), 8u);
  ASSERT_EQ(set(gbeCamType, 4, 1), 0);
  EXPECT_EQ(imageValue("LAG_MTUSizeCam1_LineLength", 1), 4u);
}

TEST_F(InputSideTest, ThePixelFormatSetsBothPortsLineLengthsAndFormats) {
  const struct {
    std::uint32_t camType;
    std::uint64_t line;
  } cases[] = {{4, 3584}, {0, 7168}, {6, 3584}};
  for (const auto& c : cases) {
    ASSERT_EQ(set(gbeCamType, c.camType), 0) << c.camType;
    for (const char* port : {"LAG_MTUSizeCam0_LineLength", "LAG_MTUSizeCam1_LineLength"})
      EXPECT_EQ(imageValue(port, 0), c.line) << c.camType << " " << port;
    for (const char* port : {"Camera0_PixelFormat", "Camera1_PixelFormat"})
      EXPECT_EQ(imageValue(port, 0), c.camType) << port;
  }
  EXPECT_EQ(set(gbeCamType, 3), valueOutOfRange);
  EXPECT_EQ(set(gbeCamType, 5), valueOutOfRange);
  EXPECT_EQ(get(gbeCamType), 6u);
}

TEST_F(InputSideTest, SwapAndCameraWidthReachTheirRegisters) {
  ASSERT_EQ(set(swapChannels, 0, 1), 0);
  EXPECT_EQ(imageValue("LAG_Swap_Swap_Value", 1), 0u);
  EXPECT_EQ(set(swapChannels, 2, 1), valueOutOfRange);
  EXPECT_EQ(get(swapChannels, 1), 0u);
  ASSERT_EQ(set(cameraWidth, 4096, 1), 0);
  EXPECT_EQ(imageValue("LAG_CameraWidth_LineLength", 1), 4096u);
  EXPECT_EQ(set(cameraWidth, 4104, 1), valueOutOfRange);
  EXPECT_EQ(set(cameraWidth, 1020, 1), valueNotAligned);
  EXPECT_EQ(get(cameraWidth, 1), 4096u);
}

// The offset goes up to the buffer width less the width, with no room kept for a minimum width.
TEST_F(InputSideTest, TheRegionFillsTheFrameBufferExactly) {
  ASSERT_EQ(set(widthId, 4096), 0);
  EXPECT_EQ(node(0, xOffsetId)->u32.max, 0u);
  EXPECT_EQ(set(xOffsetId, 8), valueOutOfRange);
  EXPECT_EQ(set(widthId, 8), valueOutOfRange);
  ASSERT_EQ(set(widthId, 4088), 0);
  EXPECT_EQ(set(xOffsetId, 8), 0);
  EXPECT_EQ(node(0, widthId)->u32.max, 4088u);
  EXPECT_EQ(set(xOffsetId, 0xFFFFFFF8u), valueOutOfRange);
  EXPECT_EQ(set(xOffsetId, 4), valueNotAligned);
}

// The code told to the design for each pattern with an even x offset (the only kind a host can
// set, in steps of 8) and an even or an odd y offset.
TEST_F(InputSideTest, AnOddYOffsetShiftsThePatternBothBayerStagesAreTold) {
  const std::array<std::array<std::uint64_t, 2>, 4> codes{{{0, 2}, {1, 3}, {2, 0}, {3, 1}}};
  for (std::uint32_t pattern = 0; pattern < 4; ++pattern) {
    for (std::uint32_t yOffset = 0; yOffset < 2; ++yOffset) {
      ASSERT_EQ(set(xOffsetId, 0), 0);
      ASSERT_EQ(set(yOffsetId, 0), 0);
      ASSERT_EQ(set(bayerInit, pattern), 0);
      ASSERT_EQ(set(xOffsetId, 8), 0);
      ASSERT_EQ(set(yOffsetId, yOffset), 0);
      EXPECT_EQ(imageValue("Bayer_White_BayerInit", 0), codes[pattern][yOffset]) << pattern << " " << yOffset;
      EXPECT_EQ(imageValue("Bayer_Bayer_BayerInit", 0), codes[pattern][yOffset]) << pattern << " " << yOffset;
    }
  }
  EXPECT_EQ(set(bayerInit, 4), valueOutOfRange);
}

// A failed Bayer write after the offset's register: the offset's cache goes back, the register
// keeps the new offset.
TEST_F(InputSideTest, AFailedBayerWriteRestoresTheCachedOffset) {
  boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_NAME, 0, "Device1_Process0_Bayer_White_BayerInit", 0,
                     -3333);
  EXPECT_EQ(set(yOffsetId, 1), -3333);
  EXPECT_EQ(get(yOffsetId), 0u);
  EXPECT_EQ(imageValue("Buffer_0_DRAM_A_0_YOffset", 0), 1u);
}

TEST_F(InputSideTest, TheTimeoutGoesToTheRuntimesUntypedCall) {
  EXPECT_EQ(set(timeoutId, 1), valueOutOfRange);
  EXPECT_EQ(set(timeoutId, 2147483647), valueOutOfRange);
  ASSERT_EQ(set(timeoutId, 5, 1), 0);
  const auto calls = loggedCalls("Fg_setParameter");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].id, 600);
  EXPECT_EQ(calls[0].dma, 1);
  EXPECT_TRUE(loggedCalls("Fg_setParameterWithType").empty());
  EXPECT_EQ(get(2000600, 1), 5u);
}

}  // namespace
}  // namespace velq::testing
