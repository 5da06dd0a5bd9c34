// The camera simulator of each port through the host's set entry: values checked and written to
// the port's generator registers on the board, the line geometry in bytes of the camera format and
// the pixel frequency as a divider of the 125 MHz generator clock.
#include <cmath>
#include <limits>

#include "tests/applets/TetraPlaneMono8/PublishedLimitsSession.h"

namespace velq::testing {
namespace {

constexpr std::int32_t camType = 11011;
constexpr std::int32_t genEnable = 30099;
constexpr std::int32_t genWidth = 30102;
constexpr std::int32_t genHeight = 30104;
constexpr std::int32_t genLineGap = 30105;
constexpr std::int32_t genFreq = 30106;
constexpr std::int32_t genAccuracy = 30107;
constexpr std::int32_t genRoll = 30112;
constexpr std::int32_t genStart = 30113;

// Generator registers of a camera, by their place in its block of the board.
enum Register : std::uint32_t { Enable = 0x0, Start = 0x4, Width = 0x8, LineWidth = 0xC, Height = 0x10,
                                Active = 0x14, Passive = 0x18, Roll = 0x1C };

class CameraSimulatorTest : public PublishedLimitsSession {
protected:
  std::uint64_t generator(std::uint32_t camera, Register reg) { return boardRegister(0x1000 + 0x100 * camera + reg); }
};

TEST_F(CameraSimulatorTest, EachValueIsCheckedAndWrittenToItsRegister) {
  struct Case {
    std::int32_t id;
    std::uint32_t value;
    std::int32_t result;
    Register reg;
    std::uint64_t written;
  };
  const Case cases[] = {
      {genEnable, 1, 0, Enable, 1},  {genEnable, 2, valueOutOfRange, Enable, 1},
      {genStart, 0, 0, Start, 0},    {genStart, 2, valueOutOfRange, Start, 0},
      {genRoll, 255, 0, Roll, 255},  {genRoll, 256, valueOutOfRange, Roll, 255},
      {genHeight, 1, 0, Height, 0},  {genHeight, 0, 0, Height, 4294967295u},
      {genHeight, 65536, valueOutOfRange, Height, 4294967295u},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(set(c.id, c.value, 2), c.result) << c.id << " = " << c.value;
    EXPECT_EQ(generator(2, c.reg), c.written) << c.id << " = " << c.value;
  }
  EXPECT_EQ(generator(1, Roll), 0u) << "only camera 2's registers change";
}

TEST_F(CameraSimulatorTest, TheLineGeometryIsCountedInBytesOfTheCameraFormat) {
  ASSERT_EQ(set(genWidth, 1000), 0);
  EXPECT_EQ(generator(0, Width), 1000u);
  EXPECT_EQ(generator(0, LineWidth), 1004u) << "the block's line gap of 4";
  ASSERT_EQ(set(camType, 4), 0);  // MONO12, two bytes per pixel
  EXPECT_EQ(generator(0, Width), 1000u) << "a format change alone leaves the geometry";
  ASSERT_EQ(set(genLineGap, 4), 0);
  EXPECT_EQ(generator(0, Width), 2000u);
  EXPECT_EQ(generator(0, LineWidth), 2008u);
  ASSERT_EQ(set(camType, 3), 0);  // MONO10_PACKED, one and a half
  ASSERT_EQ(set(genWidth, 1023), 0);
  EXPECT_EQ(generator(0, Width), 1534u);
  EXPECT_EQ(generator(0, LineWidth), 1540u);
  ASSERT_EQ(set(genWidth, 0), 0);
  EXPECT_EQ(generator(0, Width), 0u);
  EXPECT_EQ(generator(0, LineWidth), 6u);
  EXPECT_EQ(set(genWidth, 65536), valueOutOfRange);
  EXPECT_EQ(get(genWidth), 0u);
}

// MONO14 carries its 14 bits in 2 bytes, as MONO16 its 16: both write twice the pixels.
TEST_F(CameraSimulatorTest, Mono14CountsTwoBytesPerPixelAsMono16Does) {
  const struct {
    std::uint32_t width, lineGap;
    std::uint64_t widthRegister, lineWidthRegister;
  } cases[] = {{1000, 4, 2000, 2008}, {2000, 10, 4000, 4020}, {0, 6, 0, 12}, {65535, 65535, 131070, 262140}};
  for (const std::uint32_t format : {7u, 6u})
    for (const auto& c : cases) {
      ASSERT_EQ(set(camType, format, 1), 0);
      ASSERT_EQ(set(genWidth, c.width, 1), 0) << format << ": " << c.width;
      ASSERT_EQ(set(genLineGap, c.lineGap, 1), 0) << format << ": " << c.lineGap;
      EXPECT_EQ(generator(1, Width), c.widthRegister) << format << ": " << c.width;
      EXPECT_EQ(generator(1, LineWidth), c.lineWidthRegister) << format << ": " << c.width << " + " << c.lineGap;
      EXPECT_EQ(get(genWidth, 1), c.width);
      EXPECT_EQ(get(genLineGap, 1), c.lineGap);
    }
}

TEST_F(CameraSimulatorTest, FrequencyAndAccuracySetTheDividerWithinEachOthersBound) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Accuracy 25: the frequency bound is ceil(62.5 / 25) = 3.
  EXPECT_EQ(setDouble(genFreq, 2.9, 1), valueOutOfRange);
  EXPECT_EQ(setDouble(genFreq, 125.1, 1), valueOutOfRange);
  EXPECT_EQ(setDouble(genFreq, nan, 1), valueOutOfRange);
  ASSERT_EQ(setDouble(genFreq, 3.0, 1), 0);
  EXPECT_EQ(generator(1, Active), 0u);
  EXPECT_EQ(generator(1, Passive), 23u);
  EXPECT_EQ(get(30101, 1), 1u) << "FG_GEN_ACTIVE counts one more than the register";
  ASSERT_EQ(setDouble(genFreq, 125.0, 1), 0);
  EXPECT_EQ(generator(1, Active), 24u);
  EXPECT_EQ(generator(1, Passive), std::numeric_limits<std::uint64_t>::max()) << "-1 at full rate";
  EXPECT_EQ(get<double>(genFreq, 1), 125.0);

