// What TetraPlaneColor24's other parameters do of their own, through the host's entries: the four
// RGB camera formats and the camera simulator's line geometry in pixels, also where a configuration
// file leaves another camera format.
#include <string>

#include "tests/applets/common/ConfigurationLines.h"
#include "tests/applets/common/SetterSession.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {
namespace {

constexpr std::int32_t cameraFormat = 11011;
constexpr std::int32_t generatorWidth = 30102;
constexpr std::int32_t generatorLineGap = 30105;

// Camera k's simulator registers sit at 0x1000 + 0x100 k in the design.
constexpr std::uint32_t generatorWidthRegister(std::uint32_t camera) { return 0x1008 + 0x100 * camera; }
constexpr std::uint32_t generatorLineWidthRegister(std::uint32_t camera) { return 0x100C + 0x100 * camera; }

class Color24Parameters : public SetterSession {
protected:
  Color24Parameters() : SetterSession("TetraPlaneColor24") {}
};

TEST_F(Color24Parameters, OnlyTheFourRgbCameraFormatsAreTaken) {
  EXPECT_EQ(get(cameraFormat, 1), 0u) << "RGB8_PACKED at start";
  for (std::uint32_t rgb = 0; rgb < 4; ++rgb) EXPECT_EQ(set(cameraFormat, rgb, 1), 0) << rgb;
  for (const std::uint32_t mono : {4u, 6u, 7u}) EXPECT_EQ(set(cameraFormat, mono, 1), valueOutOfRange) << mono;
  EXPECT_EQ(get(cameraFormat, 1), 3u);
}

TEST_F(Color24Parameters, TheSimulatorsLineGeometryCountsPixelsInEveryRgbFormat) {
  constexpr std::uint32_t camera = 2;
  for (std::uint32_t rgb = 0; rgb < 4; ++rgb) {
    ASSERT_EQ(set(cameraFormat, rgb, camera), 0);
    ASSERT_EQ(set(generatorWidth, 1024, camera), 0);
    EXPECT_EQ(boardRegister(generatorWidthRegister(camera)), 1024u) << rgb;
    EXPECT_EQ(boardRegister(generatorLineWidthRegister(camera)), 1028u) << rgb;
  }
  ASSERT_EQ(set(generatorWidth, 65535, camera), 0);
  ASSERT_EQ(set(generatorLineGap, 65535, camera), 0);
  EXPECT_EQ(boardRegister(generatorWidthRegister(camera)), 65535u);
  EXPECT_EQ(boardRegister(generatorLineWidthRegister(camera)), 131070u);
  EXPECT_EQ(set(generatorWidth, 65536, camera), valueOutOfRange);
}

// A camera format without a factor, read from a configuration file, is refused: the port keeps its
// format and the loaded generator width is written with it.
TEST_F(Color24Parameters, AMonoCameraFormatInAFileLeavesThePreviousFormat) {
  const ScratchFolder folder{runningTestName()};
  const std::string path = folder.file("mono-format.dcf");
  const std::uint32_t format = get(cameraFormat, 1);
  ASSERT_EQ(applet().Fg_saveConfig(slot(), path.c_str()), 0);
  Lines lines = readLines(path);
  replaceValue(lines, 1, "FG_GBE_CAMTYPE", "5");
  replaceValue(lines, 1, "FG_GEN_WIDTH", "2000");
  writeLines(lines, path);
  EXPECT_EQ(applet().Fg_loadConfig(slot(), path.c_str()), 0);
  EXPECT_EQ(get(cameraFormat, 1), format);
  EXPECT_EQ(boardRegister(generatorWidthRegister(1)), 2000u);
  EXPECT_EQ(boardRegister(generatorLineWidthRegister(1)), 2004u);
}

// With the default set: the filter off in every box.
class Color24DefaultSet : public Color24Parameters {
protected:
  void SetUp() override { ASSERT_NE(create(0), nullptr); }
};

TEST_F(Color24DefaultSet, SwitchesEveryMedianBoxOff) {
  for (std::uint32_t camera = 0; camera < 4; ++camera)
    for (const char colour : {'R', 'G', 'B'}) {
      const std::string box = "Device1_Process" + std::to_string(camera) + "_MedianBox" + colour + "_MedianOff_Value";
      EXPECT_EQ(designValue(box.c_str(), camera), 1u) << box;
    }
}

}  // namespace
}  // namespace velq::testing
