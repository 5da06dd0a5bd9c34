// The trigger modes and trigger states of the area-scan applets' camera ports.
#pragma once

#include <cstdint>

namespace velq {

namespace TriggerMode {
inline constexpr std::uint32_t Generator = 1;     // ATM_GENERATOR
inline constexpr std::uint32_t External = 2;      // ATM_EXTERNAL
inline constexpr std::uint32_t Synchronized = 3;  // ATM_SYNCHRONIZED, every port but the first
inline constexpr std::uint32_t Software = 4;      // ATM_SOFTWARE
}  // namespace TriggerMode

namespace TriggerState {
inline constexpr std::uint32_t Active = 0;     // TS_ACTIVE
inline constexpr std::uint32_t AsyncStop = 1;  // TS_ASYNC_STOP
inline constexpr std::uint32_t SyncStop = 2;   // TS_SYNC_STOP
}  // namespace TriggerState

}  // namespace velq
