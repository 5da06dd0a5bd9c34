// TetraPlaneColor24's binding list: the documented entry of every design name and of every role and
// camera, three median boxes per camera, and agreement with the design the applet carries.
#include <gtest/gtest.h>

#include <vector>

#include "applets/TetraPlaneColor24/TetraPlaneColor24.h"
#include "tests/applets/common/DesignAgreement.h"
#include "tests/applets/common/AreaScanRegisterList.h"

namespace velq::TetraPlaneColor24 {
namespace {

using enum DesignRegisterRole;
using testing::DocumentedRegister;

const DesignRegisterMap& colour24Map() {
  static const DesignRegisterMap map{designRegisterTable};
  return map;
}

// The shared lines, each camera's red, green and blue median boxes from 75 on, then the trigger unit.
std::vector<DocumentedRegister> documentedParameters() {
  return testing::areaScanRegisters::documentedWith(
      {{MedianBoxRedOff, "Device1_Process<k>_MedianBoxR_MedianOff_Value", {75, 78, 81, 84}},
       {MedianBoxGreenOff, "Device1_Process<k>_MedianBoxG_MedianOff_Value", {76, 79, 82, 85}},
       {MedianBoxBlueOff, "Device1_Process<k>_MedianBoxB_MedianOff_Value", {77, 80, 83, 86}}},
      12);
}

TEST(TetraPlaneColor24Binding, EveryDesignParameterAndBoardRegisterHasItsDocumentedEntry) {
  testing::expectDocumentedBinding(colour24Map(), documentedParameters(), 250);
  const auto names = testing::boundNames(colour24Map().boundParameters(), 4);
  ASSERT_EQ(names.size(), 250u);
  EXPECT_EQ(names[13], "Device1_Process4_Trigger_TriggerCam1_Synchronize_SlaveMode_Select");
  EXPECT_EQ(names[46], "Device1_Process4_Trigger_TriggerCam3_Generators_ClearDownscale_Mode");
  EXPECT_EQ(names[87], "Device1_Process4_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number");
}

TEST(TetraPlaneColor24Binding, HasNeitherASingleMedianRegisterNorALookupTable) {
  for (const DesignRegisterRole role : {MedianOff, LookupTableContent})
    for (std::uint32_t camera = 0; camera < 4; ++camera)
      EXPECT_EQ(colour24Map().parameterEntry(role, camera), DesignRegisterMap::noEntry) << camera;
}

TEST(TetraPlaneColor24Binding, BoundNamesAreExactlyTheNamesOfTheAppletsDesign) {
  testing::expectBindsExactlyTheDesign(colour24Map(), TETRA_PLANE_COLOR24_DESIGN_FILE, "TetraPlaneColor24");
}

TEST(TetraPlaneColor24Object, StartsUnboundWithTheSizesOfItsDesign) {
  const FgGxWrapperImpl applet;
  const DesignRegisterMap& map = applet.designRegisterMap();
  EXPECT_EQ(map.parameterIds, std::vector<std::uint32_t>(250, 0));
  EXPECT_EQ(map.registerAddresses, std::vector<std::uint32_t>(32, 0));
  for (std::int32_t port = 0; port < 4; ++port) {
    EXPECT_EQ(applet.cameraBlock(port).format, 2u) << "FG_COL24";
    EXPECT_EQ(applet.cameraBlock(port).gbeCamType, 0u) << "RGB8_PACKED";
  }
}

}  // namespace
}  // namespace velq::TetraPlaneColor24
