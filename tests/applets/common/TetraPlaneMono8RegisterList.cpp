// TetraPlaneMono8's design parameters in binding order, typed from its documents: process k's lookup
// table before camera k's trigger block, the median registers after the buffer overflows, then the
// trigger unit the area-scan applets share, from position 83 on.
#include "tests/applets/common/DesignRegisterTesting.h"

#include <array>

#include "tests/applets/common/AreaScanRegisterList.h"

namespace velq::testing {
namespace {

using enum DesignRegisterRole;

// Positions 0 to 82: the lookup tables, the trigger-control blocks, the buffers and the median registers.
constexpr std::array<DocumentedRegister, 21> leadingLines{{
    {LookupTableContent, "Device1_Process<k>_LookupTable_LookupTable_LUTcontent", {0, 12, 25, 38}},
    {TriggerOutputSelect0, "Device1_Process4_Trigger_TriggerCam<k>_TriggerOutput_Select0_Select_Select",
     {1, 13, 26, 39}},
    {TriggerOutputSelect1, "Device1_Process4_Trigger_TriggerCam<k>_TriggerOutput_Select1_Select_Select",
     {2, 14, 27, 40}},
    {SynchronizeSlaveMode, "Device1_Process4_Trigger_TriggerCam<k>_Synchronize_SlaveMode_Select",
     {absent, 15, 28, 41}},
    {TriggerModeSelectExternal, "Device1_Process4_Trigger_TriggerCam<k>_TriggerMode_SelectExternal_Select",
     {3, 16, 29, 42}},
    {PulseFormGeneratorsEnable, "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_Enable_Select",
     {4, 17, 30, 43}},
    {MissingFrameResetMissing, "Device1_Process4_Trigger_Monitoring_CheckForMissingFrame_Cam<k>_ResetMissing_Mode",
     {5, 18, 31, 44}},
    {PulseFormGenerator0ClearDownscale,
     "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode",
     {6, 19, 32, 45}},
    {PulseFormGenerator1ClearDownscale,
     "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode",
     {7, 20, 33, 46}},
    {GeneratorsClearQueuePulse, "Device1_Process4_Trigger_TriggerCam<k>_Generators_ClearQueuePulse_Mode",
     {8, 21, 34, 47}},
    {GeneratorsEnableQueue, "Device1_Process4_Trigger_TriggerCam<k>_Generators_EnableQueue_Select", {9, 22, 35, 48}},
    {DownscaleClear, "Device1_Process4_Trigger_TriggerCam<k>_Downscale_Clear_Mode", {10, 23, 36, 49}},
    {GeneratorsClearDownscale, "Device1_Process4_Trigger_TriggerCam<k>_Generators_ClearDownscale_Mode",
     {11, 24, 37, 50}},
    {CamPixelFormat, "Device1_Process<k>_Cam_PixelFormat", {51, 52, 53, 54}},
    {BufferXLength, "Device1_Process<k>_Buffer_XLength", {55, 56, 57, 58}},
    {BufferYLength, "Device1_Process<k>_Buffer_YLength", {59, 60, 61, 62}},
    {BufferXOffset, "Device1_Process<k>_Buffer_XOffset", {63, 64, 65, 66}},
    {BufferYOffset, "Device1_Process<k>_Buffer_YOffset", {67, 68, 69, 70}},
    {BufferFillLevel, "Device1_Process<k>_Buffer_FillLevel", {71, 72, 73, 74}},
    {BufferOverflow, "Device1_Process<k>_Buffer_Overflow", {75, 76, 77, 78}},
    {MedianOff, "Device1_Process<k>_MedianOff_Value", {79, 80, 81, 82}},
}};

}  // namespace

// Joins the 21 leading rows with the shared trigger-unit rows into one list of documented
// registers. A row covers one role, with a name pattern and one position for each of the four
// cameras, so rows are not sorted by position: camera 0's block takes 0 to 11, camera 1's 12 to
// 24, camera 2's 25 to 37 and camera 3's 38 to 50. Camera 0's block is one shorter because it has
// no slave select, which is marked absent.
const std::vector<DocumentedRegister>& tetraPlaneMono8DesignParameters() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and later calls give the same list.
  static const std::vector<DocumentedRegister> list = [] {
    std::vector<DocumentedRegister> lines(leadingLines.begin(), leadingLines.end());
    // 21 rows of four positions make 84, less the one absent entry: 83 registers at 0 to 82, so
    // the shared rows start at 83. Adding or removing a leading register moves this number and the
    // positions after it.
    const std::vector<DocumentedRegister> trailing = areaScanRegisters::trailingLinesFrom(83);
    // Appending keeps the leading rows in front; the position of a register is read from its row,
    // not from the row's place in the list.
    lines.insert(lines.end(), trailing.begin(), trailing.end());
    return lines;
  }();
  return list;
}

}  // namespace velq::testing