  ASSERT_EQ(setDouble(genFreq, 40.0, 1), 0);
  EXPECT_EQ(generator(1, Active), 7u);
  EXPECT_EQ(generator(1, Passive), 16u);
  EXPECT_EQ(set(genAccuracy, 1, 1), valueOutOfRange) << "bound ceil(62.5 / 40) = 2";
  EXPECT_EQ(set(genAccuracy, 65536, 1), valueOutOfRange);
  ASSERT_EQ(set(genAccuracy, 2, 1), 0);
  EXPECT_EQ(generator(1, Active), 0u);
  EXPECT_EQ(generator(1, Passive), 0u);
}

// A frequency near zero in a file is refused as a set of it is: the previous frequency stays, and
// with it the accuracy's bound ceil(62.5 / 40) = 2.
TEST_F(CameraSimulatorTest, AFrequencyNearZeroInAFileLeavesThePreviousFrequency) {
  ASSERT_EQ(loadEdited(2, {{"FG_GEN_FREQ", "0.0000000145519"}}), 0);
  EXPECT_DOUBLE_EQ(get<double>(genFreq, 2), 40.0);
  EXPECT_EQ(set(genAccuracy, 1, 2), valueOutOfRange);
  EXPECT_EQ(set(genAccuracy, 2, 2), 0);
}

TEST_F(CameraSimulatorTest, AFailedWriteRestoresTheValueAndKeepsTheWritesBeforeIt) {
  boardsim_fault_add("hwWriteRegister", BOARDSIM_MATCH_ADDRESS, 0x1300 + LineWidth, nullptr, 0, -44);
  EXPECT_EQ(set(genWidth, 2000, 3), -44);
  EXPECT_EQ(get(genWidth, 3), 1024u);
  EXPECT_EQ(generator(3, Width), 2000u) << "the width register was written before the line width failed";
  EXPECT_EQ(get(30103, 3), 1028u) << "FG_GEN_LINE_WIDTH follows the kept width";

  boardsim_fault_add("hwWriteRegister", BOARDSIM_MATCH_ADDRESS, 0x1300 + Passive, nullptr, 0, -45);
  EXPECT_EQ(setDouble(genFreq, 3.0, 3), -45);
  EXPECT_EQ(get<double>(genFreq, 3), 40.0);
  EXPECT_EQ(generator(3, Active), 0u);
  EXPECT_EQ(get(30101, 3), 1u) << "FG_GEN_ACTIVE answers the cache of the register that was written";
}

}  // namespace
}  // namespace velq::testing
