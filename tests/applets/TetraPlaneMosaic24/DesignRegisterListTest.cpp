// TetraPlaneMosaic24's binding list: the documented position of each design name, the Bayer and
// white-balance roles of each camera, and agreement with the design that the applet carries.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "applets/TetraPlaneMosaic24/DesignRegisterList.h"
#include "applets/common/DesignRegisterMap.h"
#include "applets/common/DesignRegisterName.h"
#include "sim/design/DesignImage.h"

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

struct Position {
  std::size_t entry;
  const char* designName;
};

TEST(TetraPlaneMosaic24Binding, HoldsTwoHundredFiftyEightParametersAndThirtyTwoBoardRegisters) {
  EXPECT_EQ(mosaicMap().parameterIds.size(), 258u);
  EXPECT_EQ(mosaicMap().registerAddresses.size(), 32u);
  EXPECT_EQ(mosaicMap().registerCache.size(), 32u);
}

// Positions from the documented binding table: the trigger blocks open the list, camera 0's with
// eleven registers and the others' with twelve; the Bayer registers follow the buffer overflow.
TEST(TetraPlaneMosaic24Binding, EntriesStandAtTheirDocumentedPositions) {
  const Position parameters[] = {
      {0, "Device1_Process4_Trigger_TriggerCam0_TriggerOutput_Select0_Select_Select"},
      {2, "Device1_Process4_Trigger_TriggerCam0_TriggerMode_SelectExternal_Select"},
      {10, "Device1_Process4_Trigger_TriggerCam0_Generators_ClearDownscale_Mode"},
      {13, "Device1_Process4_Trigger_TriggerCam1_Synchronize_SlaveMode_Select"},
      {38, "Device1_Process4_Trigger_TriggerCam3_TriggerMode_SelectExternal_Select"},
      {46, "Device1_Process4_Trigger_TriggerCam3_Generators_ClearDownscale_Mode"},
      {47, "Device1_Process0_Cam_PixelFormat"},
      {74, "Device1_Process3_Buffer_Overflow"},
      {75, "Device1_Process0_Bayerfilter_BayerInit"},
      {76, "Device1_Process0_White_BayerInit"},
      {81, "Device1_Process3_Bayerfilter_BayerInit"},
      {82, "Device1_Process3_White_BayerInit"},
      {83, "Device1_Process0_White_BlueCoefficient"},
      {88, "Device1_Process1_White_GreenCoefficient"},
      {94, "Device1_Process3_White_RedCoefficient"},
      {95, "Device1_Process4_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number"},
      {99, "Device1_Process4_Trigger_Monitoring_ReadQueueStatus_Status"},
      {104, "Device1_Process4_Trigger_TriggerInput_Debounce8_Prescale_Period"},
      {105, "Device1_Process4_Trigger_TriggerInput_InputStatus_Status"},
      {131, "Device1_Process4_Trigger_TriggerCam0_Generators_QueueValue_Status"},
      {177, "Device1_Process4_Trigger_TriggerCam3_Generators_Queue_QueueEnabled_Select"},
      {219, "Device1_Process4_Trigger_TriggerCam0_TriggerCamera_SelectTriggerCamera_Polarity_Invert"},
      {257, "Device1_Process4_Trigger_TriggerCam3_OutputEvent_Select_Select"},
  };
  for (const Position& p : parameters) EXPECT_EQ(nameOf(mosaicMap().boundParameters().at(p.entry)), p.designName);

  const Position registers[] = {{0, "CamGenEnable0"},     {7, "CamGenStart3"},    {8, "CamGenWidth0"},
                                {9, "CamGenLineWidth0"},  {15, "CamGenLineWidth3"}, {16, "CamGenHeight0"},
                                {21, "CamGenPassive0"},   {27, "CamGenPassive3"},  {31, "CamGenRoll3"}};
  for (const Position& p : registers)
    EXPECT_EQ(nameOf(mosaicMap().boundBoardRegisters().at(p.entry)), p.designName);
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
