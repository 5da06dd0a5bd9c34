// The key lines of a port section that every four-camera area-scan applet saves from an instance
// made without the default set, typed by hand: the constructor's values, and 0 from the debounce
// and pulse-form generator registers, which nothing has written yet. An applet's section names
// them around its output format and its own keys.
#pragma once

#include <array>

#include "applets/common/vocabulary/JoinedTables.h"
#include "tests/applets/common/TriggerKeyLines.h"

namespace velq::testing {

// The section's head, before the output format: the timeout, the camera and the region.
inline constexpr std::array<const char*, 6> areaScanRegionKeyLines{
    "FG_TIMEOUT=1000000;",
    "FG_GBE_CAMTYPE=0;",
    "FG_WIDTH=1024;",
    "FG_HEIGHT=1024;",
    "FG_XOFFSET=0;",
    "FG_YOFFSET=0;",
};

// After the output format: the alignment and the camera simulator.
inline constexpr std::array<const char*, 9> areaScanSimulatorKeyLines{
    "FG_BITALIGNMENT=1;",
    "FG_GEN_ENABLE=0;",
    "FG_GEN_START=1;",
    "FG_GEN_WIDTH=1024;",
    "FG_GEN_HEIGHT=1024;",
    "FG_GEN_LINE_GAP=4;",
    "FG_GEN_FREQ=40;",
    "FG_GEN_ACCURACY=25;",
    "FG_GEN_ROLL=0;",
};

// The section's tail, after the applet's own keys: the trigger unit and the digital output.
inline constexpr auto areaScanTriggerKeyLines = joined(
    std::array<const char*, 4>{
        "FG_AREATRIGGERMODE=1;",
        "FG_TRIGGERSTATE=2;",
        "FG_TRIGGER_FRAMESPERSECOND=8;",
        "FG_TRIGGERIN_DEBOUNCE=0;",
    },
    triggerInputKeyLines,
    std::array<const char*, 14>{
        "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE=1;",
        "FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE=0;",
        "FG_TRIGGER_PULSEFORMGEN0_DELAY=0;",
        "FG_TRIGGER_PULSEFORMGEN0_WIDTH=0;",
        "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE=1;",
        "FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE=0;",
        "FG_TRIGGER_PULSEFORMGEN1_DELAY=0;",
        "FG_TRIGGER_PULSEFORMGEN1_WIDTH=0;",
        "FG_CAMERA_ACTION_COMMAND_SOURCE=0;",
        "FG_TRIGGEROUT_SELECT0=6;",
        "FG_TRIGGEROUT_SELECT1=7;",
        "FG_TRIGGEROUT_STATS_SOURCE=0;",
        "FG_TRIGGER_OUTPUT_EVENT_SELECT=0;",
        "FG_DIGIO_OUTPUT=3;",
    });
static_assert(areaScanTriggerKeyLines.size() == 27);

}  // namespace velq::testing
