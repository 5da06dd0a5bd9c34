// Enumeration symbols with their values, typed by hand from the documents: those every four-camera
// area-scan applet answers, and the camera formats of the applets whose cameras send mono pixels.
// An applet's own list names them and adds its own symbols.
#pragma once

#include <array>
#include <cstdint>

namespace velq::testing {

struct SymbolValue {
  const char* symbol;
  std::int32_t value;
};

inline constexpr std::array<SymbolValue, 8> monoCameraFormatSymbols{{
    {"MONO8", 0}, {"MONO8_SIGNED", 1}, {"MONO10", 2}, {"MONO10_PACKED", 3},
    {"MONO12", 4}, {"MONO12_PACKED", 5}, {"MONO14", 7}, {"MONO16", 6},
}};

// The alignment, the camera simulator and the trigger system.
inline constexpr std::array<SymbolValue, 36> areaScanSymbols{{
    {"FG_LEFT_ALIGNED", 1}, {"FG_RIGHT_ALIGNED", 0}, {"FG_CAMPORT", 0}, {"FG_GENERATOR", 1}, {"FG_ON", 1},
    {"FG_OFF", 0}, {"ATM_GENERATOR", 1}, {"ATM_EXTERNAL", 2}, {"ATM_SOFTWARE", 4}, {"TS_ACTIVE", 0},
    {"TS_ASYNC_STOP", 1}, {"TS_SYNC_STOP", 2}, {"FG_YES", 1}, {"FG_NO", 0}, {"FG_APPLY", 1}, {"TRGINSRC_0", 0},
    {"TRGINSRC_1", 1}, {"TRGINSRC_2", 2}, {"TRGINSRC_3", 3}, {"TRGINSRC_4", 4}, {"TRGINSRC_5", 5},
    {"TRGINSRC_6", 6}, {"TRGINSRC_7", 7}, {"LOW_ACTIVE", 1}, {"HIGH_ACTIVE", 0}, {"IS_BUSY", 1},
    {"IS_NOT_BUSY", 0}, {"PULSEGEN0", 0}, {"PULSEGEN1", 1}, {"GND", 4}, {"VCC", 5}, {"NOT_PULSEGEN0", 6},
    {"NOT_PULSEGEN1", 7}, {"INPUT_BYPASS", 10}, {"NOT_INPUT_BYPASS", 11}, {"ATM_SYNCHRONIZED", 3},
}};

}  // namespace velq::testing
