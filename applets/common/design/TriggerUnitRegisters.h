// The design registers of a trigger unit with its name forms, and the order in which the applets
// bind them, for a unit of a given number of trigger outputs and pulse-form generators per camera:
// the four-camera area-scan designs have two of each, the link-aggregation designs four.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "applets/common/design/DesignRegisterTable.h"

namespace velq::triggerUnit {

using Role = DesignRegisterRole;

// Which cameras of the unit have a register of a role.
enum class Scope : std::uint8_t { EachCamera, AllButFirst, Shared };

// A register described without fixed cameras. Unit::rows turns the scope into a camera set and
// copies the role and name form unchanged, so one list serves units with different cameras and
// different numbers of outputs and generators.
struct RegisterForm {
  Role role;
  // Leaves out the "Device1_Process<p>_" prefix, which designRegisterName adds. A form with a
  // per-camera scope holds exactly one "#" and a Shared form none, as isWellFormed demands.
  std::string_view nameForm;
  Scope scope;
};

// The two registers of one trigger output. They are bound at different times: the select in
// controlRoles, the polarity near the end of groups.
struct OutputRoles {
  Role select;
  Role polarity;
};
// The registers of one pulse-form generator. controlRoles binds clearDownscale and groups binds
// the other four, so a role added here needs a place in one of them, a test in Unit::has and a
// form in registerForms.
struct GeneratorRoles {
  Role clearDownscale;
  Role downscale;
  Role phase;
  Role delay;
  Role width;
};

// The lengths of the two role arrays below and the upper limits of a unit. Raising one without
// adding array elements would leave zero-valued roles at the end, which Unit::has would then
// compare against as if they belonged to an output or generator.
inline constexpr std::size_t largestOutputCount = 4;
inline constexpr std::size_t largestGeneratorCount = 4;

// The index is the output number. A unit uses the leading elements, so one with two outputs has
// outputs 0 and 1, and Unit::has excludes the roles of 2 and 3.
inline constexpr std::array<OutputRoles, largestOutputCount> outputRoles{{
    {Role::TriggerOutputSelect0, Role::TriggerOutputSelect0Polarity},
    {Role::TriggerOutputSelect1, Role::TriggerOutputSelect1Polarity},
    {Role::TriggerOutputSelect2, Role::TriggerOutputSelect2Polarity},
    {Role::TriggerOutputSelect3, Role::TriggerOutputSelect3Polarity},
}};

// The initializers are positional: clear, downscale, phase, delay, width. All five have the same
// type, so swapping two of them would still compile and would only change the order of binding.
inline constexpr std::array<GeneratorRoles, largestGeneratorCount> generatorRoles{{
    {Role::PulseFormGenerator0ClearDownscale, Role::PulseFormGenerator0Downscale,
     Role::PulseFormGenerator0DownscalePhase, Role::PulseFormGenerator0Delay, Role::PulseFormGenerator0Width},
    {Role::PulseFormGenerator1ClearDownscale, Role::PulseFormGenerator1Downscale,
     Role::PulseFormGenerator1DownscalePhase, Role::PulseFormGenerator1Delay, Role::PulseFormGenerator1Width},
    {Role::PulseFormGenerator2ClearDownscale, Role::PulseFormGenerator2Downscale,
     Role::PulseFormGenerator2DownscalePhase, Role::PulseFormGenerator2Delay, Role::PulseFormGenerator2Width},
    {Role::PulseFormGenerator3ClearDownscale, Role::PulseFormGenerator3Downscale,
     Role::PulseFormGenerator3DownscalePhase, Role::PulseFormGenerator3Delay, Role::PulseFormGenerator3Width},
}};

// Every register a trigger unit can have; "#" is the trigger camera.
inline constexpr auto registerForms = [] {
  using enum DesignRegisterRole;
  using enum Scope;
  // The order of this list does not set the order of binding, which comes from controlRoles and
  // groups; the map finds rows by role. Each role here must appear exactly once in those two
  // together, or isWellFormed rejects a table built from them.
  return std::array<RegisterForm, 69>{{
      {TriggerOutputSelect0, "Trigger_TriggerCam#_TriggerOutput_Select0_Select_Select", EachCamera},
      {TriggerOutputSelect1, "Trigger_TriggerCam#_TriggerOutput_Select1_Select_Select", EachCamera},
      {TriggerOutputSelect2, "Trigger_TriggerCam#_TriggerOutput_Select2_Select_Select", EachCamera},
      {TriggerOutputSelect3, "Trigger_TriggerCam#_TriggerOutput_Select3_Select_Select", EachCamera},
      {TriggerModeSelectExternal, "Trigger_TriggerCam#_TriggerMode_SelectExternal_Select", EachCamera},
      {PulseFormGeneratorsEnable, "Trigger_TriggerCam#_PulseFormGenerators_Enable_Select", EachCamera},
      {MissingFrameResetMissing, "Trigger_Monitoring_CheckForMissingFrame_Cam#_ResetMissing_Mode", EachCamera},
      {PulseFormGenerator0ClearDownscale,
       "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", EachCamera},
      {PulseFormGenerator1ClearDownscale,
       "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", EachCamera},
      {PulseFormGenerator2ClearDownscale,
       "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator2_ClearDownscale_Mode", EachCamera},
      {PulseFormGenerator3ClearDownscale,
       "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator3_ClearDownscale_Mode", EachCamera},
      {GeneratorsClearQueuePulse, "Trigger_TriggerCam#_Generators_ClearQueuePulse_Mode", EachCamera},
      {GeneratorsEnableQueue, "Trigger_TriggerCam#_Generators_EnableQueue_Select", EachCamera},
      {DownscaleClear, "Trigger_TriggerCam#_Downscale_Clear_Mode", EachCamera},
      {GeneratorsClearDownscale, "Trigger_TriggerCam#_Generators_ClearDownscale_Mode", EachCamera},
      // The first camera leads the others; it has no slave mode.
      {SynchronizeSlaveMode, "Trigger_TriggerCam#_Synchronize_SlaveMode_Select", AllButFirst},
      {GeneratorMinimumPeriod, "Trigger_TriggerCam#_Generators_Generator_MinimumPeriod_Number", EachCamera},
      {ReadQueueStatus, "Trigger_Monitoring_ReadQueueStatus_Status", Shared},
      {ClearOverride, "Trigger_Monitoring_ClearOverrideCam#_Mode", EachCamera},
      {TriggerInputDebounce, "Trigger_TriggerInput_Debounce8_Prescale_Period", Shared},
      {TriggerInputStatus, "Trigger_TriggerInput_InputStatus_Status", Shared},
      {InputSelect, "Trigger_TriggerCam#_InputSelect_Select_Select", EachCamera},
      {InputPolarity, "Trigger_TriggerCam#_InputSelect_Polarity_Invert", EachCamera},
      {InputDownscale, "Trigger_TriggerCam#_Downscale_Downscale_Downscale", EachCamera},
      {InputDownscalePhase, "Trigger_TriggerCam#_Downscale_Downscale_SelectedPulse", EachCamera},
      {InputBypassSelect, "Trigger_TriggerCam#_InputSelect_BypassSelect_Select", EachCamera},
      {SoftwareTrigger, "Trigger_TriggerCam#_TriggerMode_SoftwareTrigger_Mode", EachCamera},
      {GeneratorMaximumReached, "Trigger_TriggerCam#_Generators_Generator_MaximumReached_Status", EachCamera},
      {GeneratorQueueValue, "Trigger_TriggerCam#_Generators_QueueValue_Status", EachCamera},
      {InputStatisticsReadPulses, "Trigger_TriggerCam#_InputStatistics_ReadPulses_Status", EachCamera},
      {InputStatisticsClearPulses, "Trigger_TriggerCam#_InputStatistics_ClearPulses_Mode", EachCamera},
      {InputStatisticsReadPeriod, "Trigger_TriggerCam#_InputStatistics_ReadPeriod_Status", EachCamera},
      {InputStatisticsReadMax, "Trigger_TriggerCam#_InputStatistics_ReadMax_Status", EachCamera},
      {InputStatisticsReadMin, "Trigger_TriggerCam#_InputStatistics_ReadMin_Status", EachCamera},
      {InputStatisticsClearMinMax, "Trigger_TriggerCam#_InputStatistics_ClearMinMax_Value", EachCamera},
      {SequenceDownscale, "Trigger_TriggerCam#_Generators_Sequence_Downscale", EachCamera},
      {SequenceSelectedPulse, "Trigger_TriggerCam#_Generators_Sequence_SelectedPulse", EachCamera},
      {QueueFullValue, "Trigger_TriggerCam#_Generators_Queue_QueueFullValue_Number", EachCamera},
      {QueueEnabled, "Trigger_TriggerCam#_Generators_Queue_QueueEnabled_Select", EachCamera},
      {HysteresisOnLevel, "Trigger_TriggerCam#_Hysteresis_OnLevel_Number", EachCamera},
      {HysteresisOffLevel, "Trigger_TriggerCam#_Hysteresis_OffLevel_Number", EachCamera},
      {PulseFormGenerator0Downscale, "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator0_Downscale_Downscale",
       EachCamera},
      {PulseFormGenerator0DownscalePhase,
       "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator0_Downscale_SelectedPulse", EachCamera},
      {PulseFormGenerator0Delay, "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator0_Delay_Delay", EachCamera},
      {PulseFormGenerator0Width, "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator0_Width_Width", EachCamera},
      {PulseFormGenerator1Downscale, "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator1_Downscale_Downscale",
       EachCamera},
      {PulseFormGenerator1DownscalePhase,
       "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator1_Downscale_SelectedPulse", EachCamera},
      {PulseFormGenerator1Delay, "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator1_Delay_Delay", EachCamera},
      {PulseFormGenerator1Width, "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator1_Width_Width", EachCamera},
      {PulseFormGenerator2Downscale, "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator2_Downscale_Downscale",
       EachCamera},
      {PulseFormGenerator2DownscalePhase,
       "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator2_Downscale_SelectedPulse", EachCamera},
      {PulseFormGenerator2Delay, "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator2_Delay_Delay", EachCamera},
      {PulseFormGenerator2Width, "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator2_Width_Width", EachCamera},
      {PulseFormGenerator3Downscale, "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator3_Downscale_Downscale",
       EachCamera},
      {PulseFormGenerator3DownscalePhase,
       "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse", EachCamera},
      {PulseFormGenerator3Delay, "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator3_Delay_Delay", EachCamera},
      {PulseFormGenerator3Width, "Trigger_TriggerCam#_PulseFormGenerators_PulseFormGenerator3_Width_Width", EachCamera},
      {TriggerCameraSelect, "Trigger_TriggerCam#_TriggerCamera_SelectTriggerCamera_Select_Select", EachCamera},
      {TriggerCameraPolarity, "Trigger_TriggerCam#_TriggerCamera_SelectTriggerCamera_Polarity_Invert", EachCamera},
      {ActionCommandPendingCount, "Trigger_TriggerCam#_TriggerCamera_ActionCommand_PendingActionCmdCount",
       EachCamera},
      {TriggerOutputSelect0Polarity, "Trigger_TriggerCam#_TriggerOutput_Select0_Polarity_Invert", EachCamera},
      {TriggerOutputSelect1Polarity, "Trigger_TriggerCam#_TriggerOutput_Select1_Polarity_Invert", EachCamera},
      {TriggerOutputSelect2Polarity, "Trigger_TriggerCam#_TriggerOutput_Select2_Polarity_Invert", EachCamera},
      {TriggerOutputSelect3Polarity, "Trigger_TriggerCam#_TriggerOutput_Select3_Polarity_Invert", EachCamera},
      {OutputStatisticsSelect, "Trigger_TriggerCam#_OutputStatistics_Select_Select", EachCamera},
      {OutputStatisticsReadPulses, "Trigger_TriggerCam#_OutputStatistics_ReadPulses_Status", EachCamera},
      {OutputStatisticsClearPulses, "Trigger_TriggerCam#_OutputStatistics_ClearPulses_Mode", EachCamera},
      {MissingFrameClear, "Trigger_Monitoring_ClearMissingFrame_Cam#_Mode", EachCamera},
      {OutputEventSelect, "Trigger_TriggerCam#_OutputEvent_Select_Select", EachCamera},
  }};
}();

// A unit of `outputs` trigger outputs and `generators` pulse-form generators per camera.
template <std::size_t outputs, std::size_t generators>
struct Unit {
  // Keeps the indexing of outputRoles and generatorRoles in controlRoles and groups within the
  // arrays.
  static_assert(outputs <= largestOutputCount && generators <= largestGeneratorCount);

