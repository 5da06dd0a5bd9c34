// TetraPlaneMosaic24's profile against its documented values.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "applets/TetraPlaneMosaic24/TetraPlaneMosaic24.h"

namespace velq::TetraPlaneMosaic24 {
namespace {

// Reads the applet's profile object directly, with no instance or simulated board, and compares it
// with values typed into the tests. Single fields are compared one by one. The format, byte-factor
// and trigger-source tables are flattened into strings, so that one vector comparison covers their
// content, order and length and a mismatch prints readable rows. Event names are worked out by
// cameraEventAlias from a row and a camera number, so they are checked through that call. The
// tests share nothing but the profile, which they only read.
TEST(TetraPlaneMosaic24Profile, ConstantsAreThoseOfTheFourCameraBayerAppletWithoutLookupTable) {
  EXPECT_STREQ(profile.appletName, "TetraPlaneMosaic24");
  EXPECT_STREQ(profile.designImageName, "TetraPlaneMosaic24.hap");
  EXPECT_EQ(profile.cameraCount, 4u);
  EXPECT_EQ(profile.maxImageWidth, 8192u);
  EXPECT_EQ(profile.minImageWidth, 8u);
  EXPECT_EQ(profile.imageWidthStep, 4u);
  EXPECT_EQ(profile.maxImageHeight, 65535u);
  EXPECT_EQ(profile.minImageHeight, 2u);
  EXPECT_EQ(profile.lutEntries, 0u);
  EXPECT_EQ(profile.pixelDepth, 8u);
  EXPECT_EQ(profile.pulseFormGeneratorCount, 2u);
  EXPECT_EQ(profile.appletVersion, 3u);
  EXPECT_EQ(profile.appletRevision, 0u);
  EXPECT_EQ(profile.parameterTable.size(), 85u);
  EXPECT_EQ(profile.eventAliases.cameraZeroRows.size(), 25u);
}

TEST(TetraPlaneMosaic24Profile, TheOnlyOutputFormatIsColor24) {
  // Fatal, because the lines below index element 0, which an empty table would not have.
  ASSERT_EQ(profile.outputFormats.size(), 1u);
  EXPECT_STREQ(profile.outputFormats[0].displayName, "Color 24bit");
  EXPECT_EQ(profile.outputFormats[0].value, 2);
  EXPECT_STREQ(profile.outputFormats[0].symbol, "FG_COL24");
}

// The camera sends its Bayer pattern in a mono pixel format.
TEST(TetraPlaneMosaic24Profile, CameraFormatsAreTheEightMonoRowsWithMono14BeforeMono16) {
  // Each string is a row's display name, value and symbol. The order counts as well: Mono 14, with
  // value 7, stands before Mono 16, with value 6, so the table is not sorted by value.
  const std::vector<std::string> expected = {
      "Mono 8bit 0 MONO8",          "Mono 8bit signed 1 MONO8_SIGNED", "Mono 10bit 2 MONO10",
      "Mono 10bit packed 3 MONO10_PACKED", "Mono 12bit 4 MONO12",      "Mono 12bit packed 5 MONO12_PACKED",
      "Mono 14bit 7 MONO14",        "Mono 16bit 6 MONO16"};
  std::vector<std::string> actual;
  for (const EnumEntry& entry : profile.cameraFormats)
    actual.push_back(std::string(entry.displayName) + " " + std::to_string(entry.value) + " " + entry.symbol);
  EXPECT_EQ(actual, expected);
}

// Mono 14 counts 2 bytes per pixel, as the other unpacked formats do.
TEST(TetraPlaneMosaic24Profile, ByteFactorsAreTheMonoFactorsOfEveryCameraFormat) {
  // A factor of 1/1 stands for 2 bytes per pixel, so 0:1/2 is 1 byte and the packed formats' 3/4
  // is 2 * 3/4 = 1.5 bytes. These rows do run in order of the format value, with 6 before 7,
  // unlike the camera format table.
  std::vector<std::string> actual;
  for (const GeneratorByteFactor& f : profile.generatorByteFactors)
    actual.push_back(std::to_string(f.cameraFormat) + ":" + std::to_string(f.numerator) + "/" +
                     std::to_string(f.denominator));
  EXPECT_EQ(actual,
            (std::vector<std::string>{"0:1/2", "1:1/2", "2:1/1", "3:3/4", "4:1/1", "5:3/4", "6:1/1", "7:1/1"}));
}

TEST(TetraPlaneMosaic24Profile, TriggerOutputSourcesAreTheEightSourcesWithTheirDecoding) {
  // Select: 1 and 7 give 1; 10 and 11 give 2; 4 and 5 give 3; others 0. Invert: 5, 6, 7 and 11.
  const std::vector<std::string> expected = {
      "Pulse Generator 0 0 PULSEGEN0 0 0",         "Pulse Generator 1 1 PULSEGEN1 1 0",
      "Gnd 4 GND 3 0",                             "Vcc 5 VCC 3 1",
      "Not Pulse Generator 0 6 NOT_PULSEGEN0 0 1", "Not Pulse Generator 1 7 NOT_PULSEGEN1 1 1",
      "Input Bypass 10 INPUT_BYPASS 2 0",          "Not Input Bypass 11 NOT_INPUT_BYPASS 2 1"};
  // The last two numbers of a string are select and invert. A source and its negated partner share
  // the select and differ in the invert: value 1 gives 1 and 0, value 7 gives 1 and 1.
  std::vector<std::string> actual;
  for (const TriggerOutputSource& s : profile.triggerOutputSources)
    actual.push_back(std::string(s.entry.displayName) + " " + std::to_string(s.entry.value) + " " + s.entry.symbol +
                     " " + std::to_string(s.select) + " " + std::to_string(s.invert));
  EXPECT_EQ(actual, expected);
}

TEST(TetraPlaneMosaic24Profile, EventAliasesTakeEachCamerasDigitAndPortLetter) {
  // The cases include the first and last of the 25 rows. Row 2 is asked for camera 3 and still
  // yields Pin0, since an input event carries no camera digit. Row 23 with camera 2 takes the
  // letter C in the alias but the digit 2 in the design event, so the two names need separate
  // substitutions.
  const struct {
    std::size_t row;  // zero-based
    std::uint32_t camera;
    const char* alias;
    const char* designEvent;
  } cases[] = {
      {0, 0, "FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process4_Trigger_Monitoring_FVALEvents_Cam0_FrameStart"},
      {1, 2, "FG_END_OF_FRAME_CAM_PORT_2", "Device1_Process4_Trigger_Monitoring_FVALEvents_Cam2_FrameEnd"},
      {2, 3, "FG_TRIGGER_INPUT0_RISING", "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_Pin0"},
      {17, 1, "FG_TRIGGER_INPUT7_FALLING", "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_NotPin7"},
      {18, 3, "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM3",
       "Device1_Process4_Trigger_Monitoring_MonitoringEvents_Cam3Override"},
      {19, 1, "FG_MISSING_CAM1_FRAME_RESPONSE",
       "Device1_Process4_Trigger_Monitoring_MonitoringEvents_Cam1MissingFrame"},
      {21, 2, "FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM2_OFF",
       "Device1_Process4_Trigger_Monitoring_MonitoringEvents_Cam2HysteresisOff"},
      {22, 0, "FG_TRIGGER_OUTPUT_CAM0", "Device1_Process4_Trigger_Monitoring_MonitoringEvents_Cam0OutputEvent"},
      {23, 2, "FG_START_OF_FRAME_CAM_PORT_C", "Device1_Process4_Trigger_Monitoring_FVAL_CamPort2TransferStart"},
      {24, 3, "FG_END_OF_FRAME_CAM_PORT_D", "Device1_Process4_Trigger_Monitoring_FVAL_CamPort3TransferEnd"},
  };
  for (const auto& c : cases) {
    const CameraEventAlias alias = cameraEventAlias(profile.eventAliases, c.row, c.camera);
    EXPECT_EQ(alias.alias, c.alias) << "row " << c.row << " camera " << c.camera;
    EXPECT_EQ(alias.designEvent, c.designEvent) << "row " << c.row << " camera " << c.camera;
  }
}

}  // namespace
}  // namespace velq::TetraPlaneMosaic24
