// The line-scan binding list against its documented positions (48 design parameters, then 32
// simulator registers), its agreement with each applet's design, and the applet objects as their
// constructors leave them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "TetraScanColor24Applet.h"
#include "TetraScanMono16Applet.h"
#include "TetraScanMono8Applet.h"
#include "applets/linescan/LineScanRegisters.h"
#include "tests/applets/common/DesignAgreement.h"
#include "tests/applets/common/DocumentedRegisterList.h"

namespace velq::lineScan {
namespace {

using enum DesignRegisterRole;
using testing::DocumentedRegister;

// Slots 1 to 48 of the documented table, entry = slot - 1.
constexpr std::array<DocumentedRegister, 12> documentedParameters{{
    {CamPixelFormat, "Device1_Process<k>_Cam_PixelFormat", {0, 1, 2, 3}},
    {BufferXLength, "Device1_Process<k>_Buffer_XLength", {4, 5, 6, 7}},
    {BufferYLength, "Device1_Process<k>_Buffer_YLength", {8, 10, 12, 14}},
    {SplitImageHeight, "Device1_Process<k>_Split_ImageHeight", {9, 11, 13, 15}},
    {BufferXOffset, "Device1_Process<k>_Buffer_XOffset", {16, 17, 18, 19}},
    {BufferYOffset, "Device1_Process<k>_Buffer_YOffset", {20, 21, 22, 23}},
    {BufferFillLevel, "Device1_Process<k>_Buffer_FillLevel", {24, 25, 26, 27}},
    {BufferOverflow, "Device1_Process<k>_Buffer_Overflow", {28, 29, 30, 31}},
    {StatusIn0, "Device1_Process<k>_StatusIn0_Status", {32, 34, 36, 38}},
    {StatusIn1, "Device1_Process<k>_StatusIn1_Status", {33, 35, 37, 39}},
    {StatusOut0, "Device1_Process<k>_StatusOut0_Mode", {40, 42, 44, 46}},
    {StatusOut1, "Device1_Process<k>_StatusOut1_Mode", {41, 43, 45, 47}},
}};

// Holds the line-scan register map to three things: the documented positions, the names in each
// applet's design file, and the state of a newly constructed applet. The first three tests build
// their own map from designRegisterTable and share nothing that changes. The last one reads the
// map inside each applet object through expectConstructorState, before anything is bound, so it
// needs no board.
TEST(LineScanBinding, EveryDesignParameterAndSimulatorRegisterHasItsDocumentedEntry) {
  const DesignRegisterMap map{designRegisterTable};
  // 48 is the 12 rows times four cameras. Some rows interleave: camera 2 has BufferYLength at 12
  // and SplitImageHeight at 13, so swapping two such registers in the table shows up here.
  testing::expectDocumentedBinding(map, documentedParameters, 48);
}

TEST(LineScanBinding, HasNoTriggerUnitMedianOrLookupTable) {
  const DesignRegisterMap map{designRegisterTable};
  // Position 0 belongs to camera 0's CamPixelFormat, so a missing role needs the separate answer
  // noEntry, and it must give it for all four cameras.
  for (const DesignRegisterRole role : {TriggerOutputSelect0, ReadQueueStatus, TriggerInputStatus, MedianOff,
                                        LookupTableContent})
    for (std::uint32_t camera = 0; camera < 4; ++camera)
      EXPECT_EQ(map.parameterEntry(role, camera), DesignRegisterMap::noEntry) << static_cast<int>(role);
}

TEST(LineScanBinding, BoundNamesAreExactlyTheNamesOfEachAppletsDesign) {
  // One table serves all three applets, so a change made for one of them has to agree with the
  // other two design files as well.
  const DesignRegisterMap map{designRegisterTable};
  testing::expectBindsExactlyTheDesign(map, TETRA_SCAN_MONO16_DESIGN_FILE, "TetraScanMono16");
  testing::expectBindsExactlyTheDesign(map, TETRA_SCAN_MONO8_DESIGN_FILE, "TetraScanMono8");
  testing::expectBindsExactlyTheDesign(map, TETRA_SCAN_COLOR24_DESIGN_FILE, "TetraScanColor24");
}

// Enable 0, start 1, width 2048, line width 2080, height 1024, active 3, passive 29, roll 1, in
// the binding order of the simulator registers.
template <class Applet>
void expectConstructorState(std::uint32_t format) {
  const Applet applet;
  const DesignRegisterMap& map = applet.designRegisterMap();
  // Ids and addresses are all 0 until binding fills them, one id for each of the 48 design
  // parameters and one address for each of the 32 simulator registers.
  EXPECT_EQ(map.parameterIds, std::vector<std::uint32_t>(48, 0));
  EXPECT_EQ(map.registerAddresses, std::vector<std::uint32_t>(32, 0));
  // Four enables and four starts come first, then width and line width alternate by camera (2048,
  // 2080), four heights, active and passive alternate (3, 29), and four rolls: 4 + 4 + 8 + 4 + 8 +
  // 4 = 32.
  const std::vector<std::uint64_t> cache{0,    0,    0,    0,    1,    1,    1,    1,    2048, 2080, 2048,
                                         2080, 2048, 2080, 2048, 2080, 1024, 1024, 1024, 1024, 3,    29,
                                         3,    29,   3,    29,   3,    29,   1,    1,    1,    1};
  EXPECT_EQ(map.registerCache, cache);
  // The camera blocks are compared port by port, because the format is the one value here that
  // differs between applets; the rest is the same for all three.
  for (std::int32_t port = 0; port < 4; ++port) {
    const CameraParameterBlock& block = applet.cameraBlock(port);
    EXPECT_EQ(block.format, format) << port;
    EXPECT_EQ(block.digIoOutput, 0u) << port;
    EXPECT_EQ(block.timeout, 1000000u) << port;
    EXPECT_EQ(block.genAccuracy, 25u) << port;
  }
}

TEST(LineScanObject, StartsUnboundWithThePresetCacheAndEachAppletsFormat) {
  // The argument is the FG_FORMAT number the constructor leaves on each port, and it does not
  // follow the order of the applets: 1, 3, then 2.
  expectConstructorState<TetraScanMono16::FgGxWrapperImpl>(1);
  expectConstructorState<TetraScanMono8::FgGxWrapperImpl>(3);
  expectConstructorState<TetraScanColor24::FgGxWrapperImpl>(2);
}

}  // namespace
}  // namespace velq::lineScan