  // Whether the unit has registers of the role: every role but those of outputs and generators
  // beyond its own.
  static constexpr bool has(Role role) {
    // Starts at the first output the unit lacks: with two outputs it checks 2 and 3, with four it
    // does not run.
    for (std::size_t k = outputs; k < largestOutputCount; ++k)
      if (role == outputRoles[k].select || role == outputRoles[k].polarity) return false;
    for (std::size_t k = generators; k < largestGeneratorCount; ++k) {
      const GeneratorRoles& g = generatorRoles[k];
      // All five roles are tested, because a row left in for a generator the unit lacks would be
      // bound by neither controlRoles nor groups.
      if (role == g.clearDownscale || role == g.downscale || role == g.phase || role == g.delay || role == g.width)
        return false;
    }
    // The function only excludes, so a role from outside the trigger unit also gives true. Ask it
    // only about roles that registerForms lists.
    return true;
  }

  // Counts with the same test that rows applies, so the array there is filled exactly. Four
  // outputs and four generators keep all 69 forms; two of each drop 2 * 2 output roles and 2 * 5
  // generator roles, which leaves 55.
  static constexpr std::size_t rowCount = [] {
    std::size_t count = 0;
    for (const RegisterForm& form : registerForms) if (has(form.role)) ++count;
    return count;
  }();

