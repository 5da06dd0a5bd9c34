// The parameters every four-camera area-scan applet documents, typed by hand: each with its id and
// whether the set switch writes it or refuses it as read-only. An applet's table names them and
// puts its own parameters between the two.
#pragma once

#include <array>
#include <cstdint>

namespace velq::testing {

// Holds the parameter entries that the area-scan applets share, in two constant arrays that an
// applet joins around its own entries. The order is part of the expectation, because the
// registration test compares entry i with the parameter the applet reports at index i. With one
// median entry between them the table has 36 + 1 + 45 = 82 entries: FG_MEDIAN is at index 36,
// FG_AREATRIGGERMODE at 37 and FG_DIGIO_OUTPUT at 81. The switch tests sort the ids by access
// instead. Writable is zero, so an entry written without an access would count as writable.
enum class Access : std::uint8_t { Writable, ReadOnly };

// An aggregate filled by position, in the order name, id, access. The arrays state their sizes, so
// an entry too many does not compile, but one too few leaves a last element with a null name, id 0
// and Writable. Change the size together with the entries, and the totals of the tables joined
// from them.
struct DocumentedParameter {
  // Compared as text, including case, and also passed to Fg_getParameterIdByName, which has to
  // give back the id of the same entry.
  const char* name;
  // The ids are not sorted: FG_TRIGGER_FRAMESPERSECOND with 90 stands between 300201 and 300202,
  // so an entry's index comes from its position alone. An id listed here must not appear in the
  // same applet's absentIds, since those are expected to answer invalidParameter.
  std::int32_t id;
  // Decides only what a set is expected to answer, as both kinds have to read back on DMA 0 to 3.
  // ReadOnly expects notAvailable with nothing logged by the board simulator. Writable accepts
  // other results too, so a setter that refuses zero with its own code still passes.
  Access access;
};

// The table's head: the runtime's and the design's status, the camera, the region, the output
// format and the camera simulator.
inline constexpr std::array<DocumentedParameter, 36> areaScanImageParameters{{
    {"FG_TIMEOUT", 600, Access::Writable},
    {"FG_APPLET_VERSION", 24020, Access::ReadOnly},
    {"FG_APPLET_REVISION", 24030, Access::ReadOnly},
    {"FG_APPLET_ID", 24010, Access::ReadOnly},
    {"FG_HAP_FILE", 24108, Access::ReadOnly},
    {"FG_DMASTATUS", 24092, Access::ReadOnly},
    {"FG_CAMSTATUS", 2000, Access::ReadOnly},
    {"FG_CAMSTATUS_EXTENDED", 2050, Access::ReadOnly},
    {"FG_TRANSFER_LEN", 5210, Access::ReadOnly},
    {"FG_NR_OF_PROCESSES", 3070, Access::ReadOnly},
    {"FG_NR_OF_DMAS", 3050, Access::ReadOnly},
    {"FG_NR_OF_CAMS", 3060, Access::ReadOnly},
    {"FG_DMA_PORT", 3080, Access::ReadOnly},
    {"FG_CAM_PORT", 3090, Access::ReadOnly},
    {"FG_APC_STOP_TIMEOUT", 601, Access::ReadOnly},
    {"FG_GBE_CAMTYPE", 11011, Access::Writable},
    {"FG_WIDTH", 100, Access::Writable},
    {"FG_HEIGHT", 200, Access::Writable},
    {"FG_XOFFSET", 300, Access::Writable},
    {"FG_YOFFSET", 400, Access::Writable},
    {"FG_FILLLEVEL", 110086, Access::ReadOnly},
    {"FG_OVERFLOW", 110087, Access::ReadOnly},
    {"FG_FORMAT", 700, Access::Writable},
    {"FG_BITALIGNMENT", 4010, Access::Writable},
    {"FG_PIXELDEPTH", 4000, Access::ReadOnly},
    {"FG_GEN_ENABLE", 30099, Access::Writable},
    {"FG_GEN_START", 30113, Access::Writable},
    {"FG_GEN_WIDTH", 30102, Access::Writable},
    {"FG_GEN_HEIGHT", 30104, Access::Writable},
    {"FG_GEN_LINE_GAP", 30105, Access::Writable},
    {"FG_GEN_FREQ", 30106, Access::Writable},
    {"FG_GEN_ACCURACY", 30107, Access::Writable},
    {"FG_GEN_ROLL", 30112, Access::Writable},
    {"FG_GEN_ACTIVE", 30101, Access::ReadOnly},
    {"FG_GEN_PASSIVE", 30100, Access::ReadOnly},
    {"FG_GEN_LINE_WIDTH", 30103, Access::ReadOnly},
}};

// The table's tail: the trigger unit, its statistics and the digital outputs.
inline constexpr std::array<DocumentedParameter, 45> areaScanTriggerParameters{{
    {"FG_AREATRIGGERMODE", 300200, Access::Writable},
    {"FG_TRIGGERSTATE", 300201, Access::Writable},
    {"FG_TRIGGER_FRAMESPERSECOND", 90, Access::Writable},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS", 300202, Access::ReadOnly},
    {"FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR", 300203, Access::Writable},
    {"FG_TRIGGERIN_DEBOUNCE", 300204, Access::Writable},
    {"FG_DIGIO_INPUT", 14010, Access::ReadOnly},
    {"FG_TRIGGERIN_SRC", 8110, Access::Writable},
    {"FG_TRIGGERIN_POLARITY", 8116, Access::Writable},
    {"FG_TRIGGERIN_DOWNSCALE", 300205, Access::Writable},
    {"FG_TRIGGERIN_DOWNSCALE_PHASE", 300206, Access::Writable},
    {"FG_TRIGGERIN_BYPASS_SRC", 300243, Access::Writable},
    {"FG_SENDSOFTWARETRIGGER", 8800, Access::Writable},
    {"FG_SOFTWARETRIGGER_IS_BUSY", 110075, Access::ReadOnly},
    {"FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL", 8802, Access::ReadOnly},
    {"FG_TRIGGERIN_STATS_PULSECOUNT", 300207, Access::ReadOnly},
    {"FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR", 300208, Access::Writable},
    {"FG_TRIGGERIN_STATS_FREQUENCY", 300209, Access::ReadOnly},
    {"FG_TRIGGERIN_STATS_MINFREQUENCY", 300210, Access::ReadOnly},
    {"FG_TRIGGERIN_STATS_MAXFREQUENCY", 300211, Access::ReadOnly},
    {"FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR", 300212, Access::Writable},
    {"FG_TRIGGER_MULTIPLY_PULSES", 300213, Access::Writable},
    {"FG_TRIGGERQUEUE_MODE", 300214, Access::Writable},
    {"FG_TRIGGERQUEUE_FILLLEVEL", 300215, Access::ReadOnly},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", 300240, Access::Writable},
    {"FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 300241, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", 300216, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", 300217, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN0_DELAY", 300218, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 300219, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", 300220, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", 300221, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN1_DELAY", 300222, Access::Writable},
    {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", 300223, Access::Writable},
    {"FG_CAMERA_ACTION_COMMAND_SOURCE", 200394, Access::Writable},
    {"FG_CAMERA_ACTION_COMMAND_PENDING_COUNT", 200395, Access::ReadOnly},
    {"FG_TRIGGEROUT_SELECT0", 300232, Access::Writable},
    {"FG_TRIGGEROUT_SELECT1", 300233, Access::Writable},
    {"FG_TRIGGEROUT_STATS_SOURCE", 300236, Access::Writable},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT", 300237, Access::ReadOnly},
    {"FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", 300238, Access::Writable},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE", 300248, Access::ReadOnly},
    {"FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", 300249, Access::Writable},
    {"FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242, Access::Writable},
    {"FG_DIGIO_OUTPUT", 14020, Access::Writable},
}};

}  // namespace velq::testing
