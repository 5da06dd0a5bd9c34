// TetraPlaneMosaic24's binding list: the documented entry of every design name and of every role
// and camera, and agreement with the design that the applet carries.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "applets/TetraPlaneMosaic24/TetraPlaneMosaic24.h"
#include "applets/common/design/DesignRegisterMap.h"
#include "applets/common/design/DesignRegisterName.h"
#include "sim/design/DesignImage.h"
#include "tests/applets/common/AreaScanRegisterList.h"

namespace velq::TetraPlaneMosaic24 {
namespace {

using enum DesignRegisterRole;

// Builds the applet's register map from its table and compares it with entry numbers typed by
// hand, with single picked cases and with the design description read from a file. A lookup leads
// from a role and a camera to an entry number, from there to a bound row, and from the row to a
// design name. The map is made on first use and then shared by all tests, which only read it. The
// test of the starting cache depends on that: a test that bound ids or wrote registers would spoil
// it for the others.
const DesignRegisterMap& mosaicMap() {
  static const DesignRegisterMap map{designRegisterTable};
  return map;
}

// A row serves several cameras, so the name needs the camera bound to it; 4 is the applet's camera
// count.
std::string nameOf(const BoundRegister& bound) { return designRegisterName(*bound.row, bound.camera, 4); }

std::string designText() {
  // The build supplies the path. A file that cannot be opened gives an empty text instead of an
  // error at this point.
  std::ifstream file(TETRA_PLANE_MOSAIC24_DESIGN_FILE);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The shared lines with each camera's Bayer filter and white-balance registers from 75 on.
const std::vector<testing::DocumentedRegister>& documentedParameters() {
  // The four numbers of a line are the entries of cameras 0 to 3. The two patterns alternate by
  // camera, filter at 75 + 2k and white balance at 76 + 2k, so camera 2 has 79 and 80. The gains
  // are grouped by colour: blue 83 + k, green 87 + k, red 91 + k. The closing 20 is 5 registers
  // times 4 cameras, entries 75 to 94.
  static const std::vector<testing::DocumentedRegister> list = testing::areaScanRegisters::documentedWith(
      {{BayerFilterBayerInit, "Device1_Process<k>_Bayerfilter_BayerInit", {75, 77, 79, 81}},
       {WhiteBalanceBayerInit, "Device1_Process<k>_White_BayerInit", {76, 78, 80, 82}},
       {WhiteBalanceBlueCoefficient, "Device1_Process<k>_White_BlueCoefficient", {83, 84, 85, 86}},
       {WhiteBalanceGreenCoefficient, "Device1_Process<k>_White_GreenCoefficient", {87, 88, 89, 90}},
       {WhiteBalanceRedCoefficient, "Device1_Process<k>_White_RedCoefficient", {91, 92, 93, 94}}},
      20);
  return list;
}

TEST(TetraPlaneMosaic24Binding, EntriesFollowTheDocumentedBindingOrder) {
  // Compares whole lists, so a name at the wrong entry fails even though the set of names is
  // right. Parameters and board registers are numbered separately, 258 and 32 entries.
  EXPECT_EQ(testing::boundNames(mosaicMap().boundParameters(), 4),
            testing::namesInEntryOrder(documentedParameters(), 258));
  EXPECT_EQ(testing::boundNames(mosaicMap().boundBoardRegisters(), 4),
            testing::namesInEntryOrder(testing::documentedBoardRegisters, 32));
}

TEST(TetraPlaneMosaic24Binding, EveryRoleAndCameraFindsItsDocumentedEntry) {
  // The member pointer selects which lookup the shared helper calls, as parameters and board
  // registers each have their own.
  testing::expectEntriesOfEveryRoleAndCamera(documentedParameters(), &DesignRegisterMap::parameterEntry, mosaicMap());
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
    // noEntry is no valid index, so the test must stop before the list is read with it.
    ASSERT_NE(entry, DesignRegisterMap::noEntry) << c.designName;
    EXPECT_EQ(nameOf(mosaicMap().boundParameters()[entry]), c.designName);
  }
  // Roles that other code knows but this applet's table lacks must give noEntry, not the entry of
  // some other register.
  for (const DesignRegisterRole role : {LookupTableContent, MedianOff})
    EXPECT_EQ(mosaicMap().parameterEntry(role, 0), DesignRegisterMap::noEntry) << "the design has no lookup table";
}

TEST(TetraPlaneMosaic24Binding, CacheStartsAtTheCameraSimulatorPresetsAndNothingIsBoundYet) {
  // The map starts with these values in its cache before anything is written to a board. They are
  // the same for all four cameras.
  const struct {
    DesignRegisterRole role;
    std::uint64_t value;
  } presets[] = {{CamGenEnable, 0},    {CamGenStart, 1},  {CamGenWidth, 2048},  {CamGenLineWidth, 2080},
                 {CamGenHeight, 1024}, {CamGenActive, 3}, {CamGenPassive, 29}, {CamGenRoll, 1}};
  for (const auto& p : presets)
    for (std::uint32_t camera = 0; camera < 4; ++camera)
      EXPECT_EQ(mosaicMap().registerCache.at(mosaicMap().boardEntry(p.role, camera)), p.value);
  // An id or address of 0 means that the name has not been looked up in a loaded design yet.
  for (const std::uint32_t id : mosaicMap().parameterIds) EXPECT_EQ(id, 0u);
  for (const std::uint32_t address : mosaicMap().registerAddresses) EXPECT_EQ(address, 0u);
}

TEST(TetraPlaneMosaic24Binding, BoundNamesAreExactlyTheNamesOfTheAppletsDesign) {
  const sim::DesignParseResult parsed = sim::parseDesignDescription(designText());
  // Fatal, because the design is dereferenced from here on. The parser's message is printed with
  // the failure.
  ASSERT_TRUE(parsed.design) << parsed.error;
  EXPECT_EQ(parsed.design->name, "TetraPlaneMosaic24");

  std::set<std::string> bound;
  // insert reports false for a name that is already there, so two entries bound to the same design
  // parameter are caught here; the set comparison below would hide them.
  for (const BoundRegister& r : mosaicMap().boundParameters()) EXPECT_TRUE(bound.insert(nameOf(r)).second) << nameOf(r);
  const std::set<std::string> designed(parsed.design->parameters.begin(), parsed.design->parameters.end());
  // Equality works both ways: a bound name missing from the design fails, and so does a design
  // parameter that nothing binds. Order plays no part here.
  EXPECT_EQ(bound, designed);

  std::set<std::string> boundRegisters;
  for (const BoundRegister& r : mosaicMap().boundBoardRegisters()) boundRegisters.insert(nameOf(r));
  std::set<std::string> designedRegisters;
  for (const sim::DesignRegister& r : parsed.design->registers) designedRegisters.insert(r.name);
  EXPECT_EQ(boundRegisters, designedRegisters);
  // The inserts above do not check for duplicates. With 32 bound entries, 32 distinct names show
  // that none of them coincide.
  EXPECT_EQ(boundRegisters.size(), 32u);
}

}  // namespace
}  // namespace velq::TetraPlaneMosaic24
