// TetraPlaneMono8's description-tree layout. Rows read: group path below the category, display name,
// parameter, kind with limits (entries for an enumeration), access, level, unit, id. Access 3 marks
// the region of interest and the output format, 7 every other writable parameter, 1 read only.
#include "applets/TetraPlaneMono8/DescriptionTable.h"

#include <array>
#include <bit>
#include <cstdint>

#include "applets/common/ParameterEnums.h"

namespace velq::TetraPlaneMono8 {
namespace {

using namespace description;

constexpr const char* microseconds = "\xB5s";  // Latin-1 micro sign
constexpr double smallestStep = 0x1p-52;
// The double just below 62500000 / 2^32, the slowest trigger the generator's counter reaches.
constexpr double slowestFrameRate = std::bit_cast<double>(std::uint64_t{0x3F8DCD64FFFFFFFF});

constexpr std::array<Row, 1> camera{{
    {{}, "Input Format", "FG_GBE_CAMTYPE", ProfileEnumeration{ProfileTable::CameraFormats}, 7, 1, "", 11011},
}};

constexpr std::array<Row, 4> regionOfInterest{{
    {{}, "Width", "FG_WIDTH", UInt32{8, 8192, 4}, 3, 2, "pixel", 100},
    {{}, "Height", "FG_HEIGHT", UInt32{2, 65535, 1}, 3, 2, "pixel", 200},
    {{}, "XOffset", "FG_XOFFSET", UInt32{0, 8184, 4}, 3, 2, "pixel", 300},
    {{}, "YOffset", "FG_YOFFSET", UInt32{0, 65534, 1}, 3, 2, "pixel", 400},
}};

constexpr GroupPath triggerInput{"Trigger Input"};
constexpr GroupPath external{"Trigger Input", "External"};
constexpr GroupPath softwareTrigger{"Trigger Input", "Software Trigger"};
constexpr GroupPath inputStatistics{"Trigger Input", "Statistics"};
constexpr GroupPath sequencer{"Sequencer"};
constexpr GroupPath queue{"Queue"};
constexpr GroupPath pulseFormGenerator0{"Pulse Form Generator 0"};
constexpr GroupPath pulseFormGenerator1{"Pulse Form Generator 1"};
constexpr GroupPath actionCommand{"Camera Action Command"};
constexpr GroupPath digitalOutput{"Digital Output"};
constexpr GroupPath outputStatistics{"Digital Output", "Statistics"};
constexpr GroupPath outputEvent{"Output Event"};

constexpr std::array<Row, 57> trigger{{
    subgroup({}, "Trigger Input"),
    subgroup(triggerInput, "External"),
    {external, "Input Debounce", "FG_TRIGGERIN_DEBOUNCE", Double{0.096, 3.024, 0.048}, 7, 1, microseconds, 300204},
    {external, "Digital Input", "FG_DIGIO_INPUT", UInt32{0, 255, 1}, 1, 1, "", 14010},
    {external, "Source", "FG_TRIGGERIN_SRC", Enumeration{enums::triggerInputSources}, 7, 1, "", 8110},
    {external, "Polarity", "FG_TRIGGERIN_POLARITY", Enumeration{enums::triggerInputPolarities}, 7, 1, "", 8116},
    {external, "Input Downscale", "FG_TRIGGERIN_DOWNSCALE", UInt32{1, 2147483647, 1}, 7, 2, "", 300205},
    {external, "Downscale Phase", "FG_TRIGGERIN_DOWNSCALE_PHASE", UInt32{0, 4294967294, 1}, 7, 2, "", 300206},
    {external, "Bypass Source", "FG_TRIGGERIN_BYPASS_SRC", Enumeration{enums::triggerInputSources}, 7, 1, "", 300243},
    subgroup(triggerInput, "Software Trigger"),
    {softwareTrigger, "Send Pulses", "FG_SENDSOFTWARETRIGGER", UInt32{1, 1, 1}, 7, 2, "pulses", 8800},
    {softwareTrigger, "Software Trigger Busy", "FG_SOFTWARETRIGGER_IS_BUSY", Enumeration{enums::busyFlags}, 1, 1, "", 110075},
    {softwareTrigger, "Software Trigger Queue Filllevel", "FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", UInt32{0, 2040, 1}, 1, 2, "pulses", 8802},
    subgroup(triggerInput, "Statistics"),
    {inputStatistics, "Input Pulses", "FG_TRIGGERIN_STATS_PULSECOUNT", UInt32{0, 65535, 1}, 1, 1, "pulses", 300207},
    {inputStatistics, "Clear Pulse Count", "FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", Enumeration{enums::apply}, 7, 1, "", 300208},
    {inputStatistics, "Current Frequency", "FG_TRIGGERIN_STATS_FREQUENCY", Double{0, 62500000, smallestStep}, 1, 1, "Hz", 300209},
    {inputStatistics, "Minimum Frequency", "FG_TRIGGERIN_STATS_MINFREQUENCY", Double{0, 62500000, smallestStep}, 1, 1, "Hz", 300210},
    {inputStatistics, "Maximum Frequency", "FG_TRIGGERIN_STATS_MAXFREQUENCY", Double{0, 62500000, smallestStep}, 1, 1, "Hz", 300211},
    {inputStatistics, "Clear MinMax Frequency", "FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", Enumeration{enums::apply}, 7, 1, "", 300212},
    subgroup({}, "Sequencer"),
    {sequencer, "Upscale Trigger Pulses", "FG_TRIGGER_MULTIPLY_PULSES", UInt32{1, 65535, 1}, 7, 1, "", 300213},
    subgroup({}, "Queue"),
    {queue, "Queue Mode", "FG_TRIGGERQUEUE_MODE", Enumeration{enums::onOff}, 7, 1, "", 300214},
    {queue, "Filllevel", "FG_TRIGGERQUEUE_FILLLEVEL", UInt32{0, 2040, 1}, 1, 1, "pulses", 300215},
    {queue, "Queue Fill Level Event On Threshold", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", UInt32{2, 2047, 1}, 7, 1, "pulses", 300240},
    {queue, "Queue Fill Level Event Off Threshold", "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", UInt32{2, 2047, 1}, 7, 1, "pulses", 300241},
    subgroup({}, "Pulse Form Generator 0"),
    {pulseFormGenerator0, "Downscale", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", UInt32{1, 7, 1}, 7, 2, "", 300216},
    {pulseFormGenerator0, "Phase", "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", UInt32{0, 6, 1}, 7, 2, "", 300217},
    {pulseFormGenerator0, "Delay", "FG_TRIGGER_PULSEFORMGEN0_DELAY", Double{0, 34000000, 0.016}, 7, 1, microseconds, 300218},
    {pulseFormGenerator0, "Signal Width", "FG_TRIGGER_PULSEFORMGEN0_WIDTH", Double{1, 68000000, 0.016}, 7, 1, microseconds, 300219},
    subgroup({}, "Pulse Form Generator 1"),
    {pulseFormGenerator1, "Downscale", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", UInt32{1, 7, 1}, 7, 2, "", 300220},
    {pulseFormGenerator1, "Phase", "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", UInt32{0, 6, 1}, 7, 2, "", 300221},
    {pulseFormGenerator1, "Delay", "FG_TRIGGER_PULSEFORMGEN1_DELAY", Double{0, 34000000, 0.016}, 7, 1, microseconds, 300222},
    {pulseFormGenerator1, "Signal Width", "FG_TRIGGER_PULSEFORMGEN1_WIDTH", Double{1, 68000000, 0.016}, 7, 1, microseconds, 300223},
    subgroup({}, "Camera Action Command"),
    {actionCommand, "Camera Action Command Source", "FG_CAMERA_ACTION_COMMAND_SOURCE", ProfileEnumeration{ProfileTable::TriggerOutputSources}, 7, 1, "", 200394},
    {actionCommand, "Pending Camera Action Command", "FG_CAMERA_ACTION_COMMAND_PENDING_COUNT", UInt32{0, 65535, 1}, 1, 1, "pulses", 200395},
    subgroup({}, "Digital Output"),
    subgroup(digitalOutput, "Statistics"),
    {outputStatistics, "Trigger Exceeded Period Limits", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", Enumeration{enums::yesNo}, 1, 1, "", 300202},
    {outputStatistics, "Clear Exceeded Period Limits Register", "FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", Enumeration{enums::apply}, 7, 1, "", 300203},
    {outputStatistics, "Source", "FG_TRIGGEROUT_STATS_SOURCE", ProfileEnumeration{ProfileTable::PulseFormGenerators}, 7, 1, "", 300236},
    {outputStatistics, "Pulse Count", "FG_TRIGGEROUT_STATS_PULSECOUNT", UInt32{0, 65535, 1}, 1, 1, "pulses", 300237},
    {outputStatistics, "Clear pulse counter", "FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", Enumeration{enums::apply}, 7, 1, "", 300238},
    {outputStatistics, "Missing Camera Frame Response", "FG_MISSING_CAMERA_FRAME_RESPONSE", Enumeration{enums::yesNo}, 1, 1, "", 300248},
    {outputStatistics, "Clear Frame Response Register", "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", Enumeration{enums::apply}, 7, 1, "", 300249},
    {digitalOutput, "Output 0", "FG_TRIGGEROUT_SELECT0", ProfileEnumeration{ProfileTable::TriggerOutputSources}, 7, 1, "", 300232},
    {digitalOutput, "Output 1", "FG_TRIGGEROUT_SELECT1", ProfileEnumeration{ProfileTable::TriggerOutputSources}, 7, 1, "", 300233},
    {digitalOutput, "FG_DIGIO_OUTPUT", "FG_DIGIO_OUTPUT", UInt32{0, 3, 1}, 7, 1, "", 14020},
    subgroup({}, "Output Event"),
    {outputEvent, "Output Event Select", "FG_TRIGGER_OUTPUT_EVENT_SELECT", ProfileEnumeration{ProfileTable::PulseFormGenerators}, 7, 1, "", 300242},
    {{}, "Area Trigger Mode", "FG_AREATRIGGERMODE", Enumeration{enums::firstPortTriggerModes, enums::otherPortTriggerModes}, 7, 1, "", 300200},
    {{}, "Trigger State", "FG_TRIGGERSTATE", Enumeration{enums::triggerStates}, 7, 1, "", 300201},
    {{}, "Frames/Sec", "FG_TRIGGER_FRAMESPERSECOND", Double{slowestFrameRate, 6250000, smallestStep}, 7, 2, "Hz", 90},
}};

constexpr std::array<Row, 1> noiseFilter{{
    {{}, "Median", "FG_MEDIAN", Enumeration{enums::onOff}, 7, 1, "", 12200},
}};

constexpr GroupPath appletProperties{"Applet Properties"};

constexpr std::array<Row, 8> lookupTable{{
    subgroup({}, "Applet Properties"),
    {appletProperties, "LUT Implementation Type", "FG_LUT_IMPLEMENTATION_TYPE", Enumeration{enums::lutImplementations}, 1, 1, "", 300006},
    {appletProperties, "LUT In Bits", "FG_LUT_IN_BITS", UInt32{0, 0, 0}, 1, 1, "bit", 300007},
    {appletProperties, "LUT Out Bits", "FG_LUT_OUT_BITS", UInt32{0, 0, 0}, 1, 1, "bit", 300008},
    {{}, "Type", "FG_LUT_TYPE", Enumeration{enums::lutTypes}, 7, 1, "", 110017},
    {{}, "LUT Values", "FG_LUT_VALUE", IntegerArray{256, 0, 255, 1}, 7, 1, "", 300001},
    {{}, "Load File", "FG_LUT_CUSTOM_FILE", FileName{"*.lut"}, 7, 1, "", 300000},
    {{}, "Save File", "FG_LUT_SAVE_FILE", FileName{"*.lut"}, 7, 1, "", 110021},
}};

constexpr std::array<Row, 4> processing{{
    {{}, "Offset", "FG_PROCESSING_OFFSET", Double{-1, 1, smallestStep}, 7, 1, "", 300004},
    {{}, "Gain", "FG_PROCESSING_GAIN", Double{0, 256, smallestStep}, 7, 1, "", 300002},
    {{}, "Gamma", "FG_PROCESSING_GAMMA", Double{-1000, 1000, smallestStep}, 7, 1, "", 300003},
    {{}, "Invert", "FG_PROCESSING_INVERT", Enumeration{enums::onOff}, 7, 1, "", 300005},
}};

constexpr std::array<Row, 3> outputFormat{{
    {{}, "Output Format", "FG_FORMAT", ProfileEnumeration{ProfileTable::OutputFormats}, 3, 1, "", 700},
    {{}, "Alignment", "FG_BITALIGNMENT", Enumeration{enums::bitAlignments}, 7, 1, "", 4010},
    {{}, "Pixel Depth", "FG_PIXELDEPTH", UInt32{0, 128, 1}, 1, 1, "bit", 4000},
}};

constexpr std::array<Row, 11> cameraSimulator{{
    {{}, "Image Source", "FG_GEN_ENABLE", Enumeration{enums::generatorSources}, 7, 1, "", 30099},
    {{}, "Image Start", "FG_GEN_START", Enumeration{enums::onOff}, 7, 1, "", 30113},
    {{}, "Width", "FG_GEN_WIDTH", UInt32{0, 65535, 1}, 7, 1, "pixel", 30102},
    {{}, "Height", "FG_GEN_HEIGHT", UInt32{0, 65535, 1}, 7, 1, "pixel", 30104},
    {{}, "Line Gap", "FG_GEN_LINE_GAP", UInt32{0, 65535, 1}, 7, 1, "pixel", 30105},
    {{}, "Frequency", "FG_GEN_FREQ", Double{3, 125, 1}, 7, 2, "MHz", 30106},
    {{}, "Accuracy", "FG_GEN_ACCURACY", UInt32{1, 65535, 1}, 7, 2, "", 30107},
    {{}, "Roll", "FG_GEN_ROLL", UInt32{0, 255, 1}, 7, 1, "", 30112},
    {{}, "Active", "FG_GEN_ACTIVE", UInt32{0, 65535, 1}, 1, 1, "", 30101},
    {{}, "Passive", "FG_GEN_PASSIVE", UInt32{0, 65535, 1}, 1, 1, "", 30100},
    {{}, "Line Width", "FG_GEN_LINE_WIDTH", UInt32{0, 65535, 1}, 1, 1, "pixel", 30103},
}};

constexpr std::array<Row, 10> miscellaneous{{
    {{}, "Timeout", "FG_TIMEOUT", UInt32{2, 2147483646, 1}, 7, 1, "seconds", 600},
    {{}, "Applet version", "FG_APPLET_VERSION", UInt32{0, 0, 0}, 1, 1, "", 24020},
    {{}, "Applet revision", "FG_APPLET_REVISION", UInt32{0, 0, 0}, 1, 1, "", 24030},
    {{}, "Applet Id", "FG_APPLET_ID", UInt32{0, 0, 0}, 1, 1, "", 24010},
    {{}, "HAP file", "FG_HAP_FILE", FileName{"*.hap"}, 1, 1, "", 24108},
    {{}, "DMA Status", "FG_DMASTATUS", UInt32{0, 0, 0}, 1, 1, "", 24092},
    {{}, "Camera Status", "FG_CAMSTATUS", UInt32{0, 1, 1}, 1, 1, "", 2000},
    {{}, "Camera Status Extended", "FG_CAMSTATUS_EXTENDED", UInt32{0, 255, 1}, 1, 1, "", 2050},
    {{}, "Buffer fill level", "FG_FILLLEVEL", UInt32{0, 0, 0}, 1, 1, "", 110086},
    {{}, "Buffer overflow", "FG_OVERFLOW", UInt32{0, 0, 0}, 1, 1, "", 110087},
}};

constexpr std::array<Category, 9> categories{{
    {"Camera", camera},
    {"ROI", regionOfInterest},
    {"Trigger", trigger},
    {"Noise Filter", noiseFilter},
    {"Lookup Table", lookupTable},
    {"Processing", processing},
    {"Output Format", outputFormat},
    {"Camera Simulator", cameraSimulator},
    {"Miscellaneous", miscellaneous},
}};
static_assert(isWellFormed(categories));

}  // namespace

constexpr std::span<const description::Category> descriptionLayout = categories;

}  // namespace velq::TetraPlaneMono8
