// A short wait that spins on the performance counter instead of trusting the scheduler's time
// slice; the software trigger waits with it between pulses.
#pragma once

#include <cstdint>

namespace velq {

struct PreciseDelay {
  std::int64_t seconds;
  std::int32_t nanoseconds;

  // Blocks the calling thread for the span, spinning; sleeps in whole milliseconds only when
  // there is no performance counter. Always 0.
  std::int32_t wait() const;

  // Counter ticks to spin at the given counter frequency: the nanoseconds are cut to whole
  // microseconds first. Saturates instead of overflowing.
  std::int64_t targetTicks(std::int64_t frequency) const;
  // The sleep without a performance counter, in the wrapping 32-bit arithmetic of the sleep call.
  std::uint32_t fallbackMilliseconds() const;
};

}  // namespace velq
