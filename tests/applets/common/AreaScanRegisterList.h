// The design parameters of the area-scan applets with a camera's own processing registers in binding
// order, typed from TetraPlaneColor24's binding tables: the trigger-control blocks and the buffers,
// the applet's own registers from position 75 on (TetraPlaneColor24's twelve median boxes), then the
// trigger unit, which stands as many places lower or higher as the applet binds fewer or more own
// registers (TetraPlaneMono16 four, TetraPlaneMosaic24 twenty).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "tests/applets/common/DocumentedRegisterList.h"

namespace velq::testing::areaScanRegisters {

using enum DesignRegisterRole;

// Positions 0 to 74, the same in every such applet.
inline constexpr std::array<DocumentedRegister, 19> leadingLines{{
    {TriggerOutputSelect0, "Device1_Process4_Trigger_TriggerCam<k>_TriggerOutput_Select0_Select_Select",
     {0, 11, 23, 35}},
    {TriggerOutputSelect1, "Device1_Process4_Trigger_TriggerCam<k>_TriggerOutput_Select1_Select_Select",
     {1, 12, 24, 36}},
    {SynchronizeSlaveMode, "Device1_Process4_Trigger_TriggerCam<k>_Synchronize_SlaveMode_Select",
     {absent, 13, 25, 37}},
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
    {CamPixelFormat, "Device1_Process<k>_Cam_PixelFormat", {47, 48, 49, 50}},
    {BufferXLength, "Device1_Process<k>_Buffer_XLength", {51, 52, 53, 54}},
    {BufferYLength, "Device1_Process<k>_Buffer_YLength", {55, 56, 57, 58}},
    {BufferXOffset, "Device1_Process<k>_Buffer_XOffset", {59, 60, 61, 62}},
    {BufferYOffset, "Device1_Process<k>_Buffer_YOffset", {63, 64, 65, 66}},
    {BufferFillLevel, "Device1_Process<k>_Buffer_FillLevel", {67, 68, 69, 70}},
    {BufferOverflow, "Device1_Process<k>_Buffer_Overflow", {71, 72, 73, 74}},
}};

// TetraPlaneColor24's positions 87 to 249.
inline constexpr std::array<DocumentedRegister, 43> trailingLines{{
    {GeneratorMinimumPeriod, "Device1_Process4_Trigger_TriggerCam<k>_Generators_Generator_MinimumPeriod_Number",
     {87, 88, 89, 90}},
    {ReadQueueStatus, "Device1_Process4_Trigger_Monitoring_ReadQueueStatus_Status", {91, 91, 91, 91}},
    {ClearOverride, "Device1_Process4_Trigger_Monitoring_ClearOverrideCam<k>_Mode", {92, 93, 94, 95}},
    {TriggerInputDebounce, "Device1_Process4_Trigger_TriggerInput_Debounce8_Prescale_Period", {96, 96, 96, 96}},
    {TriggerInputStatus, "Device1_Process4_Trigger_TriggerInput_InputStatus_Status", {97, 97, 97, 97}},
    {InputSelect, "Device1_Process4_Trigger_TriggerCam<k>_InputSelect_Select_Select", {98, 99, 100, 101}},
    {InputPolarity, "Device1_Process4_Trigger_TriggerCam<k>_InputSelect_Polarity_Invert", {102, 103, 104, 105}},
    {InputDownscale, "Device1_Process4_Trigger_TriggerCam<k>_Downscale_Downscale_Downscale", {106, 107, 108, 109}},
    {InputDownscalePhase, "Device1_Process4_Trigger_TriggerCam<k>_Downscale_Downscale_SelectedPulse",
     {110, 111, 112, 113}},
    {InputBypassSelect, "Device1_Process4_Trigger_TriggerCam<k>_InputSelect_BypassSelect_Select",
     {114, 115, 116, 117}},
    {SoftwareTrigger, "Device1_Process4_Trigger_TriggerCam<k>_TriggerMode_SoftwareTrigger_Mode",
     {118, 119, 120, 121}},
    {GeneratorMaximumReached, "Device1_Process4_Trigger_TriggerCam<k>_Generators_Generator_MaximumReached_Status",
     {122, 124, 126, 128}},
    {GeneratorQueueValue, "Device1_Process4_Trigger_TriggerCam<k>_Generators_QueueValue_Status",
     {123, 125, 127, 129}},
    {InputStatisticsReadPulses, "Device1_Process4_Trigger_TriggerCam<k>_InputStatistics_ReadPulses_Status",
     {130, 131, 132, 133}},
    {InputStatisticsClearPulses, "Device1_Process4_Trigger_TriggerCam<k>_InputStatistics_ClearPulses_Mode",
     {134, 135, 136, 137}},
    {InputStatisticsReadPeriod, "Device1_Process4_Trigger_TriggerCam<k>_InputStatistics_ReadPeriod_Status",
     {138, 139, 140, 141}},
    {InputStatisticsReadMax, "Device1_Process4_Trigger_TriggerCam<k>_InputStatistics_ReadMax_Status",
     {142, 143, 144, 145}},
    {InputStatisticsReadMin, "Device1_Process4_Trigger_TriggerCam<k>_InputStatistics_ReadMin_Status",
     {146, 147, 148, 149}},
    {InputStatisticsClearMinMax, "Device1_Process4_Trigger_TriggerCam<k>_InputStatistics_ClearMinMax_Value",
     {150, 151, 152, 153}},
    {SequenceDownscale, "Device1_Process4_Trigger_TriggerCam<k>_Generators_Sequence_Downscale", {154, 156, 158, 160}},
    {SequenceSelectedPulse, "Device1_Process4_Trigger_TriggerCam<k>_Generators_Sequence_SelectedPulse",
     {155, 157, 159, 161}},
    {QueueFullValue, "Device1_Process4_Trigger_TriggerCam<k>_Generators_Queue_QueueFullValue_Number",
     {162, 164, 166, 168}},
    {QueueEnabled, "Device1_Process4_Trigger_TriggerCam<k>_Generators_Queue_QueueEnabled_Select",
     {163, 165, 167, 169}},
    {HysteresisOnLevel, "Device1_Process4_Trigger_TriggerCam<k>_Hysteresis_OnLevel_Number", {170, 171, 172, 173}},
    {HysteresisOffLevel, "Device1_Process4_Trigger_TriggerCam<k>_Hysteresis_OffLevel_Number", {174, 175, 176, 177}},
    {PulseFormGenerator0Downscale,
     "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale",
     {178, 179, 180, 181}},
    {PulseFormGenerator0DownscalePhase,
     "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse",
     {182, 183, 184, 185}},
    {PulseFormGenerator0Delay,
     "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator0_Delay_Delay",
     {186, 187, 188, 189}},
    {PulseFormGenerator0Width,
     "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator0_Width_Width",
     {190, 191, 192, 193}},
    {PulseFormGenerator1Downscale,
     "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale",
     {194, 195, 196, 197}},
    {PulseFormGenerator1DownscalePhase,
     "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse",
     {198, 199, 200, 201}},
    {PulseFormGenerator1Delay,
     "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator1_Delay_Delay",
     {202, 203, 204, 205}},
    {PulseFormGenerator1Width,
     "Device1_Process4_Trigger_TriggerCam<k>_PulseFormGenerators_PulseFormGenerator1_Width_Width",
     {206, 207, 208, 209}},
    {TriggerCameraSelect, "Device1_Process4_Trigger_TriggerCam<k>_TriggerCamera_SelectTriggerCamera_Select_Select",
     {210, 212, 214, 216}},
    {TriggerCameraPolarity,
     "Device1_Process4_Trigger_TriggerCam<k>_TriggerCamera_SelectTriggerCamera_Polarity_Invert",
     {211, 213, 215, 217}},
    {ActionCommandPendingCount,
     "Device1_Process4_Trigger_TriggerCam<k>_TriggerCamera_ActionCommand_PendingActionCmdCount",
     {218, 219, 220, 221}},
    {TriggerOutputSelect0Polarity, "Device1_Process4_Trigger_TriggerCam<k>_TriggerOutput_Select0_Polarity_Invert",
     {222, 223, 224, 225}},
    {TriggerOutputSelect1Polarity, "Device1_Process4_Trigger_TriggerCam<k>_TriggerOutput_Select1_Polarity_Invert",
     {226, 227, 228, 229}},
    {OutputStatisticsSelect, "Device1_Process4_Trigger_TriggerCam<k>_OutputStatistics_Select_Select",
     {230, 231, 232, 233}},
    {OutputStatisticsReadPulses, "Device1_Process4_Trigger_TriggerCam<k>_OutputStatistics_ReadPulses_Status",
     {234, 235, 236, 237}},
    {OutputStatisticsClearPulses, "Device1_Process4_Trigger_TriggerCam<k>_OutputStatistics_ClearPulses_Mode",
     {238, 239, 240, 241}},
    {MissingFrameClear, "Device1_Process4_Trigger_Monitoring_ClearMissingFrame_Cam<k>_Mode", {242, 243, 244, 245}},
    {OutputEventSelect, "Device1_Process4_Trigger_TriggerCam<k>_OutputEvent_Select_Select", {246, 247, 248, 249}},
}};

// The trailing lines moved to start at `firstPosition` (87 in TetraPlaneColor24).
inline std::vector<DocumentedRegister> trailingLinesFrom(std::uint32_t firstPosition) {
  // The shift works on a copy because trailingLines is constexpr and serves later calls too. All
  // lines have to move together: their 163 positions, 87 to 249, run without a gap, and one
  // constant shift keeps that run as well as the interleaving of neighbouring registers, such as
  // GeneratorMaximumReached at 122, 124, 126, 128 between GeneratorQueueValue at 123, 125, 127,
  // 129.
  std::vector<DocumentedRegister> list(trailingLines.begin(), trailingLines.end());
  // Each entry becomes its distance from the first trailing entry, 87, plus the new start. With
  // firstPosition 79, which four own registers give, 87 becomes 79, the shared 91 of
  // ReadQueueStatus becomes 83 for all four cameras, and 249 becomes 241. The entries are
  // unsigned, and as 87 is the smallest of the table the subtraction does not go below zero. No
  // trailing line holds absent; a line that did would have that marker shifted as if it were a
  // position, so it would need a skip here.
  for (DocumentedRegister& line : list)
    for (std::uint32_t& entry : line.entries) entry = entry - trailingLines.front().entries[0] + firstPosition;
  // The result covers firstPosition to firstPosition + 162, with the lines in table order. A start
  // of 87 gives the table back unchanged; a start of 95, after twenty own registers, ends it at
  // 257.
  return list;
}

// An applet's documented list: the leading lines, its own lines (which take `ownPositions`
// positions from 75 on), then the trailing lines after them.
inline std::vector<DocumentedRegister> documentedWith(std::initializer_list<DocumentedRegister> ownLines,
                                                      std::uint32_t ownPositions) {
  // The leading lines go in unshifted, since the applet's own registers come after them. They fill
  // 75 positions: 47 for the trigger-control blocks, where camera 0 has eleven because its
  // SynchronizeSlaveMode is absent and the other three cameras have twelve each, and 28 for the
  // seven per-camera lines from CamPixelFormat to BufferOverflow. The 75 below is this sum, so a
  // change to the positions of the leading table has to change it too.
  std::vector<DocumentedRegister> list(leadingLines.begin(), leadingLines.end());
  // Own lines are taken as typed: their entries have to be absolute positions from 75 on, as no
  // shift is applied to them. An empty list is fine and, with ownPositions 0, lets the trailing
  // lines start at 75.
  list.insert(list.end(), ownLines);
  // ownPositions counts positions, not lines: a line with a register per camera takes four, a line
  // with one register shared by the cameras takes one. It is not derived from ownLines, so the
  // caller has to keep the two in step; too small a count would make the trailing positions
  // overlap the own ones, too large a count would leave a gap. Twelve gives 87, the start typed in
  // the table.
  const std::vector<DocumentedRegister> trailing = trailingLinesFrom(75 + ownPositions);
  // Appending keeps the three parts in binding order, but a line's index in the list is not its
  // position. The second line, for example, holds positions 1, 12, 24 and 36, so positions have to
  // be read from the entries.
  list.insert(list.end(), trailing.begin(), trailing.end());
  // The caller gets a list of its own with 62 lines besides the applet's, 19 leading and 43
  // trailing. Its positions run from 0 to 237 + ownPositions, which is 249 for twelve own
  // positions and 241 for four.
  return list;
}

}  // namespace velq::testing::areaScanRegisters
