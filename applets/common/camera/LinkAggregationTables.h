// The tables the two-camera link-aggregation applets share: the camera pixel formats that their two
// ports carry, and the sources of a trigger unit with four pulse-form generators per camera.
#pragma once

#include <array>

#include "applets/common/vocabulary/AppletProfile.h"

namespace velq::linkAggregation {

inline constexpr std::array<EnumEntry, 5> cameraFormats{{
    {"Mono 8bit", 0, "MONO8"},
    {"Mono 8bit signed", 1, "MONO8_SIGNED"},
    {"Mono 10bit", 2, "MONO10"},
    {"Mono 12bit", 4, "MONO12"},
    {"Mono 16bit", 6, "MONO16"},
}};

// Multiplexer inputs: 0 to 3 the pulse-form generators, 4 the trigger-input bypass, 5 the constant
// level, which the inverter makes ground or supply.
inline constexpr std::array<TriggerOutputSource, 12> triggerOutputSources{{
    {.entry = {"Pulse Generator 0", 0, "PULSEGEN0"}, .select = 0, .invert = 0},
    {.entry = {"Pulse Generator 1", 1, "PULSEGEN1"}, .select = 1, .invert = 0},
    {.entry = {"Pulse Generator 2", 2, "PULSEGEN2"}, .select = 2, .invert = 0},
    {.entry = {"Pulse Generator 3", 3, "PULSEGEN3"}, .select = 3, .invert = 0},
    {.entry = {"Gnd", 4, "GND"}, .select = 5, .invert = 0},
    {.entry = {"Vcc", 5, "VCC"}, .select = 5, .invert = 1},
    {.entry = {"Not Pulse Generator 0", 6, "NOT_PULSEGEN0"}, .select = 0, .invert = 1},
    {.entry = {"Not Pulse Generator 1", 7, "NOT_PULSEGEN1"}, .select = 1, .invert = 1},
    {.entry = {"Not Pulse Generator 2", 8, "NOT_PULSEGEN2"}, .select = 2, .invert = 1},
    {.entry = {"Not Pulse Generator 3", 9, "NOT_PULSEGEN3"}, .select = 3, .invert = 1},
    {.entry = {"Input Bypass", 10, "INPUT_BYPASS"}, .select = 4, .invert = 0},
    {.entry = {"Not Input Bypass", 11, "NOT_INPUT_BYPASS"}, .select = 4, .invert = 1},
}};

}  // namespace velq::linkAggregation
