// TetraPlaneMono8's get table: id to getter, one row per parameter; a getter serves every camera.
#include "applets/TetraPlaneMono8/GetSwitchTable.h"

#include "applets/common/IdIndex.h"

namespace velq::TetraPlaneMono8 {
namespace {

using Block = CameraParameterBlock;
using Role = DesignRegisterRole;

// Turns a member of the camera block into a plain function pointer. The member is a template
// argument, so nothing about it has to be stored in the row, and auto accepts a member of whatever
// type the block declares. The camera is not part of the instantiation: it comes with the
// CameraGet at call time, which is why one row is enough for all ports.
template <auto field>
constexpr Getter cached = &getCachedField<field, CameraGet>;
// Same scheme for a member of the applet profile. cameraGet passes the same profile for all
// cameras, so these answers do not depend on the port.
template <auto profileField>
constexpr Getter fromProfile = &getProfileValue<profileField, CameraGet>;
// The answer is compiled into the function. Rows 24010 and 300006 both use constant<0> and
// therefore share one instantiation; changing the answer of one means giving that row another
// argument, not editing the getter.
template <std::uint32_t value>
constexpr Getter constant = &getConstant<value, CameraGet>;
// The role names a kind of design register, not one register: the camera number and the register
// access that pick the actual one travel in the CameraGet. Unlike the block members, these values
// come from the design, so two reads in a row may differ.
template <Role role>
constexpr Getter fromRegister = &getRegister<role, CameraGet>;
// For registers that hold a period while the parameter is a frequency. The conversion reverses the
// order of the extremes, so the register of the longest period has to serve the minimum frequency
// and the shortest the maximum. With pulse periods between 10 ms and 20 ms, the longest, 20 ms,
// gives the minimum of 50 Hz and the shortest, 10 ms, the maximum of 100 Hz. Pairing Min with the
// minimum would swap the two answers.
template <Role role>
constexpr Getter frequencyOf = &getConvertedRegister<role, std::uint64_t, periodToHertz, CameraGet>;

// Must stay in step with getterCount: one row too many does not compile, but one too few does, and
// leaves a row with id 0 and a null getter that a lookup of id 0 could reach. The set table is the
// counterpart. Of its 58 writable ids, all but 300001 have a row here, which makes 57, and 28 of
// its 36 read-only ids bring the total to 85. A new parameter that is answered by a getter
// therefore needs an entry in both tables.
constexpr std::array<GetterRow, getterCount> rows{{
    {90, getTriggerFramesPerSecond},                               // FG_TRIGGER_FRAMESPERSECOND
    {100, cached<&Block::width>},                                  // FG_WIDTH
    {200, cached<&Block::height>},                                 // FG_HEIGHT
    {300, cached<&Block::xOffset>},                                // FG_XOFFSET
    {400, cached<&Block::yOffset>},                                // FG_YOFFSET
    {600, cached<&Block::timeout>},                                // FG_TIMEOUT
    {700, cached<&Block::format>},                                 // FG_FORMAT
    {2000, getCamStatus},                                          // FG_CAMSTATUS
    {2050, getCamStatusExtended},                                  // FG_CAMSTATUS_EXTENDED
    {4000, fromProfile<&AppletProfile::pixelDepth>},               // FG_PIXELDEPTH
    {4010, cached<&Block::bitAlignment>},                          // FG_BITALIGNMENT
    {8110, cached<&Block::triggerInSrc>},                          // FG_TRIGGERIN_SRC
    {8116, cached<&Block::triggerInPolarity>},                     // FG_TRIGGERIN_POLARITY
    {8800, cached<&Block::sendSoftwareTrigger>},                   // FG_SENDSOFTWARETRIGGER
    {8802, getSoftwareTriggerQueueFillLevel},                      // FG_SOFTWARETRIGGER_QUEUE_FILLLEVEL
    {11011, cached<&Block::gbeCamType>},                           // FG_GBE_CAMTYPE
    {12200, cached<&Block::median>},                               // FG_MEDIAN
    {14010, fromRegister<Role::TriggerInputStatus>},               // FG_DIGIO_INPUT
    {14020, cached<&Block::digIoOutput>},                          // FG_DIGIO_OUTPUT
    {24010, constant<0>},                                          // FG_APPLET_ID
    {24020, fromProfile<&AppletProfile::appletVersion>},           // FG_APPLET_VERSION
    {24030, fromProfile<&AppletProfile::appletRevision>},          // FG_APPLET_REVISION
    {24092, getDmaStatus},                                         // FG_DMASTATUS
    {24108, getHapFile},                                           // FG_HAP_FILE
    {30099, cached<&Block::genEnable>},                            // FG_GEN_ENABLE
    {30100, getGenPassive},                                        // FG_GEN_PASSIVE
    {30101, getGenActive},                                         // FG_GEN_ACTIVE
    {30102, cached<&Block::genWidth>},                             // FG_GEN_WIDTH
    {30103, getGenLineWidth},                                      // FG_GEN_LINE_WIDTH
    {30104, cached<&Block::genHeight>},                            // FG_GEN_HEIGHT
    {30105, cached<&Block::genLineGap>},                           // FG_GEN_LINE_GAP
    {30106, cached<&Block::genFreq>},                              // FG_GEN_FREQ
    {30107, cached<&Block::genAccuracy>},                          // FG_GEN_ACCURACY
    {30112, cached<&Block::genRoll>},                              // FG_GEN_ROLL
    {30113, cached<&Block::genStart>},                             // FG_GEN_START
    {110017, cached<&Block::lutType>},                             // FG_LUT_TYPE
    {110021, getLutSaveFile},                                      // FG_LUT_SAVE_FILE
    {110075, getSoftwareTriggerIsBusy},                            // FG_SOFTWARETRIGGER_IS_BUSY
    {110086, fromRegister<Role::BufferFillLevel>},                 // FG_FILLLEVEL
    {110087, fromRegister<Role::BufferOverflow>},                  // FG_OVERFLOW
    {200394, cached<&Block::cameraActionCommandSource>},           // FG_CAMERA_ACTION_COMMAND_SOURCE
    {200395, fromRegister<Role::ActionCommandPendingCount>},       // FG_CAMERA_ACTION_COMMAND_PENDING_COUNT
    {300000, getLutCustomFile},                                    // FG_LUT_CUSTOM_FILE
    {300002, cached<&Block::processingGain>},                      // FG_PROCESSING_GAIN
    {300003, cached<&Block::processingGamma>},                     // FG_PROCESSING_GAMMA
    {300004, cached<&Block::processingOffset>},                    // FG_PROCESSING_OFFSET
    {300005, cached<&Block::processingInvert>},                    // FG_PROCESSING_INVERT
    {300006, constant<0>},                                         // FG_LUT_IMPLEMENTATION_TYPE, full LUT
    {300007, fromProfile<&AppletProfile::lutInBits>},              // FG_LUT_IN_BITS
    {300008, fromProfile<&AppletProfile::lutOutBits>},             // FG_LUT_OUT_BITS
    {300200, cached<&Block::areaTriggerMode>},                     // FG_AREATRIGGERMODE
    {300201, cached<&Block::triggerState>},                        // FG_TRIGGERSTATE
    {300202, getTriggerExceededPeriodLimits},                      // FG_TRIGGER_EXCEEDED_PERIOD_LIMITS
    {300203, cached<&Block::triggerExceededPeriodLimitsClear>},    // FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR
    {300204, getTriggerInDebounce},                                // FG_TRIGGERIN_DEBOUNCE
    {300205, cached<&Block::triggerInDownscale>},                  // FG_TRIGGERIN_DOWNSCALE
    {300206, cached<&Block::triggerInDownscalePhase>},             // FG_TRIGGERIN_DOWNSCALE_PHASE
    {300207, fromRegister<Role::InputStatisticsReadPulses>},       // FG_TRIGGERIN_STATS_PULSECOUNT
    {300208, cached<&Block::triggerInStatsPulseCountClear>},       // FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR
    {300209, frequencyOf<Role::InputStatisticsReadPeriod>},        // FG_TRIGGERIN_STATS_FREQUENCY
    {300210, frequencyOf<Role::InputStatisticsReadMax>},           // FG_TRIGGERIN_STATS_MINFREQUENCY, longest period
    {300211, frequencyOf<Role::InputStatisticsReadMin>},           // FG_TRIGGERIN_STATS_MAXFREQUENCY, shortest period
    {300212, cached<&Block::triggerInStatsMinMaxFrequencyClear>},  // FG_TRIGGERIN_STATS_MINMAXFREQUENCY_CLEAR
    {300213, cached<&Block::triggerMultiplyPulses>},               // FG_TRIGGER_MULTIPLY_PULSES
    {300214, cached<&Block::triggerQueueMode>},                    // FG_TRIGGERQUEUE_MODE
    {300215, getTriggerQueueFillLevel},                            // FG_TRIGGERQUEUE_FILLLEVEL
    {300216, cached<&Block::triggerPulseFormGen0Downscale>},       // FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE
    {300217, cached<&Block::triggerPulseFormGen0DownscalePhase>},  // FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE
    {300218, getTriggerPulseFormGen0Delay},                        // FG_TRIGGER_PULSEFORMGEN0_DELAY
    {300219, getTriggerPulseFormGen0Width},                        // FG_TRIGGER_PULSEFORMGEN0_WIDTH
    {300220, cached<&Block::triggerPulseFormGen1Downscale>},       // FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE
    {300221, cached<&Block::triggerPulseFormGen1DownscalePhase>},  // FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE
    {300222, getTriggerPulseFormGen1Delay},                        // FG_TRIGGER_PULSEFORMGEN1_DELAY
    {300223, getTriggerPulseFormGen1Width},                        // FG_TRIGGER_PULSEFORMGEN1_WIDTH
    {300232, cached<&Block::triggerOutSelect0>},                   // FG_TRIGGEROUT_SELECT0
    {300233, cached<&Block::triggerOutSelect1>},                   // FG_TRIGGEROUT_SELECT1
    {300236, cached<&Block::triggerOutStatsSource>},               // FG_TRIGGEROUT_STATS_SOURCE
    {300237, fromRegister<Role::OutputStatisticsReadPulses>},      // FG_TRIGGEROUT_STATS_PULSECOUNT
    {300238, cached<&Block::triggerOutStatsPulseCountClear>},      // FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR
    {300240, cached<&Block::triggerQueueFillLevelEventOnThreshold>},   // FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD
    {300241, cached<&Block::triggerQueueFillLevelEventOffThreshold>},  // FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD
    {300242, cached<&Block::triggerOutputEventSelect>},            // FG_TRIGGER_OUTPUT_EVENT_SELECT
    {300243, cached<&Block::triggerInBypassSrc>},                  // FG_TRIGGERIN_BYPASS_SRC
    {300248, getMissingCameraFrameResponse},                       // FG_MISSING_CAMERA_FRAME_RESPONSE
    {300249, cached<&Block::missingCameraFrameResponseClear>},     // FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR
}};

}  // namespace

// Constexpr alone would give the array internal linkage; the extern declaration in the header,
// seen first, is what makes it visible to other sources. It also has to be a constant expression
// because the index in getterOf is built from it during compilation.
constexpr std::array<GetterRow, getterCount> getterTable = rows;

// Ids run from 90 to 300249 with wide gaps, so an id cannot serve as a position in the table and
// goes through an index. For an id without a row the result is null, which getParameterById turns
// into InvalidParameter; other callers must test for it before using the getter.
const GetterRow* getterOf(std::int32_t id) {
  // Static and constexpr together mean the index exists once and is complete before the program
  // runs, so a read pays for no set-up and concurrent first calls have nothing to initialise.
  static constexpr IdIndex index{getterTable};
  return index.find(id);
}

}  // namespace velq::TetraPlaneMono8
