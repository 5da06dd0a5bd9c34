// TetraPlaneMono8's profile against its documented values, and the per-camera reading of
// event-alias tables.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "applets/TetraPlaneMono8/TetraPlaneMono8.h"

namespace velq::TetraPlaneMono8 {
namespace {

// Compares the profile with literal values: first the scalar limits, then the format, byte-factor
// and trigger-source tables, where the order of rows counts as well as their content. Tests that
// index a profile table directly assert its size first, so a short table ends the test before a
// row past its end is read. The last two tests call cameraEventAlias, which takes a row written
// for camera 0 and a camera number and gives the names for that camera. No applet object is needed
// for this.
TEST(TetraPlaneMono8Profile, ConstantsAreThoseOfTheFourCameraGrayscaleApplet) {
  EXPECT_STREQ(profile.appletName, "TetraPlaneMono8");
  EXPECT_STREQ(profile.designImageName, "TetraPlaneMono8.hap");
  EXPECT_EQ(profile.cameraCount, 4u);
  EXPECT_EQ(profile.maxImageWidth, 8192u);
  EXPECT_EQ(profile.minImageWidth, 8u);
  EXPECT_EQ(profile.imageWidthStep, 4u);
  EXPECT_EQ(profile.maxImageHeight, 65535u);
  EXPECT_EQ(profile.minImageHeight, 2u);
  EXPECT_EQ(profile.lutEntries, 256u);
  EXPECT_EQ(profile.lutInBits, 8u);
  EXPECT_EQ(profile.lutOutBits, 8u);
  EXPECT_EQ(profile.pixelDepth, 8u);
  EXPECT_EQ(profile.processingGainMax, 256.0);
  EXPECT_EQ(profile.pulseFormGeneratorCount, 2u);
  EXPECT_EQ(profile.appletVersion, 3u);
  EXPECT_EQ(profile.appletRevision, 0u);
  EXPECT_EQ(profile.parameterTable.size(), 93u);
  // With 25 rows the valid zero-based indices are 0 to 24, and the alias test below reaches row
  // 24.
  EXPECT_EQ(profile.eventAliases.cameraZeroRows.size(), 25u);
}

TEST(TetraPlaneMono8Profile, CameraFormatsAreTheEightMonoRowsWithMono14BeforeMono16) {
  const std::vector<std::string> expected = {
      "Mono 8bit 0 MONO8",          "Mono 8bit signed 1 MONO8_SIGNED", "Mono 10bit 2 MONO10",
      "Mono 10bit packed 3 MONO10_PACKED", "Mono 12bit 4 MONO12",      "Mono 12bit packed 5 MONO12_PACKED",
      "Mono 14bit 7 MONO14",        "Mono 16bit 6 MONO16"};
  std::vector<std::string> actual;
  // Each row becomes one string of name, value and symbol, so a single vector comparison covers
  // content, order and count, and a mismatch prints readable text.
  for (const EnumEntry& entry : profile.cameraFormats)
    actual.push_back(std::string(entry.displayName) + " " + std::to_string(entry.value) + " " + entry.symbol);
  EXPECT_EQ(actual, expected);
}

TEST(TetraPlaneMono8Profile, TheOnlyOutputFormatIsGray8) {
  ASSERT_EQ(profile.outputFormats.size(), 1u);
  EXPECT_STREQ(profile.outputFormats[0].displayName, "Gray 8bit");
  EXPECT_EQ(profile.outputFormats[0].value, 3);
  EXPECT_STREQ(profile.outputFormats[0].symbol, "FG_GRAY");
}

// Mono 14 carries its 14 bits in 2 bytes, as the other unpacked formats do.
TEST(TetraPlaneMono8Profile, ByteFactorsCoverEveryCameraFormat) {
  struct Factor {
    std::int32_t format;
    std::uint32_t numerator, denominator;
  };
  // The fractions are relative to two bytes per pixel: 1/2 is one byte for the 8-bit formats, 3/4
  // is one and a half for the packed ones and 1/1 is two. Rows follow the format value from 0 to
  // 7, unlike the camera format table, where 7 stands before 6.
  const std::vector<Factor> expected = {{0, 1, 2}, {1, 1, 2}, {2, 1, 1}, {3, 3, 4}, {4, 1, 1}, {5, 3, 4}, {6, 1, 1}, {7, 1, 1}};
  ASSERT_EQ(profile.generatorByteFactors.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(profile.generatorByteFactors[i].cameraFormat, expected[i].format) << i;
    EXPECT_EQ(profile.generatorByteFactors[i].numerator, expected[i].numerator) << i;
    EXPECT_EQ(profile.generatorByteFactors[i].denominator, expected[i].denominator) << i;
  }
}

TEST(TetraPlaneMono8Profile, TriggerOutputSourcesDecodeToSelectAndInvert) {
  struct Source {
    const char* name;
    std::int32_t value;
    const char* symbol;
    std::uint32_t select, invert;
  };
  // Select picks a signal and invert negates it, so a source and its opposite share a select: Gnd
  // and Vcc are both 3 and differ only in the invert bit. The values have gaps, so a value is no
  // row index: value 10 is in row 6.
  const std::vector<Source> expected = {
      {"Pulse Generator 0", 0, "PULSEGEN0", 0, 0},          {"Pulse Generator 1", 1, "PULSEGEN1", 1, 0},
      {"Gnd", 4, "GND", 3, 0},                              {"Vcc", 5, "VCC", 3, 1},
      {"Not Pulse Generator 0", 6, "NOT_PULSEGEN0", 0, 1},  {"Not Pulse Generator 1", 7, "NOT_PULSEGEN1", 1, 1},
      {"Input Bypass", 10, "INPUT_BYPASS", 2, 0},           {"Not Input Bypass", 11, "NOT_INPUT_BYPASS", 2, 1}};
  ASSERT_EQ(profile.triggerOutputSources.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const TriggerOutputSource& row = profile.triggerOutputSources[i];
    EXPECT_STREQ(row.entry.displayName, expected[i].name) << i;
    EXPECT_EQ(row.entry.value, expected[i].value) << i;
    EXPECT_STREQ(row.entry.symbol, expected[i].symbol) << i;
    EXPECT_EQ(row.select, expected[i].select) << i;
    EXPECT_EQ(row.invert, expected[i].invert) << i;
  }
}

TEST(TetraPlaneMono8Profile, EventAliasesTakeEachCamerasDigitAndPortLetter) {
  // The picks cover a camera digit at the end or in the middle of a name, a port letter (B for
  // camera 1, D for camera 3) and aliases that are the same for each camera. In row 2 the zeros of
  // INPUT0 and Pin0 must stay for camera 2, since they number the input and not the camera.
  const struct {
    std::size_t row;  // zero-based
    std::uint32_t camera;
    const char* alias;
    const char* designEvent;
  } cases[] = {
      {0, 0, "FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process4_Trigger_Monitoring_FVALEvents_Cam0_FrameStart"},
      {0, 3, "FG_START_OF_FRAME_CAM_PORT_3", "Device1_Process4_Trigger_Monitoring_FVALEvents_Cam3_FrameStart"},
      {2, 2, "FG_TRIGGER_INPUT0_RISING", "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_Pin0"},
      {17, 3, "FG_TRIGGER_INPUT7_FALLING", "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_NotPin7"},
      {18, 1, "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM1",
       "Device1_Process4_Trigger_Monitoring_MonitoringEvents_Cam1Override"},
      {19, 2, "FG_MISSING_CAM2_FRAME_RESPONSE",
       "Device1_Process4_Trigger_Monitoring_MonitoringEvents_Cam2MissingFrame"},
      {20, 3, "FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM3_ON",
       "Device1_Process4_Trigger_Monitoring_MonitoringEvents_Cam3HysteresisOn"},
      {23, 1, "FG_START_OF_FRAME_CAM_PORT_B", "Device1_Process4_Trigger_Monitoring_FVAL_CamPort1TransferStart"},
      {24, 3, "FG_END_OF_FRAME_CAM_PORT_D", "Device1_Process4_Trigger_Monitoring_FVAL_CamPort3TransferEnd"},
  };
  for (const auto& c : cases) {
    const CameraEventAlias alias = cameraEventAlias(profile.eventAliases, c.row, c.camera);
    EXPECT_EQ(alias.alias, c.alias) << "row " << c.row << " camera " << c.camera;
    EXPECT_EQ(alias.designEvent, c.designEvent) << "row " << c.row << " camera " << c.camera;
  }
}

// The two-camera applets number the overflow event by its process, which a token of its own covers.
TEST(EventAliasTable, ATokenRewritesEveryOccurrenceAndLeavesOtherDigitsAlone) {
  // A table of one row keeps this test independent of the profile. Process0 occurs twice in the
  // design event and both must change, while the 1 of Device1 must stay.
  constexpr std::array<EventAlias, 1> rows{{{"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Process0"}}};
  // Each token is the camera 0 spelling; for camera 1 they become CAM1 and Process1.
  constexpr std::array<std::string_view, 2> tokens{"CAM0", "Process0"};
  const EventAliasTable table{.cameraZeroRows = rows, .cameraTokens = tokens};
  const CameraEventAlias alias = cameraEventAlias(table, 0, 1);
  EXPECT_EQ(alias.alias, "FG_OVERFLOW_CAM1");
  EXPECT_EQ(alias.designEvent, "Device1_Process1_Overflow_Process1");
  // Camera 0 gets the stored row back unchanged.
  EXPECT_EQ(cameraEventAlias(table, 0, 0).designEvent, "Device1_Process0_Overflow_Process0");
}

}  // namespace
}  // namespace velq::TetraPlaneMono8
