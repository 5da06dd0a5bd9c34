// TetraPlaneMono16's binding list: the documented entry of every design name and of every role and
// camera, one median register per camera, and agreement with the design the applet carries.
#include <gtest/gtest.h>

#include <vector>

#include "applets/TetraPlaneMono16/TetraPlaneMono16.h"
#include "tests/applets/common/DesignAgreement.h"
#include "tests/applets/common/AreaScanRegisterList.h"

namespace velq::TetraPlaneMono16 {
namespace {

using enum DesignRegisterRole;
using testing::DocumentedRegister;

// Compares the applet's register table with a documented list, with the names in the design file
// and with a newly built applet object. The map is built from the table on the first call and then
// shared, as a constant, by the binding tests; the object test looks at the applet's own map
// instead. The list puts one median entry per camera into the shared lines, which fixes the
// positions of the names after it.
const DesignRegisterMap& mono16Map() {
  static const DesignRegisterMap map{designRegisterTable};
  return map;
}

// The shared lines with the four median registers at 75 to 78.
std::vector<DocumentedRegister> documentedParameters() {
  return testing::areaScanRegisters::documentedWith({{MedianOff, "Device1_Process<k>_MedianOff_Value", {75, 76, 77, 78}}},
                                                    4);
}

TEST(TetraPlaneMono16Binding, EveryDesignParameterAndBoardRegisterHasItsDocumentedEntry) {
  testing::expectDocumentedBinding(mono16Map(), documentedParameters(), 242);
  const auto names = testing::boundNames(mono16Map().boundParameters(), 4);
  // Stops the test on a wrong size, since the indexing below is unchecked and reaches 241, the
  // last of 242.
  ASSERT_EQ(names.size(), 242u);
  // The first entry after the medians: 75 plus four registers is 79.
  EXPECT_EQ(names[79], "Device1_Process4_Trigger_TriggerCam0_Generators_Generator_MinimumPeriod_Number");
  EXPECT_EQ(names[83], "Device1_Process4_Trigger_Monitoring_ReadQueueStatus_Status");
  EXPECT_EQ(names[241], "Device1_Process4_Trigger_TriggerCam3_OutputEvent_Select_Select");
}

TEST(TetraPlaneMono16Binding, HasNeitherColourMedianBoxesNorALookupTable) {
  // The table must leave these roles unbound for all four cameras, and the lookup then answers
  // noEntry.
  for (const DesignRegisterRole role : {MedianBoxRedOff, MedianBoxGreenOff, MedianBoxBlueOff, LookupTableContent})
    for (std::uint32_t camera = 0; camera < 4; ++camera)
      EXPECT_EQ(mono16Map().parameterEntry(role, camera), DesignRegisterMap::noEntry) << camera;
}

TEST(TetraPlaneMono16Binding, BoundNamesAreExactlyTheNamesOfTheAppletsDesign) {
  testing::expectBindsExactlyTheDesign(mono16Map(), TETRA_PLANE_MONO16_DESIGN_FILE, "TetraPlaneMono16");
}

TEST(TetraPlaneMono16Object, StartsUnboundWithTheSizesOfItsDesign) {
  const FgGxWrapperImpl applet;
  const DesignRegisterMap& map = applet.designRegisterMap();
  // Before binding, the map already has its full size, 242 ids and 32 addresses, with every
  // element still 0.
  EXPECT_EQ(map.parameterIds, std::vector<std::uint32_t>(242, 0));
  EXPECT_EQ(map.registerAddresses, std::vector<std::uint32_t>(32, 0));
  for (std::int32_t port = 0; port < 4; ++port) EXPECT_EQ(applet.cameraBlock(port).format, 1u) << "FG_GRAY16";
}

}  // namespace
}  // namespace velq::TetraPlaneMono16
