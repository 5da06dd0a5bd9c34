// The parameter ids of the applet family, named once: every table names a parameter by its
// constant, so that a mistyped id does not compile. The numbers are the hosts' interface.
#pragma once

#include <cstdint>

namespace velq {

// Fixes the numbers that address parameters, as 32-bit compile-time constants in ascending order.
// Setter and getter routes, parameter rows and description rows go through the same constant, so
// changing a value moves them together, but a host still sending the old number no longer reaches
// the parameter. Each value must stay unique, because an id is the only thing that ties a route, a
// row and a description to each other. An id is not an index: the index comes from a row's
// position in the profile's table, as registerParameterTable assigns it.
inline constexpr std::int32_t FG_TRIGGER_FRAMESPERSECOND = 90;
inline constexpr std::int32_t FG_WIDTH = 100;
inline constexpr std::int32_t FG_HEIGHT = 200;
inline constexpr std::int32_t FG_XOFFSET = 300;
inline constexpr std::int32_t FG_YOFFSET = 400;
// The description rows limit this to 2 through 2147483646 seconds, the latter one below the
// largest std::int32_t. The neighbouring 601 is registered with the status rows, not beside this
// one, so adjacent ids do not imply adjacent rows.
inline constexpr std::int32_t FG_TIMEOUT = 600;
inline constexpr std::int32_t FG_APC_STOP_TIMEOUT = 601;
// Carries access 3 in the description rows, unlike the plain writable 7, and takes its choices
// from the profile's output formats instead of a shared enumeration.
inline constexpr std::int32_t FG_FORMAT = 700;
inline constexpr std::int32_t FG_CAMSTATUS = 2000;
// Described with the range 0 to 255 because it packs eight status bits, whereas FG_CAMSTATUS is
// described as 0 or 1.
inline constexpr std::int32_t FG_CAMSTATUS_EXTENDED = 2050;
inline constexpr std::int32_t FG_NR_OF_DMAS = 3050;
inline constexpr std::int32_t FG_NR_OF_CAMS = 3060;
inline constexpr std::int32_t FG_NR_OF_PROCESSES = 3070;
inline constexpr std::int32_t FG_DMA_PORT = 3080;
inline constexpr std::int32_t FG_CAM_PORT = 3090;
// Read only, and described in bits with a range of 0 to 128; the output format is chosen through
// FG_FORMAT.
inline constexpr std::int32_t FG_PIXELDEPTH = 4000;
inline constexpr std::int32_t FG_BITALIGNMENT = 4010;
inline constexpr std::int32_t FG_TRANSFER_LEN = 5210;
inline constexpr std::int32_t FG_TRIGGERIN_SRC = 8110;
inline constexpr std::int32_t FG_TRIGGERIN_POLARITY = 8116;
inline constexpr std::int32_t FG_SENDSOFTWARETRIGGER = 8800;
inline constexpr std::int32_t FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL = 8802;
inline constexpr std::int32_t FG_GBE_CAMTYPE = 11011;
inline constexpr std::int32_t FG_MEDIAN = 12200;
inline constexpr std::int32_t FG_SCALINGFACTOR_RED = 13000;
inline constexpr std::int32_t FG_SCALINGFACTOR_BLUE = 13010;
inline constexpr std::int32_t FG_BAYERINIT = 13020;
inline constexpr std::int32_t FG_SCALINGFACTOR_GREEN = 13030;
inline constexpr std::int32_t FG_DIGIO_INPUT = 14010;
inline constexpr std::int32_t FG_DIGIO_OUTPUT = 14020;
// This id, the version and the revision are described as read only with limits of 0, 0 and step 0,
// so those limits are no range to check a value against.
inline constexpr std::int32_t FG_APPLET_ID = 24010;
inline constexpr std::int32_t FG_APPLET_VERSION = 24020;
inline constexpr std::int32_t FG_APPLET_REVISION = 24030;
inline constexpr std::int32_t FG_DMASTATUS = 24092;
inline constexpr std::int32_t FG_HAP_FILE = 24108;
inline constexpr std::int32_t FG_PARAMETER_DESCRIPTION = 24114;  // the description query; no parameter of its own
inline constexpr std::int32_t FG_GEN_ENABLE = 30099;
inline constexpr std::int32_t FG_GEN_PASSIVE = 30100;
inline constexpr std::int32_t FG_GEN_ACTIVE = 30101;
inline constexpr std::int32_t FG_GEN_WIDTH = 30102;
inline constexpr std::int32_t FG_GEN_LINE_WIDTH = 30103;
inline constexpr std::int32_t FG_GEN_HEIGHT = 30104;
inline constexpr std::int32_t FG_GEN_LINE_GAP = 30105;
inline constexpr std::int32_t FG_GEN_FREQ = 30106;
inline constexpr std::int32_t FG_GEN_ACCURACY = 30107;
inline constexpr std::int32_t FG_GEN_ROLL = 30112;
inline constexpr std::int32_t FG_GEN_START = 30113;
// The lookup table's ids are spread over two blocks: type and save file lie here near 110000, the
// load file and the values from 300000 on. Code that wants them all has to list the constants, not
// test a range.
inline constexpr std::int32_t FG_LUT_TYPE = 110017;
inline constexpr std::int32_t FG_LUT_SAVE_FILE = 110021;
inline constexpr std::int32_t FG_SOFTWARETRIGGER_IS_BUSY = 110075;
// Registered as the last row of the region of interest, although its number lies far from the
// width, height and offsets.
inline constexpr std::int32_t FG_FILLLEVEL = 110086;
inline constexpr std::int32_t FG_OVERFLOW = 110087;
inline constexpr std::int32_t FG_CAMERA_ACTION_COMMAND_SOURCE = 200394;
inline constexpr std::int32_t FG_CAMERA_ACTION_COMMAND_PENDING_COUNT = 200395;
inline constexpr std::int32_t FG_LUT_CUSTOM_FILE = 300000;
inline constexpr std::int32_t FG_LUT_VALUE = 300001;
// The upper limit comes from the applet through processingRows, while offset (-1 to 1) and gamma
// (-1000 to 1000) have the same limits wherever those rows are used.
inline constexpr std::int32_t FG_PROCESSING_GAIN = 300002;
inline constexpr std::int32_t FG_PROCESSING_GAMMA = 300003;
inline constexpr std::int32_t FG_PROCESSING_OFFSET = 300004;
inline constexpr std::int32_t FG_PROCESSING_INVERT = 300005;
inline constexpr std::int32_t FG_LUT_IMPLEMENTATION_TYPE = 300006;
inline constexpr std::int32_t FG_LUT_IN_BITS = 300007;
inline constexpr std::int32_t FG_LUT_OUT_BITS = 300008;
inline constexpr std::int32_t FG_AREATRIGGERMODE = 300200;
inline constexpr std::int32_t FG_TRIGGERSTATE = 300201;
inline constexpr std::int32_t FG_TRIGGER_EXCEEDED_PERIOD_LIMITS = 300202;
inline constexpr std::int32_t FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR = 300203;
inline constexpr std::int32_t FG_TRIGGERIN_DEBOUNCE = 300204;
inline constexpr std::int32_t FG_TRIGGERIN_DOWNSCALE = 300205;
inline constexpr std::int32_t FG_TRIGGERIN_DOWNSCALE_PHASE = 300206;
inline constexpr std::int32_t FG_TRIGGERIN_STATS_PULSECOUNT = 300207;
inline constexpr std::int32_t FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR = 300208;
inline constexpr std::int32_t FG_TRIGGERIN_STATS_FREQUENCY = 300209;
inline constexpr std::int32_t FG_TRIGGERIN_STATS_MINFREQUENCY = 300210;
inline constexpr std::int32_t FG_TRIGGERIN_STATS_MAXFREQUENCY = 300211;
inline constexpr std::int32_t FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR = 300212;
inline constexpr std::int32_t FG_TRIGGER_MULTIPLY_PULSES = 300213;
inline constexpr std::int32_t FG_TRIGGERQUEUE_MODE = 300214;
inline constexpr std::int32_t FG_TRIGGERQUEUE_FILLLEVEL = 300215;
// Each generator takes four consecutive ids in the order downscale, phase, delay, width. Generator
// 1 repeats the pattern four higher: its delay is 300218 + 4 = 300222. Keep that order if the
// block is touched, and still name the constants instead of computing them.
inline constexpr std::int32_t FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE = 300216;
inline constexpr std::int32_t FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE = 300217;
inline constexpr std::int32_t FG_TRIGGER_PULSEFORMGEN0_DELAY = 300218;
inline constexpr std::int32_t FG_TRIGGER_PULSEFORMGEN0_WIDTH = 300219;
inline constexpr std::int32_t FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE = 300220;
inline constexpr std::int32_t FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE = 300221;
inline constexpr std::int32_t FG_TRIGGER_PULSEFORMGEN1_DELAY = 300222;
inline constexpr std::int32_t FG_TRIGGER_PULSEFORMGEN1_WIDTH = 300223;
inline constexpr std::int32_t FG_TRIGGEROUT_SELECT0 = 300232;
inline constexpr std::int32_t FG_TRIGGEROUT_SELECT1 = 300233;
inline constexpr std::int32_t FG_TRIGGEROUT_STATS_SOURCE = 300236;
inline constexpr std::int32_t FG_TRIGGEROUT_STATS_PULSECOUNT = 300237;
inline constexpr std::int32_t FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR = 300238;
inline constexpr std::int32_t FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD = 300240;
inline constexpr std::int32_t FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD = 300241;
inline constexpr std::int32_t FG_TRIGGER_OUTPUT_EVENT_SELECT = 300242;
inline constexpr std::int32_t FG_TRIGGERIN_BYPASS_SRC = 300243;
inline constexpr std::int32_t FG_MISSING_CAMERA_FRAME_RESPONSE = 300248;
// The largest value here, well below 1000001, where directRegisterId starts. That gap keeps a
// table parameter's id from ever equalling that of a "DRA_" name.
inline constexpr std::int32_t FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR = 300249;

}  // namespace velq
