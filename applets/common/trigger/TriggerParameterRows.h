// The parameter rows of a trigger unit, in pieces in registration order that each family joins: its
// modes and input side, its pulse-form generators 0 and 1 and 2 and 3, its camera trigger and outputs
// 0 and 1 and 2 and 3, its statistics and output event. Ids are named by their family constants,
// never derived from a position.
#pragma once

#include <array>

#include "applets/common/vocabulary/AppletProfile.h"
#include "applets/common/vocabulary/ParameterIds.h"

namespace velq::triggerParameters {

// Builds compile-time tables that tie a trigger parameter's id to its name and description, cut
// where a unit with two generators and outputs differs from one with four. A row's place in the
// joined table becomes the parameter's index, so a row added or moved here shifts the rows behind
// it. Joined in the order they stand, the pieces give 26 + 8 + 4 + 6 = 44 rows for two generators
// and two outputs, and 54 with the two optional pieces of 8 and 2. The get routes answer the same
// ids, split into 44 and 10.
inline constexpr std::array<ParameterRow, 26> modeAndInput{{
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

// Each generator has four rows in the order downscale, phase, delay, width, which is also the
// field order of PulseFormGeneratorParameters. Behind the 26 rows of the first piece,
// FG_TRIGGER_PULSEFORMGEN1_DELAY stands at 26 + 4 + 2 = 32, counted from 0 at the unit's first
// row. The array size is written out and has to change with the rows: one row too many does not
// compile, while one too few leaves a last row with id 0 and null texts.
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

// For units with four generators, joined directly behind generators 0 and 1. It moves the rows
// after it by eight, so FG_CAMERA_ACTION_COMMAND_SOURCE goes from 34 to 42. The descriptions
// repeat those of the first two generators, which hasUniqueIdsAndNames allows because it compares
// ids and names alone. A row copied from generator 0 with just its id changed fails that check
// through the equal name.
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

// FG_CAMERA_ACTION_COMMAND_PENDING_COUNT is a reading: it has a row in getRoutes, but none in
// setRoutes and no configuration key. The other three are settings and appear in all of those
// tables. The piece stops at output 1 so that a unit with two outputs can go straight on to the
// statistics.
inline constexpr std::array<ParameterRow, 4> cameraTriggerAndOutputsZeroAndOne{{
    {.id = FG_CAMERA_ACTION_COMMAND_SOURCE, .name = "FG_CAMERA_ACTION_COMMAND_SOURCE", .description = "Select the source of the signal send to the camera using the action commands."},
    {.id = FG_CAMERA_ACTION_COMMAND_PENDING_COUNT, .name = "FG_CAMERA_ACTION_COMMAND_PENDING_COUNT", .description = "Number of pending camera action commands."},
    {.id = FG_TRIGGEROUT_SELECT0, .name = "FG_TRIGGEROUT_SELECT0", .description = "Select the output source. Note the differing pin allocation for each camera."},
    {.id = FG_TRIGGEROUT_SELECT1, .name = "FG_TRIGGEROUT_SELECT1", .description = "Select the output source. Note the differing pin allocation for each camera."},
}};

// A piece of its own because these rows belong between output 1 and the statistics; appended at
// the end of the table they would get indices out of registration order. With both optional pieces
// joined they stand at 46 and 47, and the statistics begin at 48 instead of 38.
inline constexpr std::array<ParameterRow, 2> outputsTwoAndThree{{
    {.id = FG_TRIGGEROUT_SELECT2, .name = "FG_TRIGGEROUT_SELECT2", .description = "Select the output source. Note the differing pin allocation for each camera."},
    {.id = FG_TRIGGEROUT_SELECT3, .name = "FG_TRIGGEROUT_SELECT3", .description = "Select the output source. Note the differing pin allocation for each camera."},
}};

// The pulse count and the missing-frame flag are readings, each followed by the parameter that
// clears it. A clear has an id of its own because it is set, while the reading beside it can only
// be got. The statistics source and the event select are the two settings here, and the only ones
// of the six with a configuration key. Id and name are typed separately in each row, and two rows
// with their names exchanged would still count as unique, so compare both when adding one.
inline constexpr std::array<ParameterRow, 6> statisticsAndOutputEvent{{
    {.id = FG_TRIGGEROUT_STATS_SOURCE, .name = "FG_TRIGGEROUT_STATS_SOURCE", .description = "Select the pulse form generator which has to be analyzed."},
    {.id = FG_TRIGGEROUT_STATS_PULSECOUNT, .name = "FG_TRIGGEROUT_STATS_PULSECOUNT", .description = "Pulse count."},
    {.id = FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR, .name = "FG_TRIGGEROUT_STATS_PULSECOUNT_CLEAR", .description = "Clear pulse counter."},
    {.id = FG_MISSING_CAMERA_FRAME_RESPONSE, .name = "FG_MISSING_CAMERA_FRAME_RESPONSE", .description = "Frame grabber received no frame for trigger pulse."},
    {.id = FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR, .name = "FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR", .description = "Clear Missing Camera Frame Response Register."},
    {.id = FG_TRIGGER_OUTPUT_EVENT_SELECT, .name = "FG_TRIGGER_OUTPUT_EVENT_SELECT", .description = "Select the pulse form generator for event monitoring."},
}};

}  // namespace velq::triggerParameters
