// The key lines of a trigger unit's input side and queue, the same in every applet's port section
// whatever the instance was made with: the constructor's values, which the default set repeats.
#pragma once

#include <array>

namespace velq::testing {

inline constexpr std::array<const char*, 9> triggerInputKeyLines{
    "FG_TRIGGERIN_SRC=0;",
    "FG_TRIGGERIN_POLARITY=0;",
    "FG_TRIGGERIN_DOWNSCALE=1;",
    "FG_TRIGGERIN_DOWNSCALE_PHASE=0;",
    "FG_TRIGGERIN_BYPASS_SRC=0;",
    "FG_TRIGGER_MULTIPLY_PULSES=1;",
    "FG_TRIGGERQUEUE_MODE=0;",
    "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD=2047;",
    "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD=2;",
};

}  // namespace velq::testing
