// The line-scan camera setters through the host's set entry: the frame height and offsets with the
// split height they write, the paired limits they publish, the simulator's line geometry in bytes
// of each applet's camera formats, its divider, roll and the status inputs and outputs.
#include <cstring>
#include <vector>

#include "tests/applets/linescan/LineScanApplets.h"

namespace velq::testing {
namespace {

// Drives the setters of one camera at a time and checks the result in the place it should reach: a
// design parameter, a simulator register, a published limit or the value read back. The inherited
// SetUp has already run the default set and cleared the log, so tests start from its values, such
// as width 1024 and 40 MHz, and the log holds only their own calls. Several tests set values in
// sequence, and each step relies on the state the previous one left.
constexpr std::int32_t width = 100;
constexpr std::int32_t height = 200;
constexpr std::int32_t xOffset = 300;
constexpr std::int32_t yOffset = 400;
constexpr std::int32_t camType = 11011;
constexpr std::int32_t digitalInput = 14010;
constexpr std::int32_t digitalOutput = 14020;
constexpr std::int32_t genActive = 30101;
constexpr std::int32_t genPassive = 30100;
constexpr std::int32_t genWidth = 30102;
constexpr std::int32_t genLineGap = 30105;
constexpr std::int32_t genFreq = 30106;
constexpr std::int32_t genAccuracy = 30107;
constexpr std::int32_t genRoll = 30112;

// The simulator registers of a camera, by their place in its block.
enum Register : std::uint32_t { Width = 2, LineWidth = 3, Active = 5, Passive = 6, Roll = 7 };

class LineScanSetters : public LineScanSession {
protected:
  // Reads what the board holds now, whereas lastWritten takes the value from the log of write
  // calls.
  std::uint64_t generator(std::uint32_t camera, Register reg) { return boardRegister(simulatorAddress(reg, camera)); }
  // The 64 bits of the last value written to the register.
  std::uint64_t lastWritten(std::uint32_t camera, Register reg) {
    // Stays 0 if the register was not written since the log was last cleared; otherwise later
    // matches overwrite earlier ones.
    std::uint64_t value = 0;
    for (const BoardsimLogEntry& call : loggedCalls("hwWriteRegister"))
      if (call.address == simulatorAddress(reg, camera)) std::memcpy(&value, call.value, sizeof value);
    return value;
  }
  // Reads the limit a host would see in the description tree. The id must name a UInt32 node of
  // that port, as the node is dereferenced directly.
  std::uint32_t maximum(std::uint32_t port, std::int32_t id) {
    return node(static_cast<std::int32_t>(port), id)->u32.max;
  }
};

TEST_P(LineScanSetters, HeightOfCamera2WritesItsBufferAndSplitHeightAndNothingElse) {
  ASSERT_EQ(set(height, 100, 2), 0);
  std::vector<std::string> written;
  for (const BoardsimLogEntry& call : loggedCalls("Fg_setParameterWithType")) {
    written.emplace_back(call.name);
    EXPECT_EQ(call.dma, 2);
    EXPECT_EQ(call.type, 2);
  }
  // The order matters too: the buffer length is written before the split height.
  EXPECT_EQ(written,
            (std::vector<std::string>{"Device1_Process2_Buffer_YLength", "Device1_Process2_Split_ImageHeight"}));
  EXPECT_TRUE(loggedCalls("hwWriteRegister").empty());
}

// The split height is the sum of height and Y offset, so a change of either one rewrites it: 100 +
// 10 = 110, then 200 + 10 = 210.
TEST_P(LineScanSetters, TheSplitHeightFollowsHeightAndYOffset) {
  ASSERT_EQ(set(height, 100, 1), 0);
  ASSERT_EQ(set(yOffset, 10, 1), 0);
  EXPECT_EQ(cameraValue("Buffer_YOffset", 1), 10u);
  EXPECT_EQ(cameraValue("Split_ImageHeight", 1), 110u);
  ASSERT_EQ(set(height, 200, 1), 0);
  EXPECT_EQ(cameraValue("Buffer_YLength", 1), 200u);
  EXPECT_EQ(cameraValue("Split_ImageHeight", 1), 210u);
  // The offset goes to 0 first, because the height may reach 65535 only when no offset takes part
  // of it.
  ASSERT_EQ(set(yOffset, 0, 3), 0);
  ASSERT_EQ(set(height, 65535, 3), 0);
  EXPECT_EQ(cameraValue("Split_ImageHeight", 3), 65535u);
}

// The cases run in order on one camera, and accepted values stay in force. A size may reach the
// full range less its offset: with XOffset 15352 the width ends at 16384 - 15352 = 1032. An offset
// must also leave room for the smallest size: at width 1024 it ends at 16384 - 8 - 1024 = 15352,
// at height 100 at 65535 - 2 - 100 = 65433. Offset 0 is accepted even at full height.
TEST_P(LineScanSetters, SizesAndOffsetsAreCheckedAgainstTheirPartner) {
  const struct {
    std::int32_t id;
    std::uint32_t value;
    std::int32_t result;
  } cases[] = {
      {height, 1, valueOutOfRange},     {height, 2, 0},                 {height, 65536, valueOutOfRange},
      {xOffset, 6, valueNotAligned},    {xOffset, 15356, valueOutOfRange}, {xOffset, 15352, 0},
      {width, 1036, valueOutOfRange},   {width, 1032, 0},              {xOffset, 0, 0},
      {width, 1030, valueNotAligned},   {width, 4, valueOutOfRange},   {width, 16384, 0},
      {xOffset, 4, valueOutOfRange},    {height, 65535, 0},            {yOffset, 1, valueOutOfRange},
      {yOffset, 0, 0},                  {height, 100, 0},              {yOffset, 65433, 0},
      {yOffset, 65434, valueOutOfRange}, {height, 103, valueOutOfRange}, {height, 102, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(set(c.id, c.value, 0), c.result) << c.id << " = " << c.value;
  // Reads the last accepted values, which shows that the refused ones changed nothing.
  EXPECT_EQ(get(height), 102u);
  EXPECT_EQ(get(yOffset), 65433u);
  EXPECT_EQ(get(width), 16384u);
  EXPECT_EQ(get(xOffset), 0u);
}

TEST_P(LineScanSetters, EachChangePublishesItsPartnersMaximumOnItsOwnPort) {
  ASSERT_EQ(set(xOffset, 1000, 2), 0);
  ASSERT_EQ(set(width, 2048, 2), 0);
  ASSERT_EQ(set(yOffset, 35, 2), 0);
  ASSERT_EQ(set(height, 500, 2), 0);
  // Each maximum comes from the partner: 16384 - 1000 = 15384 for width, 16384 - 8 - 2048 = 14328
  // for XOffset, 65535 - 35 = 65500 for height and 65535 - 2 - 500 = 65033 for YOffset.
  EXPECT_EQ(maximum(2, width), 15384u);
  EXPECT_EQ(maximum(2, xOffset), 14328u);
  EXPECT_EQ(maximum(2, height), 65500u);
  EXPECT_EQ(maximum(2, yOffset), 65033u);
  // Only the sizes are compared on the other ports, since their offsets are still 0 and leave the
  // full range.
  for (const std::uint32_t port : {0u, 1u, 3u}) {
    EXPECT_EQ(maximum(port, width), 16384u) << port;
    EXPECT_EQ(maximum(port, height), 65535u) << port;
  }
}

TEST_P(LineScanSetters, TheSimulatorLineFollowsTheBytesPerPixelOfTheCameraFormat) {
  for (const GeneratorWidths& widths : row().generatorWidths) {
    // The format is set first so that the width, set last, is written with its bytes per pixel.
    // For a packed format 1001 * 1.5 = 1501.5 gives 1501, and the line width (1001 + 4) * 1.5 =
    // 1507.5 gives 1507: fractions are cut off.
    ASSERT_EQ(set(camType, widths.cameraFormat, 1), 0) << widths.cameraFormat;
    ASSERT_EQ(set(genLineGap, 4, 1), 0);
    ASSERT_EQ(set(genWidth, 1001, 1), 0);
    EXPECT_EQ(generator(1, Width), widths.width) << widths.cameraFormat;
    EXPECT_EQ(generator(1, LineWidth), widths.lineWidth) << widths.cameraFormat;
  }
}

TEST_P(LineScanSetters, SimulatorBoundsOfLineGapAndRoll) {
  EXPECT_EQ(set(genLineGap, 65535, 3), 0);
  EXPECT_EQ(set(genLineGap, 65536, 3), valueOutOfRange);
  EXPECT_EQ(set(genRoll, 255, 3), 0);
  EXPECT_EQ(generator(3, Roll), 255u);
  EXPECT_EQ(set(genRoll, 256, 3), valueOutOfRange);
  // A refused roll leaves the last accepted one in place.
  EXPECT_EQ(get(genRoll, 3), 255u);
}

// Camera 3's accuracy has a setter of its own, with the behaviour of the others'.
TEST_P(LineScanSetters, TheAccuracyOfEveryCameraDividesTheGeneratorClock) {
  for (std::uint32_t camera = 0; camera < 4; ++camera) {
    EXPECT_EQ(set(genAccuracy, 1, camera), valueOutOfRange) << "the minimum at 40 MHz is 2";
    // At 40 MHz the active count is 25 * 40 / 125 = 8 and the passive count is the remaining 17.
    // The registers hold each count less one, 7 and 16, while the parameters read the counts
    // themselves.
    ASSERT_EQ(set(genAccuracy, 25, camera), 0);
    EXPECT_EQ(generator(camera, Active), 7u);
    EXPECT_EQ(generator(camera, Passive), 16u);
    EXPECT_EQ(get(genActive, camera), 8u);
    EXPECT_EQ(get(genPassive, camera), 17u);
    ASSERT_EQ(setDouble(genFreq, 125.0, camera), 0);
    // Uses the logged value because all 64 bits count here: a passive count of 0 less one must be
    // written as a full-width -1.
    EXPECT_EQ(lastWritten(camera, Passive), ~std::uint64_t{0}) << "at full rate the passive count is -1";
    EXPECT_EQ(get(genActive, camera), 25u);
    EXPECT_EQ(get(genPassive, camera), 0u);
    ASSERT_EQ(set(genAccuracy, 10, camera), 0);
    EXPECT_EQ(get(genActive, camera), 10u);
    // The accuracy also limits the frequency, so its new value must move the published minimum:
    // 62.5 / 10 = 6.25, rounded up to 7.
    EXPECT_EQ(node(static_cast<std::int32_t>(camera), genFreq)->f64.min, 7.0) << "ceil(62.5 / 10)";
  }
}

TEST_P(LineScanSetters, AFailedLineWidthWriteKeepsTheNewWidthRegisterButNotTheValue) {
  // One byte per pixel, so the width register takes 1001 unscaled.
  ASSERT_EQ(set(camType, 0, 1), 0);
  // Matching by address makes only the line width write fail. The width register is written before
  // it and so keeps 1001, while the parameter still reads the default 1024.
  boardsim_fault_add("hwWriteRegister", BOARDSIM_MATCH_ADDRESS, simulatorAddress(LineWidth, 1), nullptr, 0, -9);
  EXPECT_EQ(set(genWidth, 1001, 1), -9);
  EXPECT_EQ(generator(1, Width), 1001u);
  EXPECT_EQ(get(genWidth, 1), 1024u);
}

TEST_P(LineScanSetters, DigitalOutputBitsDriveTheCamerasTwoStatusOutputs) {
  // Bit 0 drives output 0 and bit 1 output 1, so 2 switches on only the second.
  ASSERT_EQ(set(digitalOutput, 2, 1), 0);
  EXPECT_EQ(cameraValue("StatusOut0_Mode", 1), 0u);
  EXPECT_EQ(cameraValue("StatusOut1_Mode", 1), 1u);
  ASSERT_EQ(set(digitalOutput, 3, 2), 0);
  EXPECT_EQ(cameraValue("StatusOut0_Mode", 2), 1u);
  EXPECT_EQ(cameraValue("StatusOut1_Mode", 2), 1u);
  // Cleared so that the empty log below proves the refused value 4 stopped before any design
  // parameter was written.
  boardsim_log_clear();
  EXPECT_EQ(set(digitalOutput, 4, 1), valueOutOfRange);
  EXPECT_TRUE(loggedCalls("Fg_setParameterWithType").empty());
  EXPECT_EQ(get(digitalOutput, 1), 2u);
}

TEST_P(LineScanSetters, DigitalInputJoinsTheCamerasTwoStatusInputs) {
  // Camera 3 gets both inputs and camera 0 only the second, which must read as 1 + 2 = 3 and 2.
  // Camera 1 stays at 0, so inputs do not leak between cameras.
  setCameraStatus("StatusIn0_Status", 3, 1);
  setCameraStatus("StatusIn1_Status", 3, 1);
  setCameraStatus("StatusIn1_Status", 0, 1);
  EXPECT_EQ(get(digitalInput, 3), 3u);
  EXPECT_EQ(get(digitalInput, 0), 2u);
  EXPECT_EQ(get(digitalInput, 1), 0u);
  EXPECT_EQ(applet().Fg_getParameterWithType(slot(), digitalInput, nullptr, 0, 2), invalidParameter);
}

INSTANTIATE_TEST_SUITE_P(LineScan, LineScanSetters, ::testing::ValuesIn(lineScanApplets), AppletName{});

}  // namespace
}  // namespace velq::testing
