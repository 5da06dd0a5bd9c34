// The result codes every operation of an applet answers: 0 for success, these negative values for
// failures. Inside the parameter path a failure travels as a thrown int of this set.
#pragma once

#include <cstdint>

namespace velq::AppletError {

inline constexpr std::int32_t Ok = 0;
inline constexpr std::int32_t Failed = -1;
inline constexpr std::int32_t NotAvailable = -12;
inline constexpr std::int32_t SoftwareTriggerBusy = -60;
inline constexpr std::int32_t InitFailed = -100;
inline constexpr std::int32_t BufferTooSmall = -500;
inline constexpr std::int32_t InvalidHandle = -2001;
inline constexpr std::int32_t RuntimeLibraryMissing = -2031;
inline constexpr std::int32_t InvalidParameter = -2070;
inline constexpr std::int32_t UnsupportedValue = -2075;
inline constexpr std::int32_t FileNotOpened = -2076;
inline constexpr std::int32_t DownscaleTimingConflict = -2078;
inline constexpr std::int32_t TriggerTimingConflict = -2079;
inline constexpr std::int32_t NotSupported = -2130;
inline constexpr std::int32_t WrongTriggerMode = -2140;
inline constexpr std::int32_t WrongTriggerState = -2141;
inline constexpr std::int32_t ConfigLoadFailed = -5000;
inline constexpr std::int32_t FileAccessFailed = -5001;
inline constexpr std::int32_t ValueOutOfRange = -6000;
inline constexpr std::int32_t ValueNotAligned = -7080;
inline constexpr std::int32_t KeyNotFound = -8000;

}  // namespace velq::AppletError