  // The unit's rows for the trigger cameras `cameras`, the trigger unit's registers of the camera ports.
  static constexpr std::array<DesignRegisterRow, rowCount> rows(RegisterCameras cameras) {
    RegisterCameras followers = cameras;
    // Clears the bit of camera 0: cameras 0 and 1 (binary 11) leave only camera 1 (binary 10). If
    // camera 0 were the only camera, the mask would become 0 without being shared, which
    // isWellFormed rejects.
    followers.mask = static_cast<std::uint8_t>(followers.mask & ~1U);
    std::array<DesignRegisterRow, rowCount> all{};
    std::size_t next = 0;
    for (const RegisterForm& form : registerForms) {
      // A skipped form does not advance `next`, so the rows stay contiguous.
      if (!has(form.role)) continue;
      // A Shared form ignores `cameras` altogether: its mask is 0 and its flag makes has() true
      // for every camera below maxCameras.
      const RegisterCameras scope = form.scope == Scope::Shared        ? sharedByAllCameras
                                    : form.scope == Scope::AllButFirst ? followers
                                                                       : cameras;
      // The name form is a view of a string literal, so rows can be copied freely without losing
      // their names. The kind makes designRegisterName put the trigger process in front.
      all[next++] = {form.role, form.nameForm, scope, RegisterKind::TriggerUnit};
    }
    return all;
  }

