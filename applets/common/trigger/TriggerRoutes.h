// The switch routes of a trigger unit: those of its modes, rate, input side, first two pulse-form
// generators and outputs, statistics and output event, and those of generators and outputs 2 and 3
// for the units that have them. Each family joins them where its table has them.
#pragma once

#include <array>

#include "applets/common/shapes/GetRoutes.h"
#include "applets/common/shapes/SetRoutes.h"
#include "applets/common/trigger/TriggerGenerators.h"
#include "applets/common/trigger/TriggerGetters.h"
#include "applets/common/trigger/TriggerInputs.h"
#include "applets/common/trigger/TriggerModeController.h"
#include "applets/common/trigger/TriggerOutputs.h"
#include "applets/common/vocabulary/ParameterIds.h"

namespace velq::triggerRoutes {

// Maps parameter ids to the functions that serve a set or a get. A set finds the row of its id and
// goes through an adapter, fromInt32 or fromDouble, which has the setter as its template argument,
// so that setters for integers and for doubles fit one row type. A get is answered from a block
// member, from a design register or by a getter of its own. Of the 44 ids in getRoutes 32 can be
// set; the other twelve are readings such as fill levels, counts and frequencies. Rows carry their
// id, so their order need not follow the parameter rows.
inline constexpr std::array<SetterRow, 32> setRoutes{{
    {FG_TRIGGER_FRAMESPERSECOND, &fromDouble<setTriggerFramesPerSecond>},
    {FG_TRIGGERIN_SRC, &fromInt32<setTriggerInSrc>},
    {FG_TRIGGERIN_POLARITY, &fromInt32<setTriggerInPolarity>},
    {FG_SENDSOFTWARETRIGGER, &fromInt32<setSendSoftwareTrigger>},
    {FG_CAMERA_ACTION_COMMAND_SOURCE, &fromInt32<setCameraActionCommandSource>},
    {FG_AREATRIGGERMODE, &fromInt32<setAreaTriggerMode>},
    {FG_TRIGGERSTATE, &fromInt32<setTriggerState>},
    {FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, &fromInt32<setTriggerExceededPeriodLimitsClear>},
    {FG_TRIGGERIN_DEBOUNCE, &fromDouble<setTriggerInDebounce>},
    {FG_TRIGGERIN_DOWNSCALE, &fromInt32<setTriggerInDownscale>},
    {FG_TRIGGERIN_DOWNSCALE_PHASE, &fromInt32<setTriggerInDownscalePhase>},
    {FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, &fromInt32<setTriggerInStatsPulseCountClear>},
    {FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, &fromInt32<setTriggerInStatsMinMaxFrequencyClear>},
    {FG_TRIGGER_MULTIPLY_PULSES, &fromInt32<setTriggerMultiplyPulses>},
    {FG_TRIGGERQUEUE_MODE, &fromInt32<setTriggerQueueMode>},
    {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, &fromInt32<setTriggerPulseFormGen0Downscale>},
    {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, &fromInt32<setTriggerPulseFormGen0DownscalePhase>},
    {FG_TRIGGER_PULSEFORMGEN0_DELAY, &fromDouble<setTriggerPulseFormGen0Delay>},
    {FG_TRIGGER_PULSEFORMGEN0_WIDTH, &fromDouble<setTriggerPulseFormGen0Width>},
    {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, &fromInt32<setTriggerPulseFormGen1Downscale>},
    {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, &fromInt32<setTriggerPulseFormGen1DownscalePhase>},
    {FG_TRIGGER_PULSEFORMGEN1_DELAY, &fromDouble<setTriggerPulseFormGen1Delay>},
    {FG_TRIGGER_PULSEFORMGEN1_WIDTH, &fromDouble<setTriggerPulseFormGen1Width>},
    {FG_TRIGGEROUT_SELECT0, &fromInt32<setTriggerOutSelect0>},
    {FG_TRIGGEROUT_SELECT1, &fromInt32<setTriggerOutSelect1>},
    {FG_TRIGGEROUT_STATS_SOURCE, &fromInt32<setTriggerOutStatsSource>},
    {FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, &fromInt32<setTriggerOutStatsPulseCountClear>},
    {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, &fromInt32<setTriggerQueueFillLevelEventOnThreshold>},
    {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, &fromInt32<setTriggerQueueFillLevelEventOffThreshold>},
    {FG_TRIGGER_OUTPUT_EVENT_SELECT, &fromInt32<setTriggerOutputEventSelect>},
    {FG_TRIGGERIN_BYPASS_SRC, &fromInt32<setTriggerInBypassSrc>},
    {FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, &fromInt32<setMissingCameraFrameResponseClear>},
}};

// Generators and outputs 2 and 3 share one piece here, although the parameter rows and the keys
// keep them in two, so a table that joins it takes all ten ids. Delay and width go through
// fromDouble because a 32-bit integer cannot hold a value such as 2.5; downscale, phase and output
// source are whole numbers and go through fromInt32.
inline constexpr std::array<SetterRow, 10> fourGeneratorSetRoutes{{
    {FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, &fromInt32<setTriggerPulseFormGen2Downscale>},
    {FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, &fromInt32<setTriggerPulseFormGen2DownscalePhase>},
    {FG_TRIGGER_PULSEFORMGEN2_DELAY, &fromDouble<setTriggerPulseFormGen2Delay>},
    {FG_TRIGGER_PULSEFORMGEN2_WIDTH, &fromDouble<setTriggerPulseFormGen2Width>},
    {FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, &fromInt32<setTriggerPulseFormGen3Downscale>},
    {FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, &fromInt32<setTriggerPulseFormGen3DownscalePhase>},
    {FG_TRIGGER_PULSEFORMGEN3_DELAY, &fromDouble<setTriggerPulseFormGen3Delay>},
    {FG_TRIGGER_PULSEFORMGEN3_WIDTH, &fromDouble<setTriggerPulseFormGen3Width>},
    {FG_TRIGGEROUT_SELECT2, &fromInt32<setTriggerOutSelect2>},
    {FG_TRIGGEROUT_SELECT3, &fromInt32<setTriggerOutSelect3>},
}};

// Has a row for each parameter of the four pieces that do not depend on generators or outputs 2
// and 3: 26 + 8 + 4 + 6 = 44. A parameter added to those pieces needs a row here too, and one in
// setRoutes if it can be set. The aliases Block and Role live inside the lambda, so a file that
// includes this header does not get them.
inline constexpr std::array<GetterRow, 44> getRoutes = [] {
  using namespace getters;
  using Block = CameraParameterBlock;
  using Role = DesignRegisterRole;
  // Integer settings are answered from the block, so FG_TRIGGEROUT_SELECT0 gives the chosen source
  // even while a stopped trigger has it only cached. The values set as doubles have getters of
  // their own. The input statistics registers hold periods, so the extremes cross over: with
  // pulses 10 ms and 20 ms apart, the longest period gives the minimum frequency, 1 / 0.020 s = 50
  // Hz, and the shortest the maximum, 100 Hz. Getting a clear parameter reads its own block
  // member, not the counter or flag it clears.
  return std::array<GetterRow, 44>{{
      {FG_TRIGGER_FRAMESPERSECOND, getTriggerFramesPerSecond},
      {FG_TRIGGERIN_SRC, cached<&Block::triggerInSrc>},
      {FG_TRIGGERIN_POLARITY, cached<&Block::triggerInPolarity>},
      {FG_SENDSOFTWARETRIGGER, cached<&Block::sendSoftwareTrigger>},
      {FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, getSoftwareTriggerQueueFillLevel},
      {FG_DIGIO_INPUT, fromRegister<Role::TriggerInputStatus>},
      {FG_SOFTWARETRIGGER_IS_BUSY, getSoftwareTriggerIsBusy},
      {FG_CAMERA_ACTION_COMMAND_SOURCE, cached<&Block::cameraActionCommandSource>},
      {FG_CAMERA_ACTION_COMMAND_PENDING_COUNT, fromRegister<Role::ActionCommandPendingCount>},
      {FG_AREATRIGGERMODE, cached<&Block::areaTriggerMode>},
      {FG_TRIGGERSTATE, cached<&Block::triggerState>},
      {FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, getTriggerExceededPeriodLimits},
      {FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, cached<&Block::triggerExceededPeriodLimitsClear>},
      {FG_TRIGGERIN_DEBOUNCE, getTriggerInDebounce},
      {FG_TRIGGERIN_DOWNSCALE, cached<&Block::triggerInDownscale>},
      {FG_TRIGGERIN_DOWNSCALE_PHASE, cached<&Block::triggerInDownscalePhase>},
      {FG_TRIGGERIN_STATS_PULSECOUNT, fromRegister<Role::InputStatisticsReadPulses>},
      {FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, cached<&Block::triggerInStatsPulseCountClear>},
      {FG_TRIGGERIN_STATS_FREQUENCY, frequencyOf<Role::InputStatisticsReadPeriod>},
      {FG_TRIGGERIN_STATS_MINFREQUENCY, frequencyOf<Role::InputStatisticsReadMax>},           // longest period
      {FG_TRIGGERIN_STATS_MAXFREQUENCY, frequencyOf<Role::InputStatisticsReadMin>},           // shortest period
      {FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, cached<&Block::triggerInStatsMinMaxFrequencyClear>},
      {FG_TRIGGER_MULTIPLY_PULSES, cached<&Block::triggerMultiplyPulses>},
      {FG_TRIGGERQUEUE_MODE, cached<&Block::triggerQueueMode>},
      {FG_TRIGGERQUEUE_FILLLEVEL, getTriggerQueueFillLevel},
      {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, cached<&Block::triggerPulseFormGen0Downscale>},
      {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, cached<&Block::triggerPulseFormGen0DownscalePhase>},
      {FG_TRIGGER_PULSEFORMGEN0_DELAY, getTriggerPulseFormGen0Delay},
      {FG_TRIGGER_PULSEFORMGEN0_WIDTH, getTriggerPulseFormGen0Width},
      {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, cached<&Block::triggerPulseFormGen1Downscale>},
      {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, cached<&Block::triggerPulseFormGen1DownscalePhase>},
      {FG_TRIGGER_PULSEFORMGEN1_DELAY, getTriggerPulseFormGen1Delay},
      {FG_TRIGGER_PULSEFORMGEN1_WIDTH, getTriggerPulseFormGen1Width},
      {FG_TRIGGEROUT_SELECT0, cached<&Block::triggerOutSelect0>},
      {FG_TRIGGEROUT_SELECT1, cached<&Block::triggerOutSelect1>},
      {FG_TRIGGEROUT_STATS_SOURCE, cached<&Block::triggerOutStatsSource>},
      {FG_TRIGGEROUT_STATS_PULSECOUNT, fromRegister<Role::OutputStatisticsReadPulses>},
      {FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, cached<&Block::triggerOutStatsPulseCountClear>},
      {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, cached<&Block::triggerQueueFillLevelEventOnThreshold>},
      {FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, cached<&Block::triggerQueueFillLevelEventOffThreshold>},
      {FG_TRIGGER_OUTPUT_EVENT_SELECT, cached<&Block::triggerOutputEventSelect>},
      {FG_TRIGGERIN_BYPASS_SRC, cached<&Block::triggerInBypassSrc>},
      {FG_MISSING_CAMERA_FRAME_RESPONSE, getMissingCameraFrameResponse},
      {FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, cached<&Block::missingCameraFrameResponseClear>},
  }};
}();

// The get side of fourGeneratorSetRoutes, with the same ten ids, so a change to one list belongs
// in the other as well. All ten are settings and no row names a register, which is why the lambda
// has no Role alias.
inline constexpr std::array<GetterRow, 10> fourGeneratorGetRoutes = [] {
  using namespace getters;
  using Block = CameraParameterBlock;
  // Delay and width name the same getters as the measured configuration keys of generators 2 and
  // 3, so a change to such a getter reaches both the parameter's get and its key. Downscale, phase
  // and output source have no getter of their own and are read from the block members that their
  // keys name too.
  return std::array<GetterRow, 10>{{
      {FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, cached<&Block::triggerPulseFormGen2Downscale>},
      {FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, cached<&Block::triggerPulseFormGen2DownscalePhase>},
      {FG_TRIGGER_PULSEFORMGEN2_DELAY, getTriggerPulseFormGen2Delay},
      {FG_TRIGGER_PULSEFORMGEN2_WIDTH, getTriggerPulseFormGen2Width},
      {FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, cached<&Block::triggerPulseFormGen3Downscale>},
      {FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, cached<&Block::triggerPulseFormGen3DownscalePhase>},
      {FG_TRIGGER_PULSEFORMGEN3_DELAY, getTriggerPulseFormGen3Delay},
      {FG_TRIGGER_PULSEFORMGEN3_WIDTH, getTriggerPulseFormGen3Width},
      {FG_TRIGGEROUT_SELECT2, cached<&Block::triggerOutSelect2>},
      {FG_TRIGGEROUT_SELECT3, cached<&Block::triggerOutSelect3>},
  }};
}();

}  // namespace velq::triggerRoutes
