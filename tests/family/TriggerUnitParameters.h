// The trigger unit's mode parameters as the documents number them, and the values the family
// tests set them to.
#pragma once

#include <cstdint>

namespace velq::testing::trigger {

constexpr std::int32_t areaTriggerModeId = 300200;   // FG_AREATRIGGERMODE
constexpr std::int32_t triggerStateId = 300201;      // FG_TRIGGERSTATE
constexpr std::int32_t triggerQueueModeId = 300214;  // FG_TRIGGERQUEUE_MODE

constexpr std::uint32_t externalMode = 2;  // ATM_EXTERNAL
constexpr std::uint32_t softwareMode = 4;  // ATM_SOFTWARE
constexpr std::uint32_t active = 0;        // TS_ACTIVE
constexpr std::uint32_t queueOff = 0;      // FG_OFF
constexpr std::uint32_t queueOn = 1;       // FG_ON

}  // namespace velq::testing::trigger
