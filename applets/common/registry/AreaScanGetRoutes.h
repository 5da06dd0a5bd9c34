// The get routes that the four-camera area-scan applets share; each applet's table adds the routes
// of its own image path. The runtime's own parameters and the description query are answered
// before any table is read.
#pragma once

#include <array>

#include "applets/common/registry/GetRoutes.h"
#include "applets/common/registry/JoinedTables.h"
#include "applets/common/registry/ParameterIds.h"

namespace velq::areaScan {

inline constexpr std::array<GetterRow, 74> sharedGetRoutes = [] {
  using namespace getters;
  using Block = CameraParameterBlock;
  using Role = DesignRegisterRole;
  return std::array<GetterRow, 74>{{
      {FG_TRIGGER_FRAMESPERSECOND, getTriggerFramesPerSecond},
      {FG_WIDTH, cached<&Block::width>},
      {FG_HEIGHT, cached<&Block::height>},
      {FG_XOFFSET, cached<&Block::xOffset>},
      {FG_YOFFSET, cached<&Block::yOffset>},
      {FG_TIMEOUT, cached<&Block::timeout>},
      {FG_FORMAT, cached<&Block::format>},
      {FG_CAMSTATUS, getCamStatus},
      {FG_CAMSTATUS_EXTENDED, getCamStatusExtended},
      {FG_PIXELDEPTH, fromProfile<&AppletProfile::pixelDepth>},
      {FG_BITALIGNMENT, cached<&Block::bitAlignment>},
      {FG_TRIGGERIN_SRC, cached<&Block::triggerInSrc>},
      {FG_TRIGGERIN_POLARITY, cached<&Block::triggerInPolarity>},
      {FG_SENDSOFTWARETRIGGER, cached<&Block::sendSoftwareTrigger>},
      {FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, getSoftwareTriggerQueueFillLevel},
      {FG_GBE_CAMTYPE, cached<&Block::gbeCamType>},
      {FG_DIGIO_INPUT, fromRegister<Role::TriggerInputStatus>},
      {FG_DIGIO_OUTPUT, cached<&Block::digIoOutput>},
      {FG_APPLET_ID, constant<0>},
      {FG_APPLET_VERSION, fromProfile<&AppletProfile::appletVersion>},
      {FG_APPLET_REVISION, fromProfile<&AppletProfile::appletRevision>},
      {FG_DMASTATUS, getDmaStatus},
      {FG_HAP_FILE, getHapFile},
      {FG_GEN_ENABLE, cached<&Block::genEnable>},
      {FG_GEN_PASSIVE, getGenPassive},
      {FG_GEN_ACTIVE, getGenActive},
      {FG_GEN_WIDTH, cached<&Block::genWidth>},
      {FG_GEN_LINE_WIDTH, getGenLineWidth},
      {FG_GEN_HEIGHT, cached<&Block::genHeight>},
      {FG_GEN_LINE_GAP, cached<&Block::genLineGap>},
      {FG_GEN_FREQ, cached<&Block::genFreq>},
      {FG_GEN_ACCURACY, cached<&Block::genAccuracy>},
      {FG_GEN_ROLL, cached<&Block::genRoll>},
      {FG_GEN_START, cached<&Block::genStart>},
      {FG_SOFTWARETRIGGER_IS_BUSY, getSoftwareTriggerIsBusy},
      {FG_FILLLEVEL, fromRegister<Role::BufferFillLevel>},
      {FG_OVERFLOW, fromRegister<Role::BufferOverflow>},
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

template <std::size_t ownCount>
constexpr auto getRoutesWith(const std::array<GetterRow, ownCount>& own) {
  return joined(sharedGetRoutes, own);
}

}  // namespace velq::areaScan
