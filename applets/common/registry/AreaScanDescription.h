// The description-tree categories that the four-camera area-scan applets share: the camera, the
// region of interest, the trigger unit, the output format, the camera simulator and the applet's
// status. Each applet's layout lists them with its own image-processing categories in its order.
// Rows read: group path below the category, display name, parameter, kind with limits (entries for
// an enumeration), access, level, unit, id. Access 3 marks the region of interest and the output
// format, 7 every other writable parameter, 1 read only.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "applets/common/camera/ParameterEnums.h"
#include "applets/common/registry/DescriptionTree.h"
#include "applets/common/registry/JoinedTables.h"
#include "applets/common/registry/ParameterIds.h"

namespace velq::areaScan::description {

using namespace velq::description;

inline constexpr const char* microseconds = "\xB5s";  // Latin-1 micro sign
inline constexpr double smallestStep = 0x1p-52;
// The double just below 62500000 / 2^32, the slowest trigger the generator's counter reaches.
inline constexpr double slowestFrameRate = std::bit_cast<double>(std::uint64_t{0x3F8DCD64FFFFFFFF});

inline constexpr std::array<Row, 1> camera{{
    {{}, "Input Format", "FG_GBE_CAMTYPE", ProfileEnumeration{ProfileTable::CameraFormats}, 7, 1, "", FG_GBE_CAMTYPE},
}};

inline constexpr std::array<Row, 4> regionOfInterest{{
    {{}, "Width", "FG_WIDTH", ProfileUInt32{8, ProfileLimit::ImageWidth, 4}, 3, 2, "pixel", FG_WIDTH},
    {{}, "Height", "FG_HEIGHT", UInt32{2, 65535, 1}, 3, 2, "pixel", FG_HEIGHT},
    {{}, "XOffset", "FG_XOFFSET", ProfileUInt32{0, ProfileLimit::XOffset, 4}, 3, 2, "pixel", FG_XOFFSET},
    {{}, "YOffset", "FG_YOFFSET", UInt32{0, 65534, 1}, 3, 2, "pixel", FG_YOFFSET},
}};

inline constexpr GroupPath triggerInput{"Trigger Input"};
inline constexpr GroupPath external{"Trigger Input", "External"};
inline constexpr GroupPath softwareTrigger{"Trigger Input", "Software Trigger"};
inline constexpr GroupPath inputStatistics{"Trigger Input", "Statistics"};
inline constexpr GroupPath sequencer{"Sequencer"};
inline constexpr GroupPath queue{"Queue"};
inline constexpr GroupPath pulseFormGenerator0{"Pulse Form Generator 0"};
inline constexpr GroupPath pulseFormGenerator1{"Pulse Form Generator 1"};
inline constexpr GroupPath actionCommand{"Camera Action Command"};
inline constexpr GroupPath digitalOutput{"Digital Output"};
inline constexpr GroupPath outputStatistics{"Digital Output", "Statistics"};
inline constexpr GroupPath outputEvent{"Output Event"};

inline constexpr std::array<Row, 57> trigger{{
    subgroup({}, "Trigger Input"),
    subgroup(triggerInput, "External"),
    {external, "Input Debounce", "FG_TRIGGERIN_DEBOUNCE", Double{0.096, 3.024, 0.048}, 7, 1, microseconds, FG_TRIGGERIN_DEBOUNCE},
    {external, "Digital Input", "FG_DIGIO_INPUT", UInt32{0, 255, 1}, 1, 1, "", FG_DIGIO_INPUT},
    {external, "Source", "FG_TRIGGERIN_SRC", Enumeration{enums::triggerInputSources}, 7, 1, "", FG_TRIGGERIN_SRC},
    {external, "Polarity", "FG_TRIGGERIN_POLARITY", Enumeration{enums::triggerInputPolarities}, 7, 1, "", FG_TRIGGERIN_POLARITY},
    {external, "Input Downscale", "FG_TRIGGERIN_DOWNSCALE", UInt32{1, 2147483647, 1}, 7, 2, "", FG_TRIGGERIN_DOWNSCALE},
    {external, "Downscale Phase", "FG_TRIGGERIN_DOWNSCALE_PHASE", UInt32{0, 4294967294, 1}, 7, 2, "", FG_TRIGGERIN_DOWNSCALE_PHASE},
    {external, "Bypass Source", "FG_TRIGGERIN_BYPASS_SRC", Enumeration{enums::triggerInputSources}, 7, 1, "", FG_TRIGGERIN_BYPASS_SRC},
    subgroup(triggerInput, "Software Trigger"),
    {softwareTrigger, "Send Pulses", "FG_SENDSOFTWARETRIGGER", UInt32{1, 1, 1}, 7, 2, "pulses", FG_SENDSOFTWARETRIGGER},
    {softwareTrigger, "Software Trigger Busy", "FG_SOFTWARETRIGGER_IS_BUSY", Enumeration{enums::busyFlags}, 1, 1, "", FG_SOFTWARETRIGGER_IS_BUSY},
    {softwareTrigger, "Software Trigger Queue Filllevel", "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", UInt32{0, 2040, 1}, 1, 2, "pulses", FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL},
    subgroup(triggerInput, "Statistics"),
    {inputStatistics, "Input Pulses", "FG_TRIGGERIN_STATS_PULSECOUNT", UInt32{0, 65535, 1}, 1, 1, "pulses", FG_TRIGGERIN_STATS_PULSECOUNT},
    {inputStatistics, "Clear Pulse Count", "FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", Enumeration{enums::apply}, 7, 1, "", FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR},
    {inputStatistics, "Current Frequency", "FG_TRIGGERIN_STATS_FREQUENCY", Double{0, 62500000, smallestStep}, 1, 1, "Hz", FG_TRIGGERIN_STATS_FREQUENCY},
    {inputStatistics, "Minimum Frequency", "FG_TRIGGERIN_STATS_MINFREQUENCY", Double{0, 62500000, smallestStep}, 1, 1, "Hz", FG_TRIGGERIN_STATS_MINFREQUENCY},
    {inputStatistics, "Maximum Frequency", "FG_TRIGGERIN_STATS_MAXFREQUENCY", Double{0, 62500000, smallestStep}, 1, 1, "Hz", FG_TRIGGERIN_STATS_MAXFREQUENCY},
    {inputStatistics, "Clear MinMax Frequency", "FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", Enumeration{enums::apply}, 7, 1, "", FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR},
    subgroup({}, "Sequencer"),
    {sequencer, "Upscale Trigger Pulses", "FG_TRIGGER_MULTIPLY_PULSES", UInt32{1, 65535, 1}, 7, 1, "", FG_TRIGGER_MULTIPLY_PULSES},
    subgroup({}, "Queue"),
    {queue, "Queue Mode", "FG_TRIGGERQUEUE_MODE", Enumeration{enums::onOff}, 7, 1, "", FG_TRIGGERQUEUE_MODE},
    {queue, "Filllevel", "FG_TRIGGERQUEUE_FILLLEVEL", UInt32{0, 2040, 1}, 1, 1, "pulses", FG_TRIGGERQUEUE_FILLLEVEL},
    {queue, "Queue Fill Level Event On Threshold", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", UInt32{2, 2047, 1}, 7, 1, "pulses", FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD},
    {queue, "Queue Fill Level Event Off Threshold", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", UInt32{2, 2047, 1}, 7, 1, "pulses", FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD},
    subgroup({}, "Pulse Form Generator 0"),
    {pulseFormGenerator0, "Downscale", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", UInt32{1, 7, 1}, 7, 2, "", FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE},
    {pulseFormGenerator0, "Phase", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", UInt32{0, 6, 1}, 7, 2, "", FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE},
    {pulseFormGenerator0, "Delay", "FG_TRIGGER_PULSEFORMGEN0_DELAY", Double{0, 34000000, 0.016}, 7, 1, microseconds, FG_TRIGGER_PULSEFORMGEN0_DELAY},
    {pulseFormGenerator0, "Signal Width", "FG_TRIGGER_PULSEFORMGEN0_WIDTH", Double{1, 68000000, 0.016}, 7, 1, microseconds, FG_TRIGGER_PULSEFORMGEN0_WIDTH},
    subgroup({}, "Pulse Form Generator 1"),
    {pulseFormGenerator1, "Downscale", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", UInt32{1, 7, 1}, 7, 2, "", FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE},
    {pulseFormGenerator1, "Phase", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", UInt32{0, 6, 1}, 7, 2, "", FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE},
    {pulseFormGenerator1, "Delay", "FG_TRIGGER_PULSEFORMGEN1_DELAY", Double{0, 34000000, 0.016}, 7, 1, microseconds, FG_TRIGGER_PULSEFORMGEN1_DELAY},
    {pulseFormGenerator1, "Signal Width", "FG_TRIGGER_PULSEFORMGEN1_WIDTH", Double{1, 68000000, 0.016}, 7, 1, microseconds, FG_TRIGGER_PULSEFORMGEN1_WIDTH},
    subgroup({}, "Camera Action Command"),
    {actionCommand, "Camera Action Command Source", "FG_CAMERA_ACTION_COMMAND_SOURCE", ProfileEnumeration{ProfileTable::TriggerOutputSources}, 7, 1, "", FG_CAMERA_ACTION_COMMAND_SOURCE},
    {actionCommand, "Pending Camera Action Command", "FG_CAMERA_ACTION_COMMAND_PENDING_COUNT", UInt32{0, 65535, 1}, 1, 1, "pulses", FG_CAMERA_ACTION_COMMAND_PENDING_COUNT},
    subgroup({}, "Digital Output"),
    subgroup(digitalOutput, "Statistics"),
    {outputStatistics, "Trigger Exceeded Period Limits", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", Enumeration{enums::yesNo}, 1, 1, "", FG_TRIGGER_EXCEEDED_PERIOD_LIMITS},
    {outputStatistics, "Clear Exceeded Period Limits Register", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", Enumeration{enums::apply}, 7, 1, "", FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR},
    {outputStatistics, "Source", "FG_TRIGGEROUT_STATS_SOURCE", ProfileEnumeration{ProfileTable::PulseFormGenerators}, 7, 1, "", FG_TRIGGEROUT_STATS_SOURCE},
    {outputStatistics, "Pulse Count", "FG_TRIGGEROUT_STATS_PULSECOUNT", UInt32{0, 65535, 1}, 1, 1, "pulses", FG_TRIGGEROUT_STATS_PULSECOUNT},
    {outputStatistics, "Clear pulse counter", "FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", Enumeration{enums::apply}, 7, 1, "", FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR},
    {outputStatistics, "Missing Camera Frame Response", "FG_MISSING_CAMERA_FRAME_RESPONSE", Enumeration{enums::yesNo}, 1, 1, "", FG_MISSING_CAMERA_FRAME_RESPONSE},
    {outputStatistics, "Clear Frame Response Register", "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", Enumeration{enums::apply}, 7, 1, "", FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR},
    {digitalOutput, "Output 0", "FG_TRIGGEROUT_SELECT0", ProfileEnumeration{ProfileTable::TriggerOutputSources}, 7, 1, "", FG_TRIGGEROUT_SELECT0},
    {digitalOutput, "Output 1", "FG_TRIGGEROUT_SELECT1", ProfileEnumeration{ProfileTable::TriggerOutputSources}, 7, 1, "", FG_TRIGGEROUT_SELECT1},
    {digitalOutput, "FG_DIGIO_OUTPUT", "FG_DIGIO_OUTPUT", UInt32{0, 3, 1}, 7, 1, "", FG_DIGIO_OUTPUT},
    subgroup({}, "Output Event"),
    {outputEvent, "Output Event Select", "FG_TRIGGER_OUTPUT_EVENT_SELECT", ProfileEnumeration{ProfileTable::PulseFormGenerators}, 7, 1, "", FG_TRIGGER_OUTPUT_EVENT_SELECT},
    {{}, "Area Trigger Mode", "FG_AREATRIGGERMODE", Enumeration{enums::firstPortTriggerModes, enums::otherPortTriggerModes}, 7, 1, "", FG_AREATRIGGERMODE},
    {{}, "Trigger State", "FG_TRIGGERSTATE", Enumeration{enums::triggerStates}, 7, 1, "", FG_TRIGGERSTATE},
    {{}, "Frames/Sec", "FG_TRIGGER_FRAMESPERSECOND", Double{slowestFrameRate, 6250000, smallestStep}, 7, 2, "Hz", FG_TRIGGER_FRAMESPERSECOND},
}};

inline constexpr std::array<Row, 3> outputFormat{{
    {{}, "Output Format", "FG_FORMAT", ProfileEnumeration{ProfileTable::OutputFormats}, 3, 1, "", FG_FORMAT},
    {{}, "Alignment", "FG_BITALIGNMENT", Enumeration{enums::bitAlignments}, 7, 1, "", FG_BITALIGNMENT},
    {{}, "Pixel Depth", "FG_PIXELDEPTH", UInt32{0, 128, 1}, 1, 1, "bit", FG_PIXELDEPTH},
}};

inline constexpr std::array<Row, 11> cameraSimulator{{
    {{}, "Image Source", "FG_GEN_ENABLE", Enumeration{enums::generatorSources}, 7, 1, "", FG_GEN_ENABLE},
    {{}, "Image Start", "FG_GEN_START", Enumeration{enums::onOff}, 7, 1, "", FG_GEN_START},
    {{}, "Width", "FG_GEN_WIDTH", UInt32{0, 65535, 1}, 7, 1, "pixel", FG_GEN_WIDTH},
    {{}, "Height", "FG_GEN_HEIGHT", UInt32{0, 65535, 1}, 7, 1, "pixel", FG_GEN_HEIGHT},
    {{}, "Line Gap", "FG_GEN_LINE_GAP", UInt32{0, 65535, 1}, 7, 1, "pixel", FG_GEN_LINE_GAP},
    {{}, "Frequency", "FG_GEN_FREQ", Double{3, 125, 1}, 7, 2, "MHz", FG_GEN_FREQ},
    {{}, "Accuracy", "FG_GEN_ACCURACY", UInt32{1, 65535, 1}, 7, 2, "", FG_GEN_ACCURACY},
    {{}, "Roll", "FG_GEN_ROLL", UInt32{0, 255, 1}, 7, 1, "", FG_GEN_ROLL},
    {{}, "Active", "FG_GEN_ACTIVE", UInt32{0, 65535, 1}, 1, 1, "", FG_GEN_ACTIVE},
    {{}, "Passive", "FG_GEN_PASSIVE", UInt32{0, 65535, 1}, 1, 1, "", FG_GEN_PASSIVE},
    {{}, "Line Width", "FG_GEN_LINE_WIDTH", UInt32{0, 65535, 1}, 1, 1, "pixel", FG_GEN_LINE_WIDTH},
}};

inline constexpr std::array<Row, 10> miscellaneous{{
    {{}, "Timeout", "FG_TIMEOUT", UInt32{2, 2147483646, 1}, 7, 1, "seconds", FG_TIMEOUT},
    {{}, "Applet version", "FG_APPLET_VERSION", UInt32{0, 0, 0}, 1, 1, "", FG_APPLET_VERSION},
    {{}, "Applet revision", "FG_APPLET_REVISION", UInt32{0, 0, 0}, 1, 1, "", FG_APPLET_REVISION},
    {{}, "Applet Id", "FG_APPLET_ID", UInt32{0, 0, 0}, 1, 1, "", FG_APPLET_ID},
    {{}, "HAP file", "FG_HAP_FILE", FileName{"*.hap"}, 1, 1, "", FG_HAP_FILE},
    {{}, "DMA Status", "FG_DMASTATUS", UInt32{0, 0, 0}, 1, 1, "", FG_DMASTATUS},
    {{}, "Camera Status", "FG_CAMSTATUS", UInt32{0, 1, 1}, 1, 1, "", FG_CAMSTATUS},
    {{}, "Camera Status Extended", "FG_CAMSTATUS_EXTENDED", UInt32{0, 255, 1}, 1, 1, "", FG_CAMSTATUS_EXTENDED},
    {{}, "Buffer fill level", "FG_FILLLEVEL", UInt32{0, 0, 0}, 1, 1, "", FG_FILLLEVEL},
    {{}, "Buffer overflow", "FG_OVERFLOW", UInt32{0, 0, 0}, 1, 1, "", FG_OVERFLOW},
}};

// The camera, its region of interest and the trigger unit lead every port's tree; the output
// format, the camera simulator and the applet's status end it; the applet's own categories stand
// between them.
inline constexpr std::array<Category, 3> leadingCategories{{
    {"Camera", camera},
    {"ROI", regionOfInterest},
    {"Trigger", trigger},
}};
inline constexpr std::array<Category, 3> trailingCategories{{
    {"Output Format", outputFormat},
    {"Camera Simulator", cameraSimulator},
    {"Miscellaneous", miscellaneous},
}};

template <std::size_t ownCount>
constexpr auto categoriesWith(const std::array<Category, ownCount>& own) {
  return joined(leadingCategories, own, trailingCategories);
}

}  // namespace velq::areaScan::description
