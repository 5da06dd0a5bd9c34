// The design-register roles that the four-camera area-scan designs share, with their name forms
// and cameras: the trigger unit, the image buffers and the camera simulator. Each applet's list adds
// the roles of its own image path and places them into the binding order they share.
#pragma once

#include <array>
#include <cstddef>

#include "applets/common/registers/DesignRegisterTable.h"

namespace velq::areaScan {
namespace rows {

using enum DesignRegisterRole;
using enum RegisterKind;

// Both ends count: this covers the four cameras 0, 1, 2 and 3, just as cameraRange(1, 3) below
// covers three. It sits in rows beside the enumerators of the two using enum lines, so a table can
// reach them all through one using-directive in its own scope, and names such as TriggerUnit do
// not spill into areaScan.
inline constexpr RegisterCameras allCameras = cameraRange(0, 3);

}  // namespace rows

// These rows say what each shared role is called in the design, which cameras have it and which
// kind of register it is; the groups in binding say when it is bound. The two lists are kept in
// step by hand: the 12 trigger-control roles, 7 buffer roles and 51 roles in triggerUnitGroups are
// exactly the 70 rows here. A role added to or removed from one list needs the same change in the
// other, and the array size has to follow.
inline constexpr std::array<DesignRegisterRow, 70> sharedRegisterRows = [] {
  using namespace rows;
  // The # in a name marks the place of the camera's number. The three rows marked
  // sharedByAllCameras have no #, because one register serves all four cameras.
  // SynchronizeSlaveMode covers cameras 1 to 3 only, so camera 0 has no such register. That makes
  // 66 rows with four registers each, three with one and one with three: 264 + 3 + 3 = 270
  // registers.
  return std::array<DesignRegisterRow, 70>{{
      {TriggerOutputSelect0, "Trigger_TriggerCam#_TriggerOutput_Select0_Select_Select", allCameras, TriggerUnit},
      {TriggerOutputSelect1, "Trigger_TriggerCam#_TriggerOutput_Select1_Select_Select", allCameras, TriggerUnit},
      {TriggerModeSelectExternal, "Trigger_TriggerCam#_TriggerMode_SelectExternal_Select", allCameras, TriggerUnit},
      {PulseFormGeneratorsEnable, "Trigger_TriggerCam#_PulseFormGenerators_Enable_Select", allCameras, TriggerUnit},
      {MissingFrameResetMissing, "Trigger_Monitoring_CheckForMissingFrame_Cam#_ResetMissing_Mode", allCameras,
     TriggerUnit},
      {PulseFormGenerator0ClearDownscale,
     "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", allCameras, TriggerUnit},
      {PulseFormGenerator1ClearDownscale,
     "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", allCameras, TriggerUnit},
      {GeneratorsClearQueuePulse, "Trigger_TriggerCam#_Generators_ClearQueuePulse_Mode", allCameras, TriggerUnit},
      {GeneratorsEnableQueue, "Trigger_TriggerCam#_Generators_EnableQueue_Select", allCameras, TriggerUnit},
      {DownscaleClear, "Trigger_TriggerCam#_Downscale_Clear_Mode", allCameras, TriggerUnit},
      {GeneratorsClearDownscale, "Trigger_TriggerCam#_Generators_ClearDownscale_Mode", allCameras, TriggerUnit},
      {SynchronizeSlaveMode, "Trigger_TriggerCam#_Synchronize_SlaveMode_Select", cameraRange(1, 3), TriggerUnit},
      {CamPixelFormat, "Process#_Cam_PixelFormat", allCameras, CameraPath},
      {BufferXLength, "Process#_Buffer_XLength", allCameras, CameraPath},
      {BufferYLength, "Process#_Buffer_YLength", allCameras, CameraPath},
      {BufferXOffset, "Process#_Buffer_XOffset", allCameras, CameraPath},
      {BufferYOffset, "Process#_Buffer_YOffset", allCameras, CameraPath},
      {BufferFillLevel, "Process#_Buffer_FillLevel", allCameras, CameraPath},
      {BufferOverflow, "Process#_Buffer_Overflow", allCameras, CameraPath},
      {GeneratorMinimumPeriod, "Trigger_TriggerCam#_Generators_Generator_MinimumPeriod_Number", allCameras,
     TriggerUnit},
      {ReadQueueStatus, "Trigger_Monitoring_ReadQueueStatus_Status", sharedByAllCameras, TriggerUnit},
      {ClearOverride, "Trigger_Monitoring_ClearOverrideCam#_Mode", allCameras, TriggerUnit},
      {TriggerInputDebounce, "Trigger_TriggerInput_Debounce8_Prescale_Period", sharedByAllCameras, TriggerUnit},
      {TriggerInputStatus, "Trigger_TriggerInput_InputStatus_Status", sharedByAllCameras, TriggerUnit},
      {InputSelect, "Trigger_TriggerCam#_InputSelect_Select_Select", allCameras, TriggerUnit},
      {InputPolarity, "Trigger_TriggerCam#_InputSelect_Polarity_Invert", allCameras, TriggerUnit},
      {InputDownscale, "Trigger_TriggerCam#_Downscale_Downscale_Downscale", allCameras, TriggerUnit},
      {InputDownscalePhase, "Trigger_TriggerCam#_Downscale_Downscale_SelectedPulse", allCameras, TriggerUnit},
      {InputBypassSelect, "Trigger_TriggerCam#_InputSelect_BypassSelect_Select", allCameras, TriggerUnit},
      {SoftwareTrigger, "Trigger_TriggerCam#_TriggerMode_SoftwareTrigger_Mode", allCameras, TriggerUnit},
      {GeneratorMaximumReached, "Trigger_TriggerCam#_Generators_Generator_MaximumReached_Status", allCameras,
     TriggerUnit},
      {GeneratorQueueValue, "Trigger_TriggerCam#_Generators_QueueValue_Status", allCameras, TriggerUnit},
      {InputStatisticsReadPulses, "Trigger_TriggerCam#_InputStatistics_ReadPulses_Status", allCameras, TriggerUnit},
      {InputStatisticsClearPulses, "Trigger_TriggerCam#_InputStatistics_ClearPulses_Mode", allCameras, TriggerUnit},
      {InputStatisticsReadPeriod, "Trigger_TriggerCam#_InputStatistics_ReadPeriod_Status", allCameras, TriggerUnit},
      {InputStatisticsReadMax, "Trigger_TriggerCam#_InputStatistics_ReadMax_Status", allCameras, TriggerUnit},
      {InputStatisticsReadMin, "Trigger_TriggerCam#_InputStatistics_ReadMin_Status", allCameras, TriggerUnit},
      {InputStatisticsClearMinMax, "Trigger_TriggerCam#_InputStatistics_ClearMinMax_Value", allCameras, TriggerUnit},
      {SequenceDownscale, "Trigger_TriggerCam#_Generators_Sequence_Downscale", allCameras, TriggerUnit},
      {SequenceSelectedPulse, "Trigger_TriggerCam#_Generators_Sequence_SelectedPulse", allCameras, TriggerUnit},
      {QueueFullValue, "Trigger_TriggerCam#_Generators_Queue_QueueFullValue_Number", allCameras, TriggerUnit},
      {QueueEnabled, "Trigger_TriggerCam#_Generators_Queue_QueueEnabled_Select", allCameras, TriggerUnit},
      {HysteresisOnLevel, "Trigger_TriggerCam#_Hysteresis_OnLevel_Number", allCameras, TriggerUnit},
      {HysteresisOffLevel, "Trigger_TriggerCam#_Hysteresis_OffLevel_Number", allCameras, TriggerUnit},
      {PulseFormGenerator0Downscale, "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale",
     allCameras, TriggerUnit},
      {PulseFormGenerator0DownscalePhase,
     "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", allCameras, TriggerUnit},
      {PulseFormGenerator0Delay, "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator0_Delay_Delay", allCameras,
     TriggerUnit},
      {PulseFormGenerator0Width, "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator0_Width_Width", allCameras,
     TriggerUnit},
      {PulseFormGenerator1Downscale, "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale",
     allCameras, TriggerUnit},
      {PulseFormGenerator1DownscalePhase,
     "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", allCameras, TriggerUnit},
      {PulseFormGenerator1Delay, "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator1_Delay_Delay", allCameras,
     TriggerUnit},
      {PulseFormGenerator1Width, "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator1_Width_Width", allCameras,
     TriggerUnit},
      {TriggerCameraSelect, "Trigger_TriggerCam#_TriggerCamera_SelectTriggerCamera_Select_Select", allCameras,
     TriggerUnit},
      {TriggerCameraPolarity, "Trigger_TriggerCam#_TriggerCamera_SelectTriggerCamera_Polarity_Invert", allCameras,
     TriggerUnit},
      {ActionCommandPendingCount, "Trigger_TriggerCam#_TriggerCamera_ActionCommand_PendingActionCmdCount", allCameras,
     TriggerUnit},
      {TriggerOutputSelect0Polarity, "Trigger_TriggerCam#_TriggerOutput_Select0_Polarity_Invert", allCameras,
     TriggerUnit},
      {TriggerOutputSelect1Polarity, "Trigger_TriggerCam#_TriggerOutput_Select1_Polarity_Invert", allCameras,
     TriggerUnit},
      {OutputStatisticsSelect, "Trigger_TriggerCam#_OutputStatistics_Select_Select", allCameras, TriggerUnit},
      {OutputStatisticsReadPulses, "Trigger_TriggerCam#_OutputStatistics_ReadPulses_Status", allCameras, TriggerUnit},
      {OutputStatisticsClearPulses, "Trigger_TriggerCam#_OutputStatistics_ClearPulses_Mode", allCameras, TriggerUnit},
      {MissingFrameClear, "Trigger_Monitoring_ClearMissingFrame_Cam#_Mode", allCameras, TriggerUnit},
      {OutputEventSelect, "Trigger_TriggerCam#_OutputEvent_Select_Select", allCameras, TriggerUnit},
      {CamGenEnable, "CamGenEnable#", allCameras, BoardRegister},
      {CamGenStart, "CamGenStart#", allCameras, BoardRegister},
      {CamGenWidth, "CamGenWidth#", allCameras, BoardRegister},
      {CamGenLineWidth, "CamGenLineWidth#", allCameras, BoardRegister},
      {CamGenHeight, "CamGenHeight#", allCameras, BoardRegister},
      {CamGenActive, "CamGenActive#", allCameras, BoardRegister},
      {CamGenPassive, "CamGenPassive#", allCameras, BoardRegister},
      {CamGenRoll, "CamGenRoll#", allCameras, BoardRegister},
  }};
}();

// An applet's own rows followed by the shared ones, as one list.
template <std::size_t ownCount>
constexpr std::array<DesignRegisterRow, ownCount + sharedRegisterRows.size()> withSharedRows(
    const std::array<DesignRegisterRow, ownCount>& own) {
  // The array starts out value-initialised and is then overwritten in full: its size is the sum of
  // both sources, so the two loops fill each slot exactly once.
  std::array<DesignRegisterRow, ownCount + sharedRegisterRows.size()> all{};
  // One index runs through both loops, so the shared rows start wherever the own rows end.
  std::size_t next = 0;
  // Own rows keep their order and come first. With ten of them they take indices 0 to 9, and
  // TriggerOutputSelect0, the first shared row, lands at 10.
  for (const DesignRegisterRow& row : own) all[next++] = row;
  // The shared rows are copied unchanged, so an applet cannot replace one by listing the same role
  // itself; its own rows should name only roles that are absent from the shared table.
  for (const DesignRegisterRow& row : sharedRegisterRows) all[next++] = row;
  // The position in this list does not set the binding order; bindingOrderWith builds that
  // separately.
  return all;
}

// The binding order the four-camera area-scan applets share. The first group holds the trigger-control
// roles, after any roles an applet binds before them; the buffer groups follow; then the applet's
// own groups; then the trigger unit's and the camera simulator's groups. Pairs of roles are bound
// camera by camera.
namespace binding {

using enum DesignRegisterRole;

// The slave mode stands third in each block of cameras 1 to 3.
inline constexpr std::array<DesignRegisterRole, 12> triggerControlRoles{
    TriggerOutputSelect0, TriggerOutputSelect1, SynchronizeSlaveMode, TriggerModeSelectExternal,
    PulseFormGeneratorsEnable, MissingFrameResetMissing, PulseFormGenerator0ClearDownscale,
    PulseFormGenerator1ClearDownscale, GeneratorsClearQueuePulse, GeneratorsEnableQueue, DownscaleClear,
    GeneratorsClearDownscale};

// Each role has a group to itself, so it is bound for all four cameras before the next role
// begins: CamPixelFormat for cameras 0 to 3, then BufferXLength for cameras 0 to 3, 28 registers
// in all. The groups are kept apart from triggerUnitGroups because an applet's own groups go
// between the two.
inline constexpr std::array<DesignRegisterGroup, 7> bufferGroups{{
    {CamPixelFormat}, {BufferXLength}, {BufferYLength}, {BufferXOffset}, {BufferYOffset}, {BufferFillLevel},
    {BufferOverflow},
}};

// Six of the 45 groups hold a pair, which changes the sequence and not just the layout.
// {CamGenWidth, CamGenLineWidth} binds width and line width of camera 0, then both of camera 1,
// and so on; as two single groups, all four widths would come before the first line width.
// Splitting or merging groups therefore alters the binding order, and the array size must change
// with it.
inline constexpr std::array<DesignRegisterGroup, 45> triggerUnitGroups{{
    {GeneratorMinimumPeriod},
    {ReadQueueStatus},
    {ClearOverride},
    {TriggerInputDebounce},
    {TriggerInputStatus},
    {InputSelect},
    {InputPolarity},
    {InputDownscale},
    {InputDownscalePhase},
    {InputBypassSelect},
    {SoftwareTrigger},
    {GeneratorMaximumReached, GeneratorQueueValue},
    {InputStatisticsReadPulses},
    {InputStatisticsClearPulses},
    {InputStatisticsReadPeriod},
    {InputStatisticsReadMax},
    {InputStatisticsReadMin},
    {InputStatisticsClearMinMax},
    {SequenceDownscale, SequenceSelectedPulse},
    {QueueFullValue, QueueEnabled},
    {HysteresisOnLevel},
    {HysteresisOffLevel},
    {PulseFormGenerator0Downscale},
    {PulseFormGenerator0DownscalePhase},
    {PulseFormGenerator0Delay},
    {PulseFormGenerator0Width},
    {PulseFormGenerator1Downscale},
    {PulseFormGenerator1DownscalePhase},
    {PulseFormGenerator1Delay},
    {PulseFormGenerator1Width},
    {TriggerCameraSelect, TriggerCameraPolarity},
    {ActionCommandPendingCount},
    {TriggerOutputSelect0Polarity},
    {TriggerOutputSelect1Polarity},
    {OutputStatisticsSelect},
    {OutputStatisticsReadPulses},
    {OutputStatisticsClearPulses},
    {MissingFrameClear},
    {OutputEventSelect},
    {CamGenEnable},
    {CamGenStart},
    {CamGenWidth, CamGenLineWidth},
    {CamGenHeight},
    {CamGenActive, CamGenPassive},
    {CamGenRoll},
}};

// The camera simulator's registers before the first write.
inline constexpr std::array<RegisterCachePreset, 8> cachePresets{{
    {CamGenEnable, 0},   {CamGenStart, 1},  {CamGenWidth, 2048}, {CamGenLineWidth, 2080},
    {CamGenHeight, 1024}, {CamGenActive, 3}, {CamGenPassive, 29}, {CamGenRoll, 1},
}};

}  // namespace binding

// The shared binding order with an applet's roles bound before the trigger-control roles and its
// own groups after the buffer groups.
template <std::size_t leadingCount, std::size_t ownCount>
constexpr auto bindingOrderWith(const std::array<DesignRegisterRole, leadingCount>& leading,
                                const std::array<DesignRegisterGroup, ownCount>& own) {
  // One slot is for the combined first group and the rest are for the copied groups, so the size
  // is 1 + 7 + ownCount + 45. An applet with three own groups gets 56.
  std::array<DesignRegisterGroup, 1 + binding::bufferGroups.size() + ownCount + binding::triggerUnitGroups.size()>
      order{};
  // The applet's leading roles must be appended before the shared ones, since the order within a
  // group is the order in which each camera's roles are bound. With two leading roles,
  // SynchronizeSlaveMode moves from third to fifth place in the blocks of cameras 1 to 3.
  order[0].append(leading);
  // These roles join the same group rather than a new one, so each camera's leading and
  // trigger-control registers form one unbroken block. Without leading roles that is 11 registers
  // for camera 0, which has no slave mode, and 12 for each of the other three, 47 in all.
  order[0].append(binding::triggerControlRoles);
  // Slot 0 already holds the combined group, so copying starts at 1; starting at 0 would overwrite
  // it.
  std::size_t next = 1;
  // The buffer groups always take slots 1 to 7, whatever the applet adds.
  for (const DesignRegisterGroup& group : binding::bufferGroups) order[next++] = group;
  // Own groups start at slot 8 and keep the order given. Roles already passed in leading should
  // not be repeated here, or they would stand in the order twice.
  for (const DesignRegisterGroup& group : own) order[next++] = group;
  // The trigger unit and camera simulator groups shift by the number of own groups: with three,
  // those fill slots 8 to 10 and GeneratorMinimumPeriod follows at 11.
  for (const DesignRegisterGroup& group : binding::triggerUnitGroups) order[next++] = group;
  // By now next equals the array's size, so no empty group is left in the order. An own role needs
  // a row in the applet's register list as well as its place here, because this function sees only
  // roles and groups, not rows.
  return order;
}

}  // namespace velq::areaScan
