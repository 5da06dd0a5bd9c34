// The event aliases of the two-camera link-aggregation designs: per camera its frame buffer's
// overflow, its frames, the eight trigger inputs both cameras share and its trigger monitoring.
#pragma once

#include <array>
#include <string_view>

#include "applets/common/vocabulary/AppletProfile.h"

namespace velq::linkAggregation {

// Camera 0's aliases; the trigger-input rows carry no camera token and are shared by both cameras.
inline constexpr std::array<EventAlias, 24> cameraZeroEventAliases{{
    {"FG_OVERFLOW_CAM0", "Device1_Process0_Overflow_Overflow"},
    {"FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameStart"},
    {"FG_END_OF_FRAME_CAM_PORT_0", "Device1_Process2_Trigger_Monitoring_FVALEvents_Cam0_FrameEnd"},
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin0"},
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin0"},
    {"FG_TRIGGER_INPUT1_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin1"},
    {"FG_TRIGGER_INPUT1_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin1"},
    {"FG_TRIGGER_INPUT2_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin2"},
    {"FG_TRIGGER_INPUT2_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin2"},
    {"FG_TRIGGER_INPUT3_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin3"},
    {"FG_TRIGGER_INPUT3_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin3"},
    {"FG_TRIGGER_INPUT4_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin4"},
    {"FG_TRIGGER_INPUT4_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin4"},
    {"FG_TRIGGER_INPUT5_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin5"},
    {"FG_TRIGGER_INPUT5_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin5"},
    {"FG_TRIGGER_INPUT6_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin6"},
    {"FG_TRIGGER_INPUT6_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin6"},
    {"FG_TRIGGER_INPUT7_RISING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin7"},
    {"FG_TRIGGER_INPUT7_FALLING", "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_NotPin7"},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0Override"},
    {"FG_MISSING_CAM0_FRAME_RESPONSE", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0MissingFrame"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOn"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_OFF", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOff"},
    {"FG_TRIGGER_OUTPUT_CAM0", "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam0OutputEvent"},
}};

// The overflow event is the camera's own image path's, "Process0" for camera 0.
inline constexpr std::array<std::string_view, 4> eventAliasCameraTokens{"CAM0", "Cam0", "PORT_0", "Process0"};

// The design's own names enter once, before both cameras' aliases.
inline constexpr EventAliasTable eventAliases{
    .cameraZeroRows = cameraZeroEventAliases, .cameraTokens = eventAliasCameraTokens, .designNamesOnce = true};

}  // namespace velq::linkAggregation