  // The roles that start, stop and switch the trigger, which each camera binds together with its
  // image path's leading registers: the output selects, the slave mode, and the controls of the
  // generators and the queue.
  static constexpr std::array<Role, outputs + generators + 8> controlRoles() {
    // The 8 counts the two fixed lists of four roles below, so a role added to either must raise
    // it here and in the return type. Four outputs and four generators give 16 roles, two of each
    // give 12. They share one binding group with the image path's leading roles, and that group
    // holds at most 32.
    std::array<Role, outputs + generators + 8> roles{};
    std::size_t next = 0;
    for (std::size_t k = 0; k < outputs; ++k) roles[next++] = outputRoles[k].select;
    // SynchronizeSlaveMode stands in the list for every camera, but its row leaves out camera 0,
    // so the map skips it there and goes on to the next role.
    for (Role role : {Role::SynchronizeSlaveMode, Role::TriggerModeSelectExternal, Role::PulseFormGeneratorsEnable,
                      Role::MissingFrameResetMissing})
      roles[next++] = role;
    // Only the clear registers of the generators are bound here; their downscale, phase, delay and
    // width follow in groups.
    for (std::size_t k = 0; k < generators; ++k) roles[next++] = generatorRoles[k].clearDownscale;
    for (Role role : {Role::GeneratorsClearQueuePulse, Role::GeneratorsEnableQueue, Role::DownscaleClear,
                      Role::GeneratorsClearDownscale})
      roles[next++] = role;
    return roles;
  }

