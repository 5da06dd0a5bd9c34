// The tables the four-camera area-scan applets share: the grayscale camera formats and their bytes
// per pixel in the camera simulator, the trigger-output sources of a trigger unit with two
// pulse-form generators per camera, and the event aliases of each camera.
#pragma once

#include <array>
#include <string_view>

#include "applets/common/vocabulary/AppletProfile.h"

namespace velq::areaScan {

inline constexpr std::array<EnumEntry, 8> monoCameraFormats{{
    {"Mono 8bit", 0, "MONO8"},
    {"Mono 8bit signed", 1, "MONO8_SIGNED"},
    {"Mono 10bit", 2, "MONO10"},
    {"Mono 10bit packed", 3, "MONO10_PACKED"},
    {"Mono 12bit", 4, "MONO12"},
    {"Mono 12bit packed", 5, "MONO12_PACKED"},
    {"Mono 14bit", 7, "MONO14"},
    {"Mono 16bit", 6, "MONO16"},
}};

// The bytes per pixel 2e/d of every mono format: 1 for the 8-bit ones, 1.5 for the packed ones and 2
// for the unpacked wider ones, MONO14 (7) among them, which carries its 14 bits in 16 as MONO10 and
// MONO12 carry theirs.
inline constexpr std::array<GeneratorByteFactor, 8> monoByteFactors{{
    {.cameraFormat = 0, .numerator = 1, .denominator = 2},
    {.cameraFormat = 1, .numerator = 1, .denominator = 2},
    {.cameraFormat = 2, .numerator = 1, .denominator = 1},
    {.cameraFormat = 3, .numerator = 3, .denominator = 4},
    {.cameraFormat = 4, .numerator = 1, .denominator = 1},
    {.cameraFormat = 5, .numerator = 3, .denominator = 4},
    {.cameraFormat = 6, .numerator = 1, .denominator = 1},
    {.cameraFormat = 7, .numerator = 1, .denominator = 1},
}};

// Multiplexer inputs: 0 and 1 the pulse-form generators, 2 the trigger-input bypass, 3 the constant
// level. The values 2, 3, 8 and 9 belong to generators this design lacks.
inline constexpr std::array<TriggerOutputSource, 8> triggerOutputSources{{
    {.entry = {"Pulse Generator 0", 0, "PULSEGEN0"}, .select = 0, .invert = 0},
    {.entry = {"Pulse Generator 1", 1, "PULSEGEN1"}, .select = 1, .invert = 0},
    {.entry = {"Gnd", 4, "GND"}, .select = 3, .invert = 0},
    {.entry = {"Vcc", 5, "VCC"}, .select = 3, .invert = 1},
    {.entry = {"Not Pulse Generator 0", 6, "NOT_PULSEGEN0"}, .select = 0, .invert = 1},
    {.entry = {"Not Pulse Generator 1", 7, "NOT_PULSEGEN1"}, .select = 1, .invert = 1},
    {.entry = {"Input Bypass", 10, "INPUT_BYPASS"}, .select = 2, .invert = 0},
    {.entry = {"Not Input Bypass", 11, "NOT_INPUT_BYPASS"}, .select = 2, .invert = 1},
}};

// Camera 0's aliases; the trigger-input rows carry no camera token and are shared by all cameras.
inline constexpr std::array<EventAlias, 25> cameraZeroEventAliases{{
    {"FG_START_OF_FRAME_CAM_PORT_0", "Device1_Process4_Trigger_Monitoring_FVALEvents_Cam0_FrameStart"},
    {"FG_END_OF_FRAME_CAM_PORT_0", "Device1_Process4_Trigger_Monitoring_FVALEvents_Cam0_FrameEnd"},
    {"FG_TRIGGER_INPUT0_RISING", "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_Pin0"},
    {"FG_TRIGGER_INPUT0_FALLING", "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_NotPin0"},
    {"FG_TRIGGER_INPUT1_RISING", "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_Pin1"},
    {"FG_TRIGGER_INPUT1_FALLING", "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_NotPin1"},
    {"FG_TRIGGER_INPUT2_RISING", "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_Pin2"},
    {"FG_TRIGGER_INPUT2_FALLING", "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_NotPin2"},
    {"FG_TRIGGER_INPUT3_RISING", "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_Pin3"},
    {"FG_TRIGGER_INPUT3_FALLING", "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_NotPin3"},
    {"FG_TRIGGER_INPUT4_RISING", "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_Pin4"},
    {"FG_TRIGGER_INPUT4_FALLING", "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_NotPin4"},
    {"FG_TRIGGER_INPUT5_RISING", "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_Pin5"},
    {"FG_TRIGGER_INPUT5_FALLING", "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_NotPin5"},
    {"FG_TRIGGER_INPUT6_RISING", "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_Pin6"},
    {"FG_TRIGGER_INPUT6_FALLING", "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_NotPin6"},
    {"FG_TRIGGER_INPUT7_RISING", "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_Pin7"},
    {"FG_TRIGGER_INPUT7_FALLING", "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_NotPin7"},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CAM0", "Device1_Process4_Trigger_Monitoring_MonitoringEvents_Cam0Override"},
    {"FG_MISSING_CAM0_FRAME_RESPONSE", "Device1_Process4_Trigger_Monitoring_MonitoringEvents_Cam0MissingFrame"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_ON", "Device1_Process4_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOn"},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_THRESHOLD_CAM0_OFF", "Device1_Process4_Trigger_Monitoring_MonitoringEvents_Cam0HysteresisOff"},
    {"FG_TRIGGER_OUTPUT_CAM0", "Device1_Process4_Trigger_Monitoring_MonitoringEvents_Cam0OutputEvent"},
    {"FG_START_OF_FRAME_CAM_PORT_A", "Device1_Process4_Trigger_Monitoring_FVAL_CamPort0TransferStart"},
    {"FG_END_OF_FRAME_CAM_PORT_A", "Device1_Process4_Trigger_Monitoring_FVAL_CamPort0TransferEnd"},
}};

inline constexpr std::array<std::string_view, 5> eventAliasCameraTokens{"CAM0", "Cam0", "PORT_0", "CamPort0", "PORT_A"};
inline constexpr EventAliasTable eventAliases{.cameraZeroRows = cameraZeroEventAliases,
                                              .cameraTokens = eventAliasCameraTokens};

}  // namespace velq::areaScan
