// The enumeration symbols that every area-scan applet with two pulse-form generators answers through
// Info, with their documented values; each applet adds those of its camera and output formats.
#pragma once

#include <array>
#include <cstdint>

namespace velq::testing {

struct DocumentedSymbol {
  const char* name;
  std::int32_t value;
};

inline constexpr std::array<DocumentedSymbol, 36> sharedAreaScanSymbols{{
    {"FG_LEFT_ALIGNED", 1}, {"FG_RIGHT_ALIGNED", 0}, {"FG_CAMPORT", 0}, {"FG_GENERATOR", 1}, {"FG_ON", 1},
    {"FG_OFF", 0}, {"ATM_GENERATOR", 1}, {"ATM_EXTERNAL", 2}, {"ATM_SOFTWARE", 4}, {"ATM_SYNCHRONIZED", 3},
    {"TS_ACTIVE", 0}, {"TS_ASYNC_STOP", 1}, {"TS_SYNC_STOP", 2}, {"FG_YES", 1}, {"FG_NO", 0}, {"FG_APPLY", 1},
    {"TRGINSRC_0", 0}, {"TRGINSRC_1", 1}, {"TRGINSRC_2", 2}, {"TRGINSRC_3", 3}, {"TRGINSRC_4", 4},
    {"TRGINSRC_5", 5}, {"TRGINSRC_6", 6}, {"TRGINSRC_7", 7}, {"LOW_ACTIVE", 1}, {"HIGH_ACTIVE", 0},
    {"IS_BUSY", 1}, {"IS_NOT_BUSY", 0}, {"PULSEGEN0", 0}, {"PULSEGEN1", 1}, {"GND", 4}, {"VCC", 5},
    {"NOT_PULSEGEN0", 6}, {"NOT_PULSEGEN1", 7}, {"INPUT_BYPASS", 10}, {"NOT_INPUT_BYPASS", 11},
}};

}  // namespace velq::testing
