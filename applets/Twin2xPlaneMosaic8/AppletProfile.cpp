// Twin2xPlaneMosaic8's profile: two Bayer area-scan cameras on two aggregated GigE Vision ports
// each, demosaiced to 24-bit RGB with white balance and a lookup table per colour, and a trigger
// unit with four outputs and four pulse-form generators per camera, on the older entry points.
#include "applets/Twin2xPlaneMosaic8/AppletProfile.h"

#include <array>
#include <string_view>

#include "applets/Twin2xPlaneMosaic8/BayerPattern.h"
#include "applets/Twin2xPlaneMosaic8/ColourLookupTables.h"
#include "applets/Twin2xPlaneMosaic8/Dimensions.h"
#include "applets/Twin2xPlaneMosaic8/ParameterTable.h"
#include "applets/common/camera/LinkAggregationTables.h"

namespace velq::Twin2xPlaneMosaic8 {
namespace {

constexpr std::array<EnumEntry, 1> outputFormats{{
    {"Color 24bit", 2, "FG_COL24"},
}};

// Camera 0's aliases; the trigger-input rows carry no camera token and are shared by both cameras.
constexpr std::array<EventAlias, 24> cameraZeroEventAliases{{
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
constexpr std::array<std::string_view, 4> eventAliasCameraTokens{"CAM0", "Cam0", "PORT_0", "Process0"};

}  // namespace

// No camera simulator: the ports' images come from the cameras. Offsets go up to the buffer size
// less the partner size; the white-balance gains reach 4.
constexpr AppletProfile profile{
    .appletName = "Twin2xPlaneMosaic8",
    .designImageName = "Twin2xPlaneMosaic8.hap",
    .cameraCount = cameraCount,
    .maxImageWidth = 4096,
    .minImageWidth = 16,
    .imageWidthStep = 8,
    .maxImageHeight = 4096,
    .minImageHeight = 2,
    .lutEntries = 256,
    .lutInBits = 8,
    .lutOutBits = 8,
    .pixelDepth = 8,
    .processingGainMax = 256.0,
    .cameraFormats = linkAggregation::cameraFormats,
    .outputFormats = outputFormats,
    .outputFormat = 2,
    .generatorByteFactors = {},
    .triggerOutputSources = linkAggregation::triggerOutputSources,
    .pulseFormGeneratorCount = 4,
    .whiteBalanceGainMax = 4.0,
    .appletVersion = 2,
    .appletRevision = 4,
    .parameterTable = parameterTable,
    .eventAliases = {.cameraZeroRows = cameraZeroEventAliases,
                     .cameraTokens = eventAliasCameraTokens,
                     .designNamesOnce = true},
    .entryGeneration = EntryGeneration::Older,
    .triggerOutputCount = 4,
    .largestTriggerInputDownscale = 4294967295,
    .offsetsKeepMinimumSize = false,
    .lutChannels = colourLutChannels,
    .offsetFollower = followOffsets,
};

}  // namespace velq::Twin2xPlaneMosaic8
