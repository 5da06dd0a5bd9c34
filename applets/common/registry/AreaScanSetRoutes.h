// The set routes that the four-camera area-scan applets share: the region of interest, the camera
// simulator, the trigger unit and the digital outputs, and the read-only ids of the status and
// runtime parameters. Each applet's table adds the routes of its own image path.
#pragma once

#include <array>

#include "applets/common/registry/JoinedTables.h"
#include "applets/common/registry/ParameterIds.h"
#include "applets/common/registry/SetRoutes.h"

namespace velq::areaScan {

inline constexpr std::array<SetterRow, 49> sharedWritableRoutes{{
    {FG_TRIGGER_FRAMESPERSECOND, &fromDouble<setTriggerFramesPerSecond>},
    {FG_WIDTH, &fromInt32<setWidth>},
    {FG_HEIGHT, &fromInt32<setHeight>},
    {FG_XOFFSET, &fromInt32<setXOffset>},
    {FG_YOFFSET, &fromInt32<setYOffset>},
    {FG_TIMEOUT, &fromInt32<setTimeout>},
    {FG_FORMAT, &fromInt32<setFormat>},
    {FG_BITALIGNMENT, &fromInt32<setBitAlignment>},
    {FG_TRIGGERIN_SRC, &fromInt32<setTriggerInSrc>},
    {FG_TRIGGERIN_POLARITY, &fromInt32<setTriggerInPolarity>},
    {FG_SENDSOFTWARETRIGGER, &fromInt32<setSendSoftwareTrigger>},
    {FG_GBE_CAMTYPE, &fromInt32<setGbeCamType>},
    {FG_DIGIO_OUTPUT, &fromInt32<setDigIoOutput>},
    {FG_GEN_ENABLE, &fromInt32<setGenEnable>},
    {FG_GEN_WIDTH, &fromInt32<setGenWidth>},
    {FG_GEN_HEIGHT, &fromInt32<setGenHeight>},
    {FG_GEN_LINE_GAP, &fromInt32<setGenLineGap>},
    {FG_GEN_FREQ, &fromDouble<setGenFreq>},
    {FG_GEN_ACCURACY, &fromInt32<setGenAccuracy>},
    {FG_GEN_ROLL, &fromInt32<setGenRoll>},
    {FG_GEN_START, &fromInt32<setGenStart>},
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

// The description query is read-only like the parameters here.
inline constexpr std::array<std::int32_t, 33> sharedReadOnlyIds{
    FG_APC_STOP_TIMEOUT, FG_CAMSTATUS, FG_CAMSTATUS_EXTENDED, FG_NR_OF_DMAS, FG_NR_OF_CAMS, FG_NR_OF_PROCESSES,
    FG_DMA_PORT, FG_CAM_PORT, FG_PIXELDEPTH, FG_TRANSFER_LEN, FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL,
    FG_DIGIO_INPUT, FG_APPLET_ID, FG_APPLET_VERSION, FG_APPLET_REVISION, FG_DMASTATUS, FG_HAP_FILE,
    FG_PARAMETER_DESCRIPTION, FG_GEN_PASSIVE, FG_GEN_ACTIVE, FG_GEN_LINE_WIDTH, FG_SOFTWARETRIGGER_IS_BUSY,
    FG_FILLLEVEL, FG_OVERFLOW, FG_CAMERA_ACTION_COMMAND_PENDING_COUNT, FG_TRIGGER_EXCEEDED_PERIOD_LIMITS,
    FG_TRIGGERIN_STATS_PULSECOUNT, FG_TRIGGERIN_STATS_FREQUENCY, FG_TRIGGERIN_STATS_MINFREQUENCY,
    FG_TRIGGERIN_STATS_MAXFREQUENCY, FG_TRIGGERQUEUE_FILLLEVEL, FG_TRIGGEROUT_STATS_PULSECOUNT,
    FG_MISSING_CAMERA_FRAME_RESPONSE};

// The shared routes followed by the applet's own, as one table.
template <std::size_t ownCount>
constexpr auto setRoutesWith(const std::array<SetterRow, ownCount>& own) {
  return joined(sharedWritableRoutes, readOnlyRows(sharedReadOnlyIds), own);
}

}  // namespace velq::areaScan
