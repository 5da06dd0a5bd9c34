// The image every area-scan applet delivers, through the host's entries: a fresh instance's output
// format, pixel depth and design file on every port, the one output format it takes, the region of
// interest up to the applet's width with the partners' published limits, and the camera simulator's
// lines after the default set.
#include <array>
#include <string>

#include "tests/applets/areascan/AreaScanApplets.h"
#include "tests/applets/common/DescriptionNodes.h"
#include "tests/applets/common/SetterSession.h"

namespace velq::testing {
namespace {

constexpr std::int32_t width = 100;
constexpr std::int32_t xOffset = 300;
constexpr std::int32_t format = 700;
constexpr std::int32_t pixelDepth = 4000;
constexpr std::int32_t hapFile = 24108;

// The output formats of the family: 16-bit gray, 24-bit colour, 8-bit gray, and two no applet has.
constexpr std::array<std::uint32_t, 5> outputFormats{1, 2, 3, 0, 4294967295u};

// Camera k's simulator registers sit at 0x1000 + 0x100 k in every area-scan design.
constexpr std::uint32_t generatorWidthRegister(std::uint32_t camera) { return 0x1008 + 0x100 * camera; }
constexpr std::uint32_t generatorLineWidthRegister(std::uint32_t camera) { return 0x100C + 0x100 * camera; }

class ImageMatrixTest : public AreaScanMatrix<SetterSession> {
protected:
  const ParameterInfoNode& node(std::int32_t id, std::uint32_t port) {
    return nodeOf(applet(), slot(), static_cast<std::int32_t>(port), id);
  }
  std::uint32_t widest() const { return row().maxImageWidth; }
};

TEST_P(ImageMatrixTest, AFreshInstanceAnswersItsFormatPixelDepthAndDesignFileOnEveryPort) {
  for (std::uint32_t dma = 0; dma < 4; ++dma) {
    EXPECT_EQ(get(format, dma), row().defaultFormat) << dma;
    EXPECT_EQ(get(pixelDepth, dma), row().pixelDepth) << dma;
    char name[64] = {};
    ASSERT_EQ(applet().Fg_getParameterWithType(slot(), hapFile, name, dma, 2), 0);
    EXPECT_EQ(std::string(name), std::string(row().name) + ".hap") << dma;
  }
}

TEST_P(ImageMatrixTest, TheOutputFormatTakesOnlyTheAppletsOwnAndWritesNothing) {
  boardsim_log_clear();
  for (const std::uint32_t value : outputFormats)
    EXPECT_EQ(set(format, value, 2), value == row().defaultFormat ? 0 : valueOutOfRange) << value;
  EXPECT_EQ(boardsim_log_count(), 0u) << "the format is only cached";
  EXPECT_EQ(get(format, 2), row().defaultFormat);
}

TEST_P(ImageMatrixTest, TheRegionOfInterestReachesTheAppletsWidthLessTheOffset) {
  EXPECT_EQ(node(width, 0).u32.max, widest());
  EXPECT_EQ(node(xOffset, 0).u32.max, widest() - 8);
  EXPECT_EQ(set(width, widest()), 0);
  EXPECT_EQ(set(width, widest() + 4), valueOutOfRange);
  EXPECT_EQ(set(xOffset, 8), valueOutOfRange) << "no offset beside a full-width image";
  EXPECT_EQ(node(xOffset, 0).u32.max, 0u) << "the published bound does not wrap below zero";
  ASSERT_EQ(set(width, 1024), 0);
  EXPECT_EQ(node(xOffset, 0).u32.max, widest() - 8 - 1024);
  ASSERT_EQ(set(xOffset, 8), 0);
  EXPECT_EQ(node(width, 0).u32.max, widest() - 8);
  EXPECT_EQ(set(width, widest() - 4), valueOutOfRange);
  EXPECT_EQ(set(width, widest() - 8), 0);
  EXPECT_EQ(node(width, 1).u32.max, widest()) << "another port keeps its own limits";
}

// Every area-scan applet's cameras start in a format whose simulator lines count pixels.
class ImageDefaultSetMatrixTest : public ImageMatrixTest {
protected:
  void SetUp() override { ASSERT_NE(create(0), nullptr); }
};

TEST_P(ImageDefaultSetMatrixTest, EverySimulatorLineIs1024PixelsAndTheGap) {
  for (std::uint32_t camera = 0; camera < 4; ++camera) {
    EXPECT_EQ(boardRegister(generatorWidthRegister(camera)), 1024u) << camera;
    EXPECT_EQ(boardRegister(generatorLineWidthRegister(camera)), 1028u) << camera;
  }
}

INSTANTIATE_TEST_SUITE_P(AreaScan, ImageMatrixTest, ::testing::ValuesIn(areaScanApplets), AppletName{});
INSTANTIATE_TEST_SUITE_P(AreaScan, ImageDefaultSetMatrixTest, ::testing::ValuesIn(areaScanApplets), AppletName{});

}  // namespace
}  // namespace velq::testing
