// The link-aggregation input side of a camera: the ports' line lengths and pixel formats, the MTU
// rules, the swap, the camera width and the region in the frame buffer in the applet's steps, and the
// runtime timeout.
#include "tests/applets/linkaggregation/LinkAggregationApplet.h"
#include "tests/applets/linkaggregation/LinkAggregationSession.h"

namespace velq::testing {
namespace {

constexpr std::int32_t timeoutId = 600;
constexpr std::int32_t gbeCamType = 11011;
constexpr std::int32_t mtuSize = 200351;
constexpr std::int32_t swapChannels = 200350;
constexpr std::int32_t cameraWidth = 110133;
constexpr std::int32_t widthId = 100;
constexpr std::int32_t xOffsetId = 300;

using InputSideTest = LinkAggregationMatrix<LinkAggregationSession>;

// The range is 44 to 9036 and the MTU less 4 must divide by 8: 52 - 4 = 48 passes, while 48 - 4 =
// 44 fails although 48 divides by 4. The range is checked first, as 40 breaks both rules and
// answers out of range.
TEST_P(InputSideTest, MtuSizesFollowTheRangeAndBothAlignmentRules) {
  const struct {
    std::uint32_t mtu;
    std::int32_t result;
  } cases[] = {{44, 0}, {52, 0}, {9036, 0}, {40, valueOutOfRange}, {9040, valueOutOfRange},
               {46, valueNotAligned}, {48, valueNotAligned}};
  for (const auto& c : cases) {
    // Each case starts again from 7204, so a refused value shows by 7204 still being read back.
    ASSERT_EQ(set(mtuSize, 7204, 1), 0);
    EXPECT_EQ(set(mtuSize, c.mtu, 1), c.result) << c.mtu;
    EXPECT_EQ(get(mtuSize, 1), c.result == 0 ? c.mtu : 7204u) << c.mtu;
  }
  // The line length is the MTU less 36 bytes in format 0, so 44 gives 8. Format 4 halves it to 4,
  // and setting the format alone rewrites the register, with no new MTU.
  ASSERT_EQ(set(mtuSize, 44, 1), 0);
  EXPECT_EQ(imageValue("LAG_MTUSizeCam0_LineLength", 1), 8u);
  ASSERT_EQ(set(gbeCamType, 4, 1), 0);
  EXPECT_EQ(imageValue("LAG_MTUSizeCam1_LineLength", 1), 4u);
}

TEST_P(InputSideTest, ThePixelFormatSetsBothPortsLineLengthsAndFormats) {
  const struct {
    std::uint32_t camType;
    std::uint64_t line;
  } cases[] = {{4, 3584}, {0, 7168}, {6, 3584}};
  // The MTU is still the default 7204: 7204 - 36 = 7168 for format 0, and half of that, 3584, for
  // formats 4 and 6.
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

TEST_P(InputSideTest, SwapAndCameraWidthReachTheirRegisters) {
  // The default is 1, so writing 0 proves that the value reaches the register.
  ASSERT_EQ(set(swapChannels, 0, 1), 0);
  EXPECT_EQ(imageValue("LAG_Swap_Swap_Value", 1), 0u);
  EXPECT_EQ(set(swapChannels, 2, 1), valueOutOfRange);
  EXPECT_EQ(get(swapChannels, 1), 0u);
  ASSERT_EQ(set(cameraWidth, 4096, 1), 0);
  EXPECT_EQ(imageValue("LAG_CameraWidth_LineLength", 1), 4096u);
  EXPECT_EQ(set(cameraWidth, 4096 + row().widthStep, 1), valueOutOfRange);
  // Half a step below 1024 is 1020 or 1016, inside the range but off the applet's grid of 8 or 16,
  // which separates the alignment answer from the range answer.
  EXPECT_EQ(set(cameraWidth, 1024 - row().widthStep / 2, 1), valueNotAligned);
  EXPECT_EQ(get(cameraWidth, 1), 4096u);
}

// The offset goes up to the buffer width less the width, with no room kept for a minimum width.
TEST_P(InputSideTest, TheRegionFillsTheFrameBufferExactly) {
  const std::uint32_t step = row().widthStep;
  ASSERT_EQ(set(widthId, 4096), 0);
  // The node's limit moves with the width: 4096 - 4096 leaves no offset at all.
  EXPECT_EQ(node(0, xOffsetId)->u32.max, 0u);
  EXPECT_EQ(set(xOffsetId, step), valueOutOfRange);
  // With a step of 16 the width 8 is also misaligned, yet both applets must answer out of range.
  EXPECT_EQ(set(widthId, 8), valueOutOfRange);
  ASSERT_EQ(set(widthId, 4096 - step), 0);
  EXPECT_EQ(set(xOffsetId, step), 0);
  // The bound works in both directions: an offset of one step lowers the largest width to 4088 or
  // 4080.
  EXPECT_EQ(node(0, widthId)->u32.max, 4096 - step);
  // Added to the width in 32 bits, this offset would wrap to 4080 or 4072 and seem to fit into
  // 4096, so the check must not rest on a wrapped sum.
  EXPECT_EQ(set(xOffsetId, 0xFFFFFFF8u), valueOutOfRange);
  EXPECT_EQ(set(xOffsetId, step / 2), valueNotAligned);
}

TEST_P(InputSideTest, TheTimeoutGoesToTheRuntimesUntypedCall) {
  EXPECT_EQ(set(timeoutId, 1), valueOutOfRange);
  EXPECT_EQ(set(timeoutId, 2147483647), valueOutOfRange);
  ASSERT_EQ(set(timeoutId, 5, 1), 0);
  const auto calls = loggedCalls("Fg_setParameter");
  // Exactly one call also shows that the two refused values never reached the runtime.
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].id, 600);
  EXPECT_EQ(calls[0].dma, 1);
  EXPECT_TRUE(loggedCalls("Fg_setParameterWithType").empty());
  EXPECT_EQ(get(2000600, 1), 5u);
}

INSTANTIATE_TEST_SUITE_P(LinkAggregation, InputSideTest, linkAggregationApplets, AppletName{});

}  // namespace
}  // namespace velq::testing