  // The rest of the unit, bound after the image paths; pairs of roles are bound camera by camera.
  static constexpr std::array<DesignRegisterGroup, 29 + 4 * generators + outputs> groups() {
    using enum DesignRegisterRole;
    // The 29 is made up of the 22 groups listed here, the two camera-trigger groups after the
    // generators and the five single roles at the end. A group of one role is bound for all its
    // cameras before the next group starts. A pair alternates: with two cameras,
    // GeneratorMaximumReached and GeneratorQueueValue of camera 0 come first, then both of camera
    // 1.
    std::array<DesignRegisterGroup, 29 + 4 * generators + outputs> order{{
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
    }};
    // The number of groups in the initializer above, so it must change whenever one is added or
    // removed. A smaller value would overwrite the last listed groups, and a larger one would
    // leave an empty group and run past the end of the array.
    std::size_t next = 22;
    for (std::size_t k = 0; k < generators; ++k) {
      const GeneratorRoles& g = generatorRoles[k];
      // Each role gets a group of its own, so the downscale of every camera is bound before the
      // first phase. clearDownscale is left out because controlRoles already binds it, and
      // isWellFormed rejects a role bound twice.
      for (Role role : {g.downscale, g.phase, g.delay, g.width}) order[next++] = DesignRegisterGroup{role};
    }
    // The select and polarity form one group, so each camera's two registers are bound next to
    // each other.
    order[next++] = DesignRegisterGroup{TriggerCameraSelect, TriggerCameraPolarity};
    order[next++] = DesignRegisterGroup{ActionCommandPendingCount};
    // Only the polarities remain to be bound here, one group per output; the selects are in
    // controlRoles.
    for (std::size_t k = 0; k < outputs; ++k) order[next++] = DesignRegisterGroup{outputRoles[k].polarity};
    // These five fill the array exactly: with four outputs and four generators, 22 + 16 + 2 + 4 +
    // 5 = 49.
    for (Role role : {OutputStatisticsSelect, OutputStatisticsReadPulses, OutputStatisticsClearPulses,
                      MissingFrameClear, OutputEventSelect})
      order[next++] = DesignRegisterGroup{role};
    // The 49 groups of the largest unit hold 53 roles, since four of them are pairs. Together with
    // the 16 of controlRoles that makes 69, one for each row.
    return order;
  }
};

}  // namespace velq::triggerUnit
