// What TetraPlaneMono16's parameters do of their own, through the host's set entry: the single
// median register of each camera, and the camera simulator's line geometry for every mono camera
// format.
#include <string>

#include "tests/applets/common/SetterSession.h"

namespace velq::testing {
namespace {

constexpr std::int32_t cameraFormat = 11011;
constexpr std::int32_t median = 12200;
constexpr std::int32_t generatorWidth = 30102;
constexpr std::int32_t generatorLineGap = 30105;

// Camera k's simulator registers sit at 0x1000 + 0x100 k in the design.
constexpr std::uint32_t generatorWidthRegister(std::uint32_t camera) { return 0x1008 + 0x100 * camera; }
constexpr std::uint32_t generatorLineWidthRegister(std::uint32_t camera) { return 0x100C + 0x100 * camera; }

std::string medianOf(std::uint32_t camera) { return "Device1_Process" + std::to_string(camera) + "_MedianOff_Value"; }

class Mono16Parameters : public SetterSession {
protected:
  Mono16Parameters() : SetterSession("TetraPlaneMono16") {}
};

TEST_F(Mono16Parameters, TheMedianSwitchesTheCamerasOneFilterRegister) {
  for (std::uint32_t camera = 0; camera < 4; ++camera) {
    ASSERT_EQ(set(median, 1, camera), 0);
    EXPECT_EQ(designValue(medianOf(camera).c_str(), camera), 0u) << "on";
    ASSERT_EQ(set(median, 0, camera), 0);
    EXPECT_EQ(designValue(medianOf(camera).c_str(), camera), 1u) << "off";
  }
  boardsim_log_clear();
  EXPECT_EQ(set(median, 2, 3), valueOutOfRange);
  EXPECT_EQ(boardsim_log_count(), 0u);
  EXPECT_EQ(get(median, 3), 0u);
}

// The simulator's registers count bytes: pixels times 2e/d of the camera format, 1 byte for the
// 8-bit formats, 1.5 for the packed ones and 2 for the unpacked wider ones, MONO14 among them. The
// formats come in an order in which each one's registers differ from those of the one before, so
// that every format's write shows.
TEST_F(Mono16Parameters, TheSimulatorsLineGeometryFollowsTheBytesPerPixelOfEveryMonoFormat) {
  const struct {
    std::uint32_t cameraFormat;
    std::uint64_t widthRegister;      // of 1024 pixels
    std::uint64_t lineWidthRegister;  // of 1024 + 4 pixels
  } cases[] = {
      {0, 1024, 1028}, {2, 2048, 2056}, {1, 1024, 1028}, {4, 2048, 2056},
      {3, 1536, 1542}, {6, 2048, 2056}, {5, 1536, 1542}, {7, 2048, 2056},
  };
  constexpr std::uint32_t camera = 1;
  EXPECT_EQ(get(cameraFormat, camera), 0u) << "MONO8 at start";
  for (const auto& c : cases) {
    ASSERT_EQ(set(cameraFormat, c.cameraFormat, camera), 0);
    ASSERT_EQ(set(generatorWidth, 1024, camera), 0) << c.cameraFormat;
    EXPECT_EQ(boardRegister(generatorWidthRegister(camera)), c.widthRegister) << c.cameraFormat;
    EXPECT_EQ(boardRegister(generatorLineWidthRegister(camera)), c.lineWidthRegister) << c.cameraFormat;
    ASSERT_EQ(set(generatorLineGap, 4, camera), 0) << c.cameraFormat;
    EXPECT_EQ(boardRegister(generatorLineWidthRegister(camera)), c.lineWidthRegister) << c.cameraFormat;
  }
  EXPECT_EQ(set(cameraFormat, 8, camera), valueOutOfRange);
}

// With the default set: the filter off.
class Mono16DefaultSet : public Mono16Parameters {
protected:
  void SetUp() override { ASSERT_NE(create(0), nullptr); }
};

TEST_F(Mono16DefaultSet, SwitchesEveryCamerasMedianOff) {
  for (std::uint32_t camera = 0; camera < 4; ++camera)
    EXPECT_EQ(designValue(medianOf(camera).c_str(), camera), 1u) << camera;
}

}  // namespace
}  // namespace velq::testing
