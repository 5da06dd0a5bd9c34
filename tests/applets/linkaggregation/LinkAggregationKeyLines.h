// The key lines of a port section that the link-aggregation applets save after the default set,
// typed by hand: the debounce and the generators' times as the design holds them, in microseconds.
// An applet's section names them around its output format and its own keys.
#pragma once

#include <array>
#include <span>
#include <string>

#include "applets/common/vocabulary/JoinedTables.h"
#include "tests/applets/common/ConfigurationLines.h"
#include "tests/applets/common/TriggerKeyLines.h"

namespace velq::testing {

// The section's head, before the output format: the timeout, the camera with its ports and the region.
inline constexpr std::array<const char*, 9> cameraKeyLines{
    "FG_TIMEOUT=1000000;",
    "FG_GBE_CAMTYPE=0;",
    "FG_MTU_SIZE=7204;",
    "FG_SWAP_CHANNELS=1;",
    "FG_CAMERA_WIDTH=1024;",
    "FG_WIDTH=1024;",
    "FG_HEIGHT=1024;",
    "FG_XOFFSET=0;",
    "FG_YOFFSET=0;",
};

// After the output format: the alignment and the lookup table's source and processing.
inline constexpr std::array<const char*, 7> lookupTableKeyLines{
    "FG_BITALIGNMENT=1;",
    "FG_LUT_TYPE=3;",
    "FG_LUT_CUSTOM_FILE='';",
    "FG_PROCESSING_OFFSET=0;",
    "FG_PROCESSING_GAIN=1;",
    "FG_PROCESSING_GAMMA=1;",
    "FG_PROCESSING_INVERT=0;",
};

// The section's tail, after the applet's own keys: the trigger unit.
inline constexpr auto triggerKeyLines = joined(
    std::array<const char*, 4>{
        "FG_AREATRIGGERMODE=1;",
        "FG_TRIGGERSTATE=2;",
        "FG_TRIGGER_FRAMESPERSECOND=8;",
        "FG_TRIGGERIN_DEBOUNCE=1.008;",
    },
    triggerInputKeyLines,
    std::array<const char*, 23>{
        "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE=1;",
        "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE=0;",
        "FG_TRIGGER_PULSEFORMGEN0_DELAY=0;",
        "FG_TRIGGER_PULSEFORMGEN0_WIDTH=4000;",
        "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE=1;",
        "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE=0;",
        "FG_TRIGGER_PULSEFORMGEN1_DELAY=0;",
        "FG_TRIGGER_PULSEFORMGEN1_WIDTH=4;",
        "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE=1;",
        "FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE=0;",
        "FG_TRIGGER_PULSEFORMGEN2_DELAY=0;",
        "FG_TRIGGER_PULSEFORMGEN2_WIDTH=4;",
        "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE=1;",
        "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE=0;",
        "FG_TRIGGER_PULSEFORMGEN3_DELAY=0;",
        "FG_TRIGGER_PULSEFORMGEN3_WIDTH=4;",
        "FG_CAMERA_ACTION_COMMAND_SOURCE=0;",
        "FG_TRIGGEROUT_SELECT0=6;",
        "FG_TRIGGEROUT_SELECT1=7;",
        "FG_TRIGGEROUT_SELECT2=5;",
        "FG_TRIGGEROUT_SELECT3=5;",
        "FG_TRIGGEROUT_STATS_SOURCE=0;",
        "FG_TRIGGER_OUTPUT_EVENT_SELECT=0;",
    });
static_assert(triggerKeyLines.size() == 36);

// A port's section with the applet's output format and its own keys.
inline Lines defaultSectionWith(const std::string& formatLine, std::span<const char* const> ownLines) {
  Lines lines(cameraKeyLines.begin(), cameraKeyLines.end());
  lines.push_back(formatLine);
  lines.insert(lines.end(), lookupTableKeyLines.begin(), lookupTableKeyLines.end());
  lines.insert(lines.end(), ownLines.begin(), ownLines.end());
  lines.insert(lines.end(), triggerKeyLines.begin(), triggerKeyLines.end());
  return lines;
}

}  // namespace velq::testing
