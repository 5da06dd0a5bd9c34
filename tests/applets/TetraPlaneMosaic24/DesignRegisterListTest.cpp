// TetraPlaneMosaic24's binding list: the documented entry of every design name and of every role
// and camera, and agreement with the design that the applet carries.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "applets/TetraPlaneMosaic24/DesignRegisterList.h"
#include "applets/common/registers/DesignRegisterMap.h"
#include "applets/common/registers/DesignRegisterName.h"
#include "sim/design/DesignImage.h"
#include "tests/applets/common/DocumentedRegisterList.h"

namespace velq::TetraPlaneMosaic24 {
namespace {

using enum DesignRegisterRole;

const DesignRegisterMap& mosaicMap() {
  static const DesignRegisterMap map{designRegisterTable};
  return map;
}

std::string nameOf(const BoundRegister& bound) { return designRegisterName(*bound.row, bound.camera, 4); }

std::string designText() {
  std::ifstream file(TETRA_PLANE_MOSAIC24_DESIGN_FILE);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

using testing::absent;

// The design parameters in binding order, typed from the applet's documented binding table.
constexpr testing::DocumentedRegister documentedParameters[] = {
    {TriggerOutputSelect0, "Device1_Process4_Trigger_TriggerCam<k>_TriggerOutput_Select0_Select_Select",
     {0, 11, 23, 35}},
    {TriggerOutputSelect1, "Device1_Process4_Trigger_TriggerCam<k>_TriggerOutput_Select1_Select_Select",
     {1, 12, 24, 36}},
    {TriggerModeSelectExternal, "Device1_Process4_Trigger_TriggerCam<k>_TriggerMode_SelectExternal_Select",
     {2, 14, 26, 38}},
    {PulseFormGeneratorsEnable, "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_Enable_Select",
     {3, 15, 27, 39}},
    {MissingFrameResetMissing, "Device1_Process4_Trigger_Monitoring_CheckForMissingFrame_Cam<k>_ResetMissing_Mode",
     {4, 16, 28, 40}},
    {PulseFormGenerator0ClearDownscale,
     "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode",
     {5, 17, 29, 41}},
    {PulseFormGenerator1ClearDownscale,
     "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode",
     {6, 18, 30, 42}},
    {GeneratorsClearQueuePulse, "Device1_Process4_Trigger_TriggerCam<k>_Generators_ClearQueuePulse_Mode",
     {7, 19, 31, 43}},
    {GeneratorsEnableQueue, "Device1_Process4_Trigger_TriggerCam<k>_Generators_EnableQueue_Select", {8, 20, 32, 44}},
    {DownscaleClear, "Device1_Process4_Trigger_TriggerCam<k>_Downscale_Clear_Mode", {9, 21, 33, 45}},
    {GeneratorsClearDownscale, "Device1_Process4_Trigger_TriggerCam<k>_Generators_ClearDownscale_Mode",
     {10, 22, 34, 46}},
    {SynchronizeSlaveMode, "Device1_Process4_Trigger_TriggerCam<k>_Synchronize_SlaveMode_Select",
     {absent, 13, 25, 37}},
    {CamPixelFormat, "Device1_Process<k>_Cam_PixelFormat", {47, 48, 49, 50}},
    {BufferXLength, "Device1_Process<k>_Buffer_XLength", {51, 52, 53, 54}},
    {BufferYLength, "Device1_Process<k>_Buffer_YLength", {55, 56, 57, 58}},
    {BufferXOffset, "Device1_Process<k>_Buffer_XOffset", {59, 60, 61, 62}},
    {BufferYOffset, "Device1_Process<k>_Buffer_YOffset", {63, 64, 65, 66}},
    {BufferFillLevel, "Device1_Process<k>_Buffer_FillLevel", {67, 68, 69, 70}},
    {BufferOverflow, "Device1_Process<k>_Buffer_Overflow", {71, 72, 73, 74}},
    {BayerFilterBayerInit, "Device1_Process<k>_Bayerfilter_BayerInit", {75, 77, 79, 81}},
    {WhiteBalanceBayerInit, "Device1_Process<k>_White_BayerInit", {76, 78, 80, 82}},
    {WhiteBalanceBlueCoefficient, "Device1_Process<k>_White_BlueCoefficient", {83, 84, 85, 86}},
    {WhiteBalanceGreenCoefficient, "Device1_Process<k>_White_GreenCoefficient", {87, 88, 89, 90}},
    {WhiteBalanceRedCoefficient, "Device1_Process<k>_White_RedCoefficient", {91, 92, 93, 94}},
    {GeneratorMinimumPeriod, "Device1_Process4_Trigger_TriggerCam<k>_Generators_Generator_MinimumPeriod_Number",
     {95, 96, 97, 98}},
    {ReadQueueStatus, "Device1_Process4_Trigger_Monitoring_ReadQueueStatus_Status", {99, 99, 99, 99}},
    {ClearOverride, "Device1_Process4_Trigger_Monitoring_ClearOverrideCam<k>_Mode", {100, 101, 102, 103}},
    {TriggerInputDebounce, "Device1_Process4_Trigger_TriggerInput_Debounce8_Prescale_Period", {104, 104, 104, 104}},
    {TriggerInputStatus, "Device1_Process4_Trigger_TriggerInput_InputStatus_Status", {105, 105, 105, 105}},
    {InputSelect, "Device1_Process4_Trigger_TriggerCam<k>_InputSelect_Select_Select", {106, 107, 108, 109}},
    {InputPolarity, "Device1_Process4_Trigger_TriggerCam<k>_InputSelect_Polarity_Invert", {110, 111, 112, 113}},
    {InputDownscale, "Device1_Process4_Trigger_TriggerCam<k>_Downscale_Downscale_Downscale", {114, 115, 116, 117}},
    {InputDownscalePhase, "Device1_Process4_Trigger_TriggerCam<k>_Downscale_Downscale_SelectedPulse",
     {118, 119, 120, 121}},
    {InputBypassSelect, "Device1_Process4_Trigger_TriggerCam<k>_InputSelect_BypassSelect_Select",
     {122, 123, 124, 125}},
    {SoftwareTrigger, "Device1_Process4_Trigger_TriggerCam<k>_TriggerMode_SoftwareTrigger_Mode",
     {126, 127, 128, 129}},
    {GeneratorMaximumReached, "Device1_Process4_Trigger_TriggerCam<k>_Generators_Generator_MaximumReached_Status",
     {130, 132, 134, 136}},
    {GeneratorQueueValue, "Device1_Process4_Trigger_TriggerCam<k>_Generators_QueueValue_Status",
     {131, 133, 135, 137}},
    {InputStatisticsReadPulses, "Device1_Process4_Trigger_TriggerCam<k>_InputStatistics_ReadPulses_Status",
     {138, 139, 140, 141}},
    {InputStatisticsClearPulses, "Device1_Process4_Trigger_TriggerCam<k>_InputStatistics_ClearPulses_Mode",
     {142, 143, 144, 145}},
    {InputStatisticsReadPeriod, "Device1_Process4_Trigger_TriggerCam<k>_InputStatistics_ReadPeriod_Status",
     {146, 147, 148, 149}},
    {InputStatisticsReadMax, "Device1_Process4_Trigger_TriggerCam<k>_InputStatistics_ReadMax_Status",
     {150, 151, 152, 153}},
    {InputStatisticsReadMin, "Device1_Process4_Trigger_TriggerCam<k>_InputStatistics_ReadMin_Status",
     {154, 155, 156, 157}},
    {InputStatisticsClearMinMax, "Device1_Process4_Trigger_TriggerCam<k>_InputStatistics_ClearMinMax_Value",
     {158, 159, 160, 161}},
    {SequenceDownscale, "Device1_Process4_Trigger_TriggerCam<k>_Generators_Sequence_Downscale", {162, 164, 166, 168}},
    {SequenceSelectedPulse, "Device1_Process4_Trigger_TriggerCam<k>_Generators_Sequence_SelectedPulse",
     {163, 165, 167, 169}},
    {QueueFullValue, "Device1_Process4_Trigger_TriggerCam<k>_Generators_Queue_QueueFullValue_Number",
     {170, 172, 174, 176}},
    {QueueEnabled, "Device1_Process4_Trigger_TriggerCam<k>_Generators_Queue_QueueEnabled_Select",
     {171, 173, 175, 177}},
    {HysteresisOnLevel, "Device1_Process4_Trigger_TriggerCam<k>_Hysteresis_OnLevel_Number", {178, 179, 180, 181}},
    {HysteresisOffLevel, "Device1_Process4_Trigger_TriggerCam<k>_Hysteresis_OffLevel_Number", {182, 183, 184, 185}},
    {PulseFormGenerator0Downscale,
     "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale",
     {186, 187, 188, 189}},
    {PulseFormGenerator0DownscalePhase,
     "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse",
     {190, 191, 192, 193}},
    {PulseFormGenerator0Delay,
     "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator0_Delay_Delay",
     {194, 195, 196, 197}},
    {PulseFormGenerator0Width,
     "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator0_Width_Width",
     {198, 199, 200, 201}},
    {PulseFormGenerator1Downscale,
     "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale",
     {202, 203, 204, 205}},
    {PulseFormGenerator1DownscalePhase,
     "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse",
     {206, 207, 208, 209}},
    {PulseFormGenerator1Delay,
     "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator1_Delay_Delay",
     {210, 211, 212, 213}},
    {PulseFormGenerator1Width,
     "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator1_Width_Width",
     {214, 215, 216, 217}},
    {TriggerCameraSelect, "Device1_Process4_Trigger_TriggerCam<k>_TriggerCamera_SelectTriggerCamera_Select_Select",
     {218, 220, 222, 224}},
    {TriggerCameraPolarity,
     "Device1_Process4_Trigger_TriggerCam<k>_TriggerCamera_SelectTriggerCamera_Polarity_Invert",
     {219, 221, 223, 225}},
    {ActionCommandPendingCount,
     "Device1_Process4_Trigger_TriggerCam<k>_TriggerCamera_ActionCommand_PendingActionCmdCount",
     {226, 227, 228, 229}},
    {TriggerOutputSelect0Polarity, "Device1_Process4_Trigger_TriggerCam<k>_TriggerOutput_Select0_Polarity_Invert",
     {230, 231, 232, 233}},
    {TriggerOutputSelect1Polarity, "Device1_Process4_Trigger_TriggerCam<k>_TriggerOutput_Select1_Polarity_Invert",
     {234, 235, 236, 237}},
    {OutputStatisticsSelect, "Device1_Process4_Trigger_TriggerCam<k>_OutputStatistics_Select_Select",
     {238, 239, 240, 241}},
    {OutputStatisticsReadPulses, "Device1_Process4_Trigger_TriggerCam<k>_OutputStatistics_ReadPulses_Status",
     {242, 243, 244, 245}},
    {OutputStatisticsClearPulses, "Device1_Process4_Trigger_TriggerCam<k>_OutputStatistics_ClearPulses_Mode",
     {246, 247, 248, 249}},
    {MissingFrameClear, "Device1_Process4_Trigger_Monitoring_ClearMissingFrame_Cam<k>_Mode", {250, 251, 252, 253}},
    {OutputEventSelect, "Device1_Process4_Trigger_TriggerCam<k>_OutputEvent_Select_Select", {254, 255, 256, 257}},
};

TEST(TetraPlaneMosaic24Binding, EntriesFollowTheDocumentedBindingOrder) {
  EXPECT_EQ(testing::boundNames(mosaicMap().boundParameters(), 4),
            testing::namesInEntryOrder(documentedParameters, 258));
  EXPECT_EQ(testing::boundNames(mosaicMap().boundBoardRegisters(), 4),
            testing::namesInEntryOrder(testing::documentedBoardRegisters, 32));
}

TEST(TetraPlaneMosaic24Binding, EveryRoleAndCameraFindsItsDocumentedEntry) {
  testing::expectEntriesOfEveryRoleAndCamera(documentedParameters, &DesignRegisterMap::parameterEntry, mosaicMap());
  testing::expectEntriesOfEveryRoleAndCamera(testing::documentedBoardRegisters, &DesignRegisterMap::boardEntry,
                                             mosaicMap());
}

TEST(TetraPlaneMosaic24Binding, EachCameraReachesItsOwnBayerAndWhiteBalanceRegisters) {
  const struct {
    DesignRegisterRole role;
    std::uint32_t camera;
    const char* designName;
  } cases[] = {
      {BayerFilterBayerInit, 2, "Device1_Process2_Bayerfilter_BayerInit"},
      {WhiteBalanceBayerInit, 2, "Device1_Process2_White_BayerInit"},
      {WhiteBalanceBlueCoefficient, 0, "Device1_Process0_White_BlueCoefficient"},
      {WhiteBalanceGreenCoefficient, 3, "Device1_Process3_White_GreenCoefficient"},
      {WhiteBalanceRedCoefficient, 1, "Device1_Process1_White_RedCoefficient"},
  };
  for (const auto& c : cases) {
    const std::uint32_t entry = mosaicMap().parameterEntry(c.role, c.camera);
    ASSERT_NE(entry, DesignRegisterMap::noEntry) << c.designName;
    EXPECT_EQ(nameOf(mosaicMap().boundParameters()[entry]), c.designName);
  }
  for (const DesignRegisterRole role : {LookupTableContent, MedianOff})
    EXPECT_EQ(mosaicMap().parameterEntry(role, 0), DesignRegisterMap::noEntry) << "the design has no lookup table";
}

TEST(TetraPlaneMosaic24Binding, CacheStartsAtTheCameraSimulatorPresetsAndNothingIsBoundYet) {
  const struct {
    DesignRegisterRole role;
    std::uint64_t value;
  } presets[] = {{CamGenEnable, 0},    {CamGenStart, 1},  {CamGenWidth, 2048},  {CamGenLineWidth, 2080},
                 {CamGenHeight, 1024}, {CamGenActive, 3}, {CamGenPassive, 29}, {CamGenRoll, 1}};
  for (const auto& p : presets)
    for (std::uint32_t camera = 0; camera < 4; ++camera)
      EXPECT_EQ(mosaicMap().registerCache.at(mosaicMap().boardEntry(p.role, camera)), p.value);
  for (const std::uint32_t id : mosaicMap().parameterIds) EXPECT_EQ(id, 0u);
  for (const std::uint32_t address : mosaicMap().registerAddresses) EXPECT_EQ(address, 0u);
}

TEST(TetraPlaneMosaic24Binding, BoundNamesAreExactlyTheNamesOfTheAppletsDesign) {
  const sim::DesignParseResult parsed = sim::parseDesignDescription(designText());
  ASSERT_TRUE(parsed.design) << parsed.error;
  EXPECT_EQ(parsed.design->name, "TetraPlaneMosaic24");

  std::set<std::string> bound;
  for (const BoundRegister& r : mosaicMap().boundParameters()) EXPECT_TRUE(bound.insert(nameOf(r)).second) << nameOf(r);
  const std::set<std::string> designed(parsed.design->parameters.begin(), parsed.design->parameters.end());
  EXPECT_EQ(bound, designed);

  std::set<std::string> boundRegisters;
  for (const BoundRegister& r : mosaicMap().boundBoardRegisters()) boundRegisters.insert(nameOf(r));
  std::set<std::string> designedRegisters;
  for (const sim::DesignRegister& r : parsed.design->registers) designedRegisters.insert(r.name);
  EXPECT_EQ(boundRegisters, designedRegisters);
  EXPECT_EQ(boundRegisters.size(), 32u);
}

}  // namespace
}  // namespace velq::TetraPlaneMosaic24
