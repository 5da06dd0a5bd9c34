// What TetraPlaneMono16's parameters do of their own, through the host's set entry: the one 16-bit
// output format, the single median register of each camera, the camera simulator's line geometry
// for every mono camera format, and the wider region of interest with its published limits.
#include <string>

#include "tests/applets/common/DescriptionNodes.h"
#include "tests/applets/common/SetterSession.h"

namespace velq::testing {
namespace {

constexpr std::int32_t width = 100;
constexpr std::int32_t xOffset = 300;
constexpr std::int32_t format = 700;
constexpr std::int32_t pixelDepth = 4000;
constexpr std::int32_t cameraFormat = 11011;
constexpr std::int32_t median = 12200;
constexpr std::int32_t hapFile = 24108;
constexpr std::int32_t generatorWidth = 30102;
constexpr std::int32_t generatorLineGap = 30105;

// Camera k's simulator registers sit at 0x1000 + 0x100 k in the design.
constexpr std::uint32_t generatorWidthRegister(std::uint32_t camera) { return 0x1008 + 0x100 * camera; }
constexpr std::uint32_t generatorLineWidthRegister(std::uint32_t camera) { return 0x100C + 0x100 * camera; }

class Mono16Parameters : public SetterSession {
protected:
  Mono16Parameters() : SetterSession("TetraPlaneMono16") {}
  std::uint32_t maximumOf(std::int32_t id, std::uint32_t port) {
    return nodeOf(applet(), slot(), static_cast<std::int32_t>(port), id).u32.max;
  }
};

TEST_F(Mono16Parameters, AFreshInstanceDelivers16BitGrayFromMono8CamerasOnEveryPort) {
  for (std::uint32_t dma = 0; dma < 4; ++dma) {
    EXPECT_EQ(get(format, dma), 1u) << "FG_GRAY16";
    EXPECT_EQ(get(pixelDepth, dma), 16u);
    EXPECT_EQ(get(cameraFormat, dma), 0u) << "MONO8";
  }
  char name[64] = {};
  ASSERT_EQ(applet().Fg_getParameterWithType(slot(), hapFile, name, 0, 2), 0);
  EXPECT_STREQ(name, "TetraPlaneMono16.hap");
}

TEST_F(Mono16Parameters, TheOutputFormatTakesOnlyGray16AndWritesNothing) {
  boardsim_log_clear();
  for (std::uint32_t dma = 0; dma < 4; ++dma) EXPECT_EQ(set(format, 1, dma), 0) << dma;
  for (const std::uint32_t other : {0u, 2u, 3u, 4294967295u}) EXPECT_EQ(set(format, other, 2), valueOutOfRange) << other;
  EXPECT_EQ(boardsim_log_count(), 0u) << "the format is only cached";
  EXPECT_EQ(get(format, 2), 1u);
}

TEST_F(Mono16Parameters, TheMedianSwitchesTheCamerasOneFilterRegister) {
  for (std::uint32_t camera = 0; camera < 4; ++camera) {
    const std::string name = "Device1_Process" + std::to_string(camera) + "_MedianOff_Value";
    ASSERT_EQ(set(median, 1, camera), 0);
    EXPECT_EQ(designValue(name.c_str(), camera), 0u) << "on";
    ASSERT_EQ(set(median, 0, camera), 0);
    EXPECT_EQ(designValue(name.c_str(), camera), 1u) << "off";
  }
  boardsim_log_clear();
  EXPECT_EQ(set(median, 2, 3), valueOutOfRange);
  EXPECT_EQ(boardsim_log_count(), 0u);
  EXPECT_EQ(get(median, 3), 0u);
}

// The simulator's registers count bytes: pixels times 2e/d of the camera format. MONO14 has no
// factor, so the registers keep what they held.
TEST_F(Mono16Parameters, TheSimulatorsLineGeometryFollowsTheBytesPerPixelOfEveryMonoFormat) {
  const struct {
    std::uint32_t cameraFormat;
    std::uint64_t widthRegister;  // of 1024 pixels
    std::uint64_t lineWidthRegister;  // of 1024 + 4 pixels
  } cases[] = {
      {0, 1024, 1028}, {1, 1024, 1028}, {2, 2048, 2056}, {3, 1536, 1542},
      {4, 2048, 2056}, {5, 1536, 1542}, {6, 2048, 2056},
  };
  constexpr std::uint32_t camera = 1;
  for (const auto& c : cases) {
    ASSERT_EQ(set(cameraFormat, c.cameraFormat, camera), 0);
    ASSERT_EQ(set(generatorWidth, 1024, camera), 0) << c.cameraFormat;
    EXPECT_EQ(boardRegister(generatorWidthRegister(camera)), c.widthRegister) << c.cameraFormat;
    EXPECT_EQ(boardRegister(generatorLineWidthRegister(camera)), c.lineWidthRegister) << c.cameraFormat;
    ASSERT_EQ(set(generatorLineGap, 4, camera), 0) << c.cameraFormat;
    EXPECT_EQ(boardRegister(generatorLineWidthRegister(camera)), c.lineWidthRegister) << c.cameraFormat;
  }

  ASSERT_EQ(set(cameraFormat, 7, camera), 0) << "MONO14 is a camera format of the applet";
  boardsim_log_clear();
  EXPECT_EQ(set(generatorWidth, 512, camera), unsupportedValue);
  EXPECT_EQ(set(generatorLineGap, 8, camera), unsupportedValue);
  EXPECT_TRUE(loggedCalls("hwWriteRegister").empty());
  EXPECT_EQ(get(generatorWidth, camera), 1024u);
  EXPECT_EQ(get(generatorLineGap, camera), 4u);
  EXPECT_EQ(set(cameraFormat, 8, camera), valueOutOfRange);
}

TEST_F(Mono16Parameters, TheRegionOfInterestReaches8192PixelsLessTheOffset) {
  EXPECT_EQ(set(width, 8192), 0);
  EXPECT_EQ(set(width, 8196), valueOutOfRange);
  EXPECT_EQ(set(xOffset, 8), valueOutOfRange) << "no offset beside a full-width image";
  EXPECT_EQ(maximumOf(xOffset, 0), 0u) << "the published bound does not wrap below zero";
  ASSERT_EQ(set(width, 1024), 0);
  EXPECT_EQ(maximumOf(xOffset, 0), 7160u);
  ASSERT_EQ(set(xOffset, 8), 0);
  EXPECT_EQ(maximumOf(width, 0), 8184u);
  EXPECT_EQ(set(width, 8188), valueOutOfRange);
  EXPECT_EQ(set(width, 8184), 0);
  EXPECT_EQ(maximumOf(width, 1), 8192u) << "another port keeps its own limits";
}

// With the default set: MONO8 cameras, whose factor is 1, and the filter off.
class Mono16DefaultSet : public Mono16Parameters {
protected:
  void SetUp() override { ASSERT_NE(create(0), nullptr); }
};

TEST_F(Mono16DefaultSet, SwitchesEveryMedianOffAndSizesEverySimulatorLineInPixels) {
  for (std::uint32_t camera = 0; camera < 4; ++camera) {
    const std::string name = "Device1_Process" + std::to_string(camera) + "_MedianOff_Value";
    EXPECT_EQ(designValue(name.c_str(), camera), 1u) << camera;
    EXPECT_EQ(boardRegister(generatorWidthRegister(camera)), 1024u) << camera;
    EXPECT_EQ(boardRegister(generatorLineWidthRegister(camera)), 1028u) << camera;
  }
}

}  // namespace
}  // namespace velq::testing
