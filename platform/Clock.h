// Monotonic high-resolution time and sleeping.
#pragma once

#include <cstdint>

namespace velq::os {

// Ticks of the monotonic performance counter.
std::int64_t performanceCounter();
// Ticks of the performance counter per second; 0 when the system has no such counter.
std::int64_t performanceFrequency();
// Gives up the processor for at least the given time.
void sleepMilliseconds(std::uint32_t milliseconds);

}  // namespace velq::os
