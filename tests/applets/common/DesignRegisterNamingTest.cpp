// TetraPlaneMono8's binding list: the design names of roles and cameras, which cameras have a
// register, the binding order, and agreement with the design that the applet carries.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "applets/TetraPlaneMono8/TetraPlaneMono8.h"
#include "applets/common/design/DesignRegisterMap.h"
#include "applets/common/design/DesignRegisterName.h"
#include "sim/design/DesignImage.h"
#include "tests/applets/common/DesignRegisterTesting.h"

namespace velq {
namespace {

using enum DesignRegisterRole;

// Built once on first use and shared by the tests below. It is const and never bound, so its ids
// and addresses stay 0 and its cache keeps the presets whatever order the tests run in.
const DesignRegisterMap& mono8Map() {
  static const DesignRegisterMap map{TetraPlaneMono8::designRegisterTable};
  return map;
}

// The 4 is the process of TetraPlaneMono8's trigger unit. It reaches the name only for rows that
// belong to that unit; camera rows use the camera's number as the process.
std::string nameOf(const BoundRegister& bound) { return designRegisterName(*bound.row, bound.camera, 4); }

// An entry is a position in boundParameters, so the name comes from the row and camera stored
// there. A register that does not exist gives an empty string, which lets tests compare absence
// like any other name.
std::string parameterName(DesignRegisterRole role, std::uint32_t camera) {
  const std::uint32_t entry = mono8Map().parameterEntry(role, camera);
  return entry == DesignRegisterMap::noEntry ? "" : nameOf(mono8Map().boundParameters()[entry]);
}

// Board entries are numbered separately from parameter entries, so an entry from boardEntry must
// only index the board list.
std::string boardRegisterName(DesignRegisterRole role, std::uint32_t camera) {
  const std::uint32_t entry = mono8Map().boardEntry(role, camera);
  return entry == DesignRegisterMap::noEntry ? "" : nameOf(mono8Map().boundBoardRegisters()[entry]);
}

struct NamedRegister {
  DesignRegisterRole role;
  std::uint32_t camera;
  const char* designName;
};

// The cases cover three ways of placing the camera. CamPixelFormat for camera 2 puts it in the
// process, Device1_Process2. TriggerOutputSelect0 for camera 2 stays in process 4 and puts it in
// the path, TriggerCam2. ReadQueueStatus for camera 2 is shared, so its name does not mention the
// camera at all.
TEST(DesignRegisterNaming, RoleAndCameraGiveTheDocumentedDesignName) {
  const NamedRegister cases[] = {
      {CamPixelFormat, 2, "Device1_Process2_Cam_PixelFormat"},
      {BufferXLength, 3, "Device1_Process3_Buffer_XLength"},
      {LookupTableContent, 0, "Device1_Process0_LookupTable_LookupTable_LUTcontent"},
      {TriggerOutputSelect0, 2, "Device1_Process4_Trigger_TriggerCam2_TriggerOutput_Select0_Select_Select"},
      {ClearOverride, 1, "Device1_Process4_Trigger_Monitoring_ClearOverrideCam1_Mode"},
      {MissingFrameResetMissing, 3, "Device1_Process4_Trigger_Monitoring_CheckForMissingFrame_Cam3_ResetMissing_Mode"},
      {ReadQueueStatus, 2, "Device1_Process4_Trigger_Monitoring_ReadQueueStatus_Status"},
      {TriggerInputDebounce, 3, "Device1_Process4_Trigger_TriggerInput_Debounce8_Prescale_Period"},
  };
  for (const NamedRegister& c : cases) EXPECT_EQ(parameterName(c.role, c.camera), c.designName);
}

// Board names have no device or process prefix, only the camera's number at the end. Each role is
// known to just one of the two lookups, so asking the wrong one yields no entry.
TEST(DesignRegisterNaming, BoardRegistersCarryBareNamesWithTheCamera) {
  EXPECT_EQ(boardRegisterName(CamGenLineWidth, 0), "CamGenLineWidth0");
  EXPECT_EQ(boardRegisterName(CamGenRoll, 3), "CamGenRoll3");
  EXPECT_EQ(boardRegisterName(CamGenEnable, 1), "CamGenEnable1");
  EXPECT_EQ(parameterName(CamGenRoll, 3), "") << "a board register has no design-parameter entry";
  EXPECT_EQ(boardRegisterName(CamPixelFormat, 0), "") << "a design parameter has no board entry";
}

// The row is built by hand because the shared map only covers a trigger unit in process 4.
TEST(DesignRegisterNaming, TriggerUnitProcessIsTheTablesOwn) {
  // The two-camera applets keep their trigger unit in process 2.
  const DesignRegisterRow row{TriggerOutputSelect0, "Trigger_TriggerCam#_TriggerOutput_Select0_Select_Select",
                              cameraRange(0, 1), RegisterKind::TriggerUnit};
  // The # becomes camera 1 and the last argument becomes the process, so the two numbers must not
  // be swapped: Process2 with TriggerCam1.
  EXPECT_EQ(designRegisterName(row, 1, 2), "Device1_Process2_Trigger_TriggerCam1_TriggerOutput_Select0_Select_Select");
}

TEST(DesignRegisterCameras, SlaveModeExistsForCamerasOneToThreeOnly) {
  EXPECT_EQ(mono8Map().parameterEntry(SynchronizeSlaveMode, 0), DesignRegisterMap::noEntry);
  for (std::uint32_t camera = 1; camera < 4; ++camera)
    EXPECT_EQ(parameterName(SynchronizeSlaveMode, camera),
              "Device1_Process4_Trigger_TriggerCam" + std::to_string(camera) + "_Synchronize_SlaveMode_Select");
}

// Whichever camera is asked for, a shared role leads to the same slot, and so to the same stored
// id.
TEST(DesignRegisterCameras, SharedRolesHaveOneEntryForEveryCamera) {
  for (DesignRegisterRole role : {TriggerInputDebounce, ReadQueueStatus, TriggerInputStatus}) {
    const std::uint32_t entry = mono8Map().parameterEntry(role, 0);
    // Without this check, a role missing from the map would pass, since noEntry equals noEntry for
    // every camera.
    ASSERT_NE(entry, DesignRegisterMap::noEntry);
    for (std::uint32_t camera = 1; camera < 4; ++camera) EXPECT_EQ(mono8Map().parameterEntry(role, camera), entry);
  }
}

// Cameras run from 0 to 3, so 4 is the first one outside. A shared role refuses it too, although
// it answers alike for all four valid cameras.
TEST(DesignRegisterCameras, CameraBeyondTheBoardHasNoEntry) {
  EXPECT_EQ(mono8Map().parameterEntry(CamPixelFormat, 4), DesignRegisterMap::noEntry);
  EXPECT_EQ(mono8Map().parameterEntry(TriggerInputDebounce, 4), DesignRegisterMap::noEntry);
  EXPECT_EQ(mono8Map().boardEntry(CamGenRoll, 4), DesignRegisterMap::noEntry);
}

// Eight camera simulator roles for four cameras make the 32 board registers. The cache has one
// value for each address, at the same entry.
TEST(DesignRegisterMapLayout, HoldsTwoHundredFortySixParametersAndThirtyTwoBoardRegisters) {
  EXPECT_EQ(mono8Map().parameterIds.size(), 246U);
  EXPECT_EQ(mono8Map().registerAddresses.size(), 32U);
  EXPECT_EQ(mono8Map().registerCache.size(), 32U);
}

// Whole lists are compared, so a moved, missing or extra row fails. The order is not simply role
// by role: CamGenWidth and CamGenLineWidth alternate by camera, at entries 8 and 9 for camera 0,
// then 10 and 11 for camera 1.
TEST(DesignRegisterMapLayout, EntriesFollowTheDocumentedBindingOrder) {
  EXPECT_EQ(testing::boundNames(mono8Map().boundParameters(), 4),
            testing::namesInEntryOrder(testing::tetraPlaneMono8DesignParameters(), 246));
  EXPECT_EQ(testing::boundNames(mono8Map().boundBoardRegisters(), 4),
            testing::namesInEntryOrder(testing::documentedBoardRegisters, 32));
}

// This checks the way from role and camera to entry, where the order test goes from entry to name.
// It also covers cameras for which the list says a register is absent.
TEST(DesignRegisterMapLayout, EveryRoleAndCameraFindsItsDocumentedEntry) {
  testing::expectEntriesOfEveryRoleAndCamera(testing::tetraPlaneMono8DesignParameters(),
                                             &DesignRegisterMap::parameterEntry, mono8Map());
  testing::expectEntriesOfEveryRoleAndCamera(testing::documentedBoardRegisters, &DesignRegisterMap::boardEntry,
                                             mono8Map());
}

// The presets are there as soon as the map is constructed, before any binding, and each role has
// one value for all four cameras.
TEST(DesignRegisterMapLayout, CacheStartsAtTheCameraSimulatorPresets) {
  struct Preset {
    DesignRegisterRole role;
    std::uint64_t value;
  };
  const Preset presets[] = {{CamGenEnable, 0},    {CamGenStart, 1},  {CamGenWidth, 2048},  {CamGenLineWidth, 2080},
                            {CamGenHeight, 1024}, {CamGenActive, 3}, {CamGenPassive, 29}, {CamGenRoll, 1}};
  for (const Preset& p : presets)
    for (std::uint32_t camera = 0; camera < 4; ++camera)
      EXPECT_EQ(mono8Map().registerCache.at(mono8Map().boardEntry(p.role, camera)), p.value);
  // Zero marks a slot that has not been bound yet.
  for (std::uint32_t id : mono8Map().parameterIds) EXPECT_EQ(id, 0U);
  for (std::uint32_t address : mono8Map().registerAddresses) EXPECT_EQ(address, 0U);
}

TEST(DesignRegisterConsistency, BoundNamesAreExactlyTheNamesOfTheAppletsDesign) {
  const sim::DesignParseResult parsed = sim::parseDesignDescription(testing::tetraPlaneMono8DesignText());
  // The parsed design is dereferenced below, so a description that fails to parse must end the
  // test here.
  ASSERT_TRUE(parsed.design) << parsed.error;

  std::set<std::string> bound;
  // A set would silently swallow a repeated name, so the result of each insertion is checked and
  // the repeated name reported.
  for (const BoundRegister& r : mono8Map().boundParameters()) EXPECT_TRUE(bound.insert(nameOf(r)).second) << nameOf(r);
  const std::set<std::string> designed(parsed.design->parameters.begin(), parsed.design->parameters.end());
  // Equality works in both directions: a name found only in the binding list fails, and so does
  // one found only in the design. Order plays no part.
  EXPECT_EQ(bound, designed);

  std::set<std::string> boundRegisters;
  for (const BoundRegister& r : mono8Map().boundBoardRegisters()) boundRegisters.insert(nameOf(r));
  std::set<std::string> designedRegisters;
  for (const sim::DesignRegister& r : parsed.design->registers) designedRegisters.insert(r.name);
  EXPECT_EQ(boundRegisters, designedRegisters);
  // Insertions above were not checked for repeats; a repeated name among the 32 bound registers
  // would leave fewer than 32 here.
  EXPECT_EQ(boundRegisters.size(), 32U);
}

}  // namespace
}  // namespace velq
