// The description rows of a trigger unit in pieces that each family's layout joins: its input side,
// its pulse-form generators, its action command, statistics and outputs, its modes. Rows read: group
// path below the category, display name, parameter, kind with limits (entries for an enumeration),
// access, level, unit, id. Access 7 marks a writable parameter, 1 read only.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "applets/common/shapes/DescriptionRows.h"
#include "applets/common/vocabulary/ParameterEnums.h"
#include "applets/common/vocabulary/ParameterIds.h"

namespace velq::triggerDescription {

using namespace velq::description;

// The hex escape ends at the s only because s is no hex digit; a unit starting with a letter from
// a to f would be drawn into the escape. The text is two bytes long, where UTF-8 would need three.
inline constexpr const char* microseconds = "\xB5s";  // Latin-1 micro sign
// The double just below 62500000 / 2^32, the slowest trigger the generator's counter reaches.
inline constexpr double slowestFrameRate = std::bit_cast<double>(std::uint64_t{0x3F8DCD64FFFFFFFF});

// Serves only as the parent of the External, Software Trigger and Statistics subgroups; no
// parameter row sits directly in it. The text must stay equal to the display name in the matching
// subgroup row, and the same holds for the paths below.
inline constexpr GroupPath triggerInput{"Trigger Input"};
// A nested path repeats its parent's name first, so renaming Trigger Input means changing this
// path, the two after it, triggerInput and the subgroup row together.
inline constexpr GroupPath external{"Trigger Input", "External"};
// Send Pulses has 1 as both its lower and upper limit, so a write carries no count: it is a
// request for one pulse. The other two rows of the group are read only and report on the requests.
inline constexpr GroupPath softwareTrigger{"Trigger Input", "Software Trigger"};
// Shares its last name with outputStatistics; only the full path keeps the two groups apart. The
// frequencies end at 62500000 Hz, which is one pulse in each 16 ns tick.
inline constexpr GroupPath inputStatistics{"Trigger Input", "Statistics"};
// Holds a single parameter, whose default of 1 is also its lowest value.
inline constexpr GroupPath sequencer{"Sequencer"};
// The fill level is described up to 2040 while its event thresholds go up to 2047, so the default
// On threshold of 2047 lies above the highest described level.
inline constexpr GroupPath queue{"Queue"};
// The row limits of downscale and phase, 1 to 7 and 0 to 6, are the widest ones. The setters
// publish narrower ones as values change: after downscale 3 the phase ends at 2, and after phase 3
// the downscale starts at 4.
inline constexpr GroupPath pulseFormGenerator0{"Pulse Form Generator 0"};
// Generators 1 to 3 truncate a width to ticks where generator 0 rounds it. The lowest described
// width, 1 microsecond, is 62.5 ticks: here it writes 62 and reads back as 0.992, slightly below
// the row's limit yet accepted again by the setter, while generator 0 writes 63.
inline constexpr GroupPath pulseFormGenerator1{"Pulse Form Generator 1"};
// The first group beyond the ten rows that a unit with two generators takes. Each generator fills
// five rows, its subgroup row included, so a row added to one generator must be added to the
// others and moves that cut.
inline constexpr GroupPath pulseFormGenerator2{"Pulse Form Generator 2"};
// The upper limits keep the tick counts within 32 bits: a delay of 34000000 microseconds is
// 2125000000 ticks and a width of 68000000 is 4250000000, against a largest count of 4294967295.
// The step of 0.016 is one tick.
inline constexpr GroupPath pulseFormGenerator3{"Pulse Form Generator 3"};
// Pairs the writable source with a read-only count of the commands still pending.
inline constexpr GroupPath actionCommand{"Camera Action Command"};
// Used from two tables: actionCommandAndStatisticsRows holds the subgroup row, while outputRows
// only places parameters in it. A layout with the outputs therefore needs the other table too.
inline constexpr GroupPath digitalOutput{"Digital Output"};
// The three clear rows are separate writable parameters beside the read-only values they belong
// to, each with the entries of enums::apply.
inline constexpr GroupPath outputStatistics{"Digital Output", "Statistics"};
// Holds only the event selection; the rows that follow it in modeRows use an empty path and so sit
// directly below the category.
inline constexpr GroupPath outputEvent{"Output Event"};

// The trigger input, software trigger, statistics, sequencer and queue; the input downscale goes up
// to the design's largest.
constexpr std::array<Row, 27> inputRows(std::uint32_t largestDownscale) {
  // A function rather than a constant because the downscale limit differs between designs; being
  // constexpr, it can still be joined into a constant layout. Each subgroup row comes before the
  // rows that use its path. The debounce step of 0.048 microseconds is three ticks, so its range
  // runs from 6 to 189 ticks. The phase limit does not follow largestDownscale: it is fixed at
  // 4294967294, the largest value to which 1 can be added within 32 bits.
  return {{
    subgroup({}, "Trigger Input"),
    subgroup(triggerInput, "External"),
    {external, "Input Debounce", "FG_TRIGGERIN_DEBOUNCE", Double{0.096, 3.024, 0.048}, 7, 1, microseconds, FG_TRIGGERIN_DEBOUNCE},
    {external, "Digital Input", "FG_DIGIO_INPUT", UInt32{0, 255, 1}, 1, 1, "", FG_DIGIO_INPUT},
    {external, "Source", "FG_TRIGGERIN_SRC", Enumeration{enums::triggerInputSources}, 7, 1, "", FG_TRIGGERIN_SRC},
    {external, "Polarity", "FG_TRIGGERIN_POLARITY", Enumeration{enums::triggerInputPolarities}, 7, 1, "", FG_TRIGGERIN_POLARITY},
    {external, "Input Downscale", "FG_TRIGGERIN_DOWNSCALE", UInt32{1, largestDownscale, 1}, 7, 2, "", FG_TRIGGERIN_DOWNSCALE},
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
  }};
}

// Generators 0 to 3, each its group and four rows; a unit with two takes the first ten rows.
inline constexpr std::array<Row, 20> pulseFormGeneratorRows{{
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
    subgroup({}, "Pulse Form Generator 2"),
    {pulseFormGenerator2, "Downscale", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", UInt32{1, 7, 1}, 7, 2, "", FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE},
    {pulseFormGenerator2, "Phase", "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", UInt32{0, 6, 1}, 7, 2, "", FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE},
    {pulseFormGenerator2, "Delay", "FG_TRIGGER_PULSEFORMGEN2_DELAY", Double{0, 34000000, 0.016}, 7, 1, microseconds, FG_TRIGGER_PULSEFORMGEN2_DELAY},
    {pulseFormGenerator2, "Signal Width", "FG_TRIGGER_PULSEFORMGEN2_WIDTH", Double{1, 68000000, 0.016}, 7, 1, microseconds, FG_TRIGGER_PULSEFORMGEN2_WIDTH},
    subgroup({}, "Pulse Form Generator 3"),
    {pulseFormGenerator3, "Downscale", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", UInt32{1, 7, 1}, 7, 2, "", FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE},
    {pulseFormGenerator3, "Phase", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", UInt32{0, 6, 1}, 7, 2, "", FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE},
    {pulseFormGenerator3, "Delay", "FG_TRIGGER_PULSEFORMGEN3_DELAY", Double{0, 34000000, 0.016}, 7, 1, microseconds, FG_TRIGGER_PULSEFORMGEN3_DELAY},
    {pulseFormGenerator3, "Signal Width", "FG_TRIGGER_PULSEFORMGEN3_WIDTH", Double{1, 68000000, 0.016}, 7, 1, microseconds, FG_TRIGGER_PULSEFORMGEN3_WIDTH},
}};

// The source lists are profile enumerations, so their entries come from the applet's profile and
// the same rows serve units with two or four generators. Fixed lists such as enums::yesNo are
// named directly. Digital Output is opened here, ahead of its Statistics subgroup.
inline constexpr std::array<Row, 12> actionCommandAndStatisticsRows{{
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
}};

// Outputs 0 to 3; a unit with two takes the first two rows.
inline constexpr std::array<Row, 4> outputRows{{
    {digitalOutput, "Output 0", "FG_TRIGGEROUT_SELECT0", ProfileEnumeration{ProfileTable::TriggerOutputSources}, 7, 1, "", FG_TRIGGEROUT_SELECT0},
    {digitalOutput, "Output 1", "FG_TRIGGEROUT_SELECT1", ProfileEnumeration{ProfileTable::TriggerOutputSources}, 7, 1, "", FG_TRIGGEROUT_SELECT1},
    {digitalOutput, "Output 2", "FG_TRIGGEROUT_SELECT2", ProfileEnumeration{ProfileTable::TriggerOutputSources}, 7, 1, "", FG_TRIGGEROUT_SELECT2},
    {digitalOutput, "Output 3", "FG_TRIGGEROUT_SELECT3", ProfileEnumeration{ProfileTable::TriggerOutputSources}, 7, 1, "", FG_TRIGGEROUT_SELECT3},
}};

// The last three rows have an empty path. The trigger mode carries two entry tables, one for the
// first port and one for the others. The rate ends at 6250000 Hz, a period of 10 ticks, and starts
// just below the exact quotient for 2^32 ticks, so that quotient lies inside the limits. A rate
// within them can still be refused: at 1000 Hz the period is 1000 microseconds, too short for an
// undivided width of 4000.
inline constexpr std::array<Row, 5> modeRows{{
    subgroup({}, "Output Event"),
    {outputEvent, "Output Event Select", "FG_TRIGGER_OUTPUT_EVENT_SELECT", ProfileEnumeration{ProfileTable::PulseFormGenerators}, 7, 1, "", FG_TRIGGER_OUTPUT_EVENT_SELECT},
    {{}, "Area Trigger Mode", "FG_AREATRIGGERMODE", Enumeration{enums::firstPortTriggerModes, enums::otherPortTriggerModes}, 7, 1, "", FG_AREATRIGGERMODE},
    {{}, "Trigger State", "FG_TRIGGERSTATE", Enumeration{enums::triggerStates}, 7, 1, "", FG_TRIGGERSTATE},
    {{}, "Frames/Sec", "FG_TRIGGER_FRAMESPERSECOND", Double{slowestFrameRate, 6250000, smallestStep}, 7, 2, "Hz", FG_TRIGGER_FRAMESPERSECOND},
}};

}  // namespace velq::triggerDescription
