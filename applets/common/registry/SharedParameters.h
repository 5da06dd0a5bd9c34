// The parameter rows that several applet families share, in pieces in registration order: the
// applet's identity, its status with the runtime's parameters and the camera format, the region of
// interest, the output format, a lookup table's properties, its single gray table and its files and processing values; a trigger unit's
// modes and input side, its pulse-form generators 0 and 1 and 2 and 3, its camera trigger and
// outputs 0 and 1 and 2 and 3, its statistics and output event, and the digital outputs. Ids are
// named by their family constants, never derived from a position.
#pragma once

#include <array>

#include "applets/common/vocabulary/AppletProfile.h"
#include "applets/common/vocabulary/ParameterIds.h"

namespace velq::sharedParameters {

inline constexpr std::array<ParameterRow, 4> appletParameters{{
    {.id = FG_TIMEOUT, .name = "FG_TIMEOUT", .description = "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
    {.id = FG_APPLET_VERSION, .name = "FG_APPLET_VERSION", .description = "Returns the applet version."},
    {.id = FG_APPLET_REVISION, .name = "FG_APPLET_REVISION", .description = "Returns the applet revision."},
    {.id = FG_APPLET_ID, .name = "FG_APPLET_ID", .description = "Returns the applet id."},
}};

inline constexpr std::array<ParameterRow, 11> statusAndCameraFormat{{
    {.id = FG_DMASTATUS, .name = "FG_DMASTATUS", .description = "Returns the status of the DMA transmission."},
    {.id = FG_CAMSTATUS, .name = "FG_CAMSTATUS", .description = "Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest."},
    {.id = FG_CAMSTATUS_EXTENDED, .name = "FG_CAMSTATUS_EXTENDED", .description = "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = BufferStatus-LSB, 7 = BufferStatus-MSB"},
    {.id = FG_TRANSFER_LEN, .name = "FG_TRANSFER_LEN", .description = ""},
    {.id = FG_NR_OF_PROCESSES, .name = "FG_NR_OF_PROCESSES", .description = ""},
    {.id = FG_NR_OF_DMAS, .name = "FG_NR_OF_DMAS", .description = ""},
    {.id = FG_NR_OF_CAMS, .name = "FG_NR_OF_CAMS", .description = ""},
    {.id = FG_DMA_PORT, .name = "FG_DMA_PORT", .description = ""},
    {.id = FG_CAM_PORT, .name = "FG_CAM_PORT", .description = ""},
    {.id = FG_APC_STOP_TIMEOUT, .name = "FG_APC_STOP_TIMEOUT", .description = ""},
    {.id = FG_GBE_CAMTYPE, .name = "FG_GBE_CAMTYPE", .description = "Select the Camera's Pixel Format."},
}};

inline constexpr std::array<ParameterRow, 5> regionOfInterest{{
    {.id = FG_WIDTH, .name = "FG_WIDTH", .description = "Image width of the acquisition ROI."},
    {.id = FG_HEIGHT, .name = "FG_HEIGHT", .description = "Image height of the acquisition ROI."},
    {.id = FG_XOFFSET, .name = "FG_XOFFSET", .description = "X-offset of the acquisition ROI."},
    {.id = FG_YOFFSET, .name = "FG_YOFFSET", .description = "Y-offset of the acquisition ROI."},
    {.id = FG_FILLLEVEL, .name = "FG_FILLLEVEL", .description = "Fill level of the buffers."},
}};

inline constexpr std::array<ParameterRow, 3> outputFormat{{
    {.id = FG_FORMAT, .name = "FG_FORMAT", .description = "Pixel format of the output image."},
    {.id = FG_BITALIGNMENT, .name = "FG_BITALIGNMENT", .description = "Defines if the output data are right aligned or left aligned."},
    {.id = FG_PIXELDEPTH, .name = "FG_PIXELDEPTH", .description = "Internal processing bit depth of the applet."},
}};

inline constexpr std::array<ParameterRow, 4> lookupTableProperties{{
    {.id = FG_LUT_TYPE, .name = "FG_LUT_TYPE", .description = "Enables the LUT to be load with custom values or use the applet's processor."},
    {.id = FG_LUT_IMPLEMENTATION_TYPE, .name = "FG_LUT_IMPLEMENTATION_TYPE", .description = "Type of LUT implementation."},
    {.id = FG_LUT_IN_BITS, .name = "FG_LUT_IN_BITS", .description = "Pixel bit depth at LUT input."},
    {.id = FG_LUT_OUT_BITS, .name = "FG_LUT_OUT_BITS", .description = "Pixel bit depth at LUT output."},
}};

inline constexpr std::array<ParameterRow, 1> grayLutValue{{
    {.id = FG_LUT_VALUE, .name = "FG_LUT_VALUE", .description = "Field with LUT Values."},
}};

inline constexpr std::array<ParameterRow, 6> lookupTableFilesAndProcessing{{
    {.id = FG_LUT_CUSTOM_FILE, .name = "FG_LUT_CUSTOM_FILE", .description = "Filename with custom lookup table values."},
    {.id = FG_LUT_SAVE_FILE, .name = "FG_LUT_SAVE_FILE", .description = "Save current LUT configuration."},
    {.id = FG_PROCESSING_OFFSET, .name = "FG_PROCESSING_OFFSET", .description = "Offset correction value. Available when LUT functionality is enabled."},
    {.id = FG_PROCESSING_GAIN, .name = "FG_PROCESSING_GAIN", .description = "Gain correction value. Available when LUT functionality is enabled."},
    {.id = FG_PROCESSING_GAMMA, .name = "FG_PROCESSING_GAMMA", .description = "Gamma correction value. Available when LUT functionality is enabled."},
    {.id = FG_PROCESSING_INVERT, .name = "FG_PROCESSING_INVERT", .description = "Invert output. Available when LUT functionality is enabled."},
}};

inline constexpr std::array<ParameterRow, 26> triggerModeAndInput{{
    {.id = FG_AREATRIGGERMODE, .name = "FG_AREATRIGGERMODE", .description = "Trigger mode for the area trigger signal generation."},
    {.id = FG_TRIGGERSTATE, .name = "FG_TRIGGERSTATE", .description = "State of the trigger system."},
    {.id = FG_TRIGGER_FRAMESPERSECOND, .name = "FG_TRIGGER_FRAMESPERSECOND", .description = "Base frequency (=frame rate) of the trigger output."},
    {.id = FG_TRIGGER_EXCEEDED_PERIOD_LIMITS, .name = "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", .description = "The trigger input signal frequency exceeds the allowed output frequency."},
    {.id = FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR, .name = "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", .description = "Clear the exceeded period limits register."},
    {.id = FG_TRIGGERIN_DEBOUNCE, .name = "FG_TRIGGERIN_DEBOUNCE", .description = "Set the debounce time for trigger input signals."},
    {.id = FG_DIGIO_INPUT, .name = "FG_DIGIO_INPUT", .description = "Current input signal levels of all inputs (Bitmask)."},
    {.id = FG_TRIGGERIN_SRC, .name = "FG_TRIGGERIN_SRC", .description = "Select the trigger input source for external trigger mode."},
    {.id = FG_TRIGGERIN_POLARITY, .name = "FG_TRIGGERIN_POLARITY", .description = "Polarity of the trigger input signal."},
    {.id = FG_TRIGGERIN_DOWNSCALE, .name = "FG_TRIGGERIN_DOWNSCALE", .description = "Downscale of the trigger input signals."},
    {.id = FG_TRIGGERIN_DOWNSCALE_PHASE, .name = "FG_TRIGGERIN_DOWNSCALE_PHASE", .description = "Select the pulse index for each downscale series."},
    {.id = FG_TRIGGERIN_BYPASS_SRC, .name = "FG_TRIGGERIN_BYPASS_SRC", .description = "Select the trigger input source for external trigger mode."},
    {.id = FG_SENDSOFTWARETRIGGER, .name = "FG_SENDSOFTWARETRIGGER", .description = "Add pulses to trigger queue."},
    {.id = FG_SOFTWARETRIGGER_IS_BUSY, .name = "FG_SOFTWARETRIGGER_IS_BUSY", .description = "Check if the trigger system is still processing software trigger pulses."},
    {.id = FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL, .name = "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", .description = "Number of pulses in queue which have to be processed."},
    {.id = FG_TRIGGERIN_STATS_PULSECOUNT, .name = "FG_TRIGGERIN_STATS_PULSECOUNT", .description = "Pulse count of input."},
    {.id = FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR, .name = "FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", .description = "Clear the input signal pulse counter."},
    {.id = FG_TRIGGERIN_STATS_FREQUENCY, .name = "FG_TRIGGERIN_STATS_FREQUENCY", .description = "Current Frequency of the input pulses."},
    {.id = FG_TRIGGERIN_STATS_MINFREQUENCY, .name = "FG_TRIGGERIN_STATS_MINFREQUENCY", .description = "The detected minimum input frequency."},
    {.id = FG_TRIGGERIN_STATS_MAXFREQUENCY, .name = "FG_TRIGGERIN_STATS_MAXFREQUENCY", .description = "The detected maximum input frequency."},
    {.id = FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR, .name = "FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", .description = "Clear minimum and maximum frequency measurement."},
    {.id = FG_TRIGGER_MULTIPLY_PULSES, .name = "FG_TRIGGER_MULTIPLY_PULSES", .description = "Upscale i.e. duplicate each external or software generated trigger pulse with a period specified by FG_TRIGGER_FRAMESPERSEC."},
    {.id = FG_TRIGGERQUEUE_MODE, .name = "FG_TRIGGERQUEUE_MODE", .description = "Enable or disable the trigger queue and output frequency limitation specified by FG_TRIGGER_FRAMESPERSEC."},
    {.id = FG_TRIGGERQUEUE_FILLLEVEL, .name = "FG_TRIGGERQUEUE_FILLLEVEL", .description = "Filllevel of trigger queue."},
    {.id = FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, .name = "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", .description = "Set the threshold for generating a queue fill level ON event."},
    {.id = FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD, .name = "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", .description = "Set the threshold for generating a queue fill level OFF event."},
}};

inline constexpr std::array<ParameterRow, 8> pulseFormGeneratorsZeroAndOne{{
    {.id = FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, .name = "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", .description = "Downscale factor of the pulse form generator input."},
    {.id = FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, .name = "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", .description = "Select the pulse index for each downscale series."},
    {.id = FG_TRIGGER_PULSEFORMGEN0_DELAY, .name = "FG_TRIGGER_PULSEFORMGEN0_DELAY", .description = "Delay between the input and the output."},
    {.id = FG_TRIGGER_PULSEFORMGEN0_WIDTH, .name = "FG_TRIGGER_PULSEFORMGEN0_WIDTH", .description = "Signal Output Width."},
    {.id = FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, .name = "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", .description = "Downscale factor of the pulse form generator input."},
    {.id = FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, .name = "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", .description = "Select the pulse index for each downscale series."},
    {.id = FG_TRIGGER_PULSEFORMGEN1_DELAY, .name = "FG_TRIGGER_PULSEFORMGEN1_DELAY", .description = "Delay between the input and the output."},
    {.id = FG_TRIGGER_PULSEFORMGEN1_WIDTH, .name = "FG_TRIGGER_PULSEFORMGEN1_WIDTH", .description = "Signal Output Width."},
}};

inline constexpr std::array<ParameterRow, 8> pulseFormGeneratorsTwoAndThree{{
    {.id = FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, .name = "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", .description = "Downscale factor of the pulse form generator input."},
    {.id = FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, .name = "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", .description = "Select the pulse index for each downscale series."},
    {.id = FG_TRIGGER_PULSEFORMGEN2_DELAY, .name = "FG_TRIGGER_PULSEFORMGEN2_DELAY", .description = "Delay between the input and the output."},
    {.id = FG_TRIGGER_PULSEFORMGEN2_WIDTH, .name = "FG_TRIGGER_PULSEFORMGEN2_WIDTH", .description = "Signal Output Width."},
    {.id = FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, .name = "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", .description = "Downscale factor of the pulse form generator input."},
    {.id = FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, .name = "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", .description = "Select the pulse index for each downscale series."},
    {.id = FG_TRIGGER_PULSEFORMGEN3_DELAY, .name = "FG_TRIGGER_PULSEFORMGEN3_DELAY", .description = "Delay between the input and the output."},
    {.id = FG_TRIGGER_PULSEFORMGEN3_WIDTH, .name = "FG_TRIGGER_PULSEFORMGEN3_WIDTH", .description = "Signal Output Width."},
}};

inline constexpr std::array<ParameterRow, 4> cameraTriggerAndOutputsZeroAndOne{{
    {.id = FG_CAMERA_ACTION_COMMAND_SOURCE, .name = "FG_CAMERA_ACTION_COMMAND_SOURCE", .description = "Select the source of the signal send to the camera using the action commands."},
    {.id = FG_CAMERA_ACTION_COMMAND_PENDING_COUNT, .name = "FG_CAMERA_ACTION_COMMAND_PENDING_COUNT", .description = "Number of pending camera action commands."},
    {.id = FG_TRIGGEROUT_SELECT0, .name = "FG_TRIGGEROUT_SELECT0", .description = "Select the output source. Note the differing pin allocation for each camera."},
    {.id = FG_TRIGGEROUT_SELECT1, .name = "FG_TRIGGEROUT_SELECT1", .description = "Select the output source. Note the differing pin allocation for each camera."},
}};

inline constexpr std::array<ParameterRow, 2> triggerOutputsTwoAndThree{{
    {.id = FG_TRIGGEROUT_SELECT2, .name = "FG_TRIGGEROUT_SELECT2", .description = "Select the output source. Note the differing pin allocation for each camera."},
    {.id = FG_TRIGGEROUT_SELECT3, .name = "FG_TRIGGEROUT_SELECT3", .description = "Select the output source. Note the differing pin allocation for each camera."},
}};

inline constexpr std::array<ParameterRow, 6> triggerStatisticsAndOutputEvent{{
    {.id = FG_TRIGGEROUT_STATS_SOURCE, .name = "FG_TRIGGEROUT_STATS_SOURCE", .description = "Select the pulse form generator which has to be analyzed."},
    {.id = FG_TRIGGEROUT_STATS_PULSECOUNT, .name = "FG_TRIGGEROUT_STATS_PULSECOUNT", .description = "Pulse count."},
    {.id = FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, .name = "FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", .description = "Clear pulse counter."},
    {.id = FG_MISSING_CAMERA_FRAME_RESPONSE, .name = "FG_MISSING_CAMERA_FRAME_RESPONSE", .description = "Frame grabber received no frame for trigger pulse."},
    {.id = FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, .name = "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", .description = "Clear Missing Camera Frame Response Register."},
    {.id = FG_TRIGGER_OUTPUT_EVENT_SELECT, .name = "FG_TRIGGER_OUTPUT_EVENT_SELECT", .description = "Select the pulse form generator for event monitoring."},
}};

// The legacy outputs of the four-camera designs.
inline constexpr std::array<ParameterRow, 1> digitalOutput{{
    {.id = FG_DIGIO_OUTPUT, .name = "FG_DIGIO_OUTPUT", .description = "Warning Legacy Parameter! Set outputs 3 and 7. Can be overwritten by other processes and output parameters."},
}};

}  // namespace velq::sharedParameters
