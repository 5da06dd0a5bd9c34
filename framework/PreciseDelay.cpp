// PreciseDelay's tick arithmetic and its spin on the performance counter.
#include "framework/PreciseDelay.h"

#include <limits>

#include "platform/Clock.h"

namespace velq {

namespace {

// Turns a span into counter ticks and spins until that many have passed, or sleeps when the
// counter reports no usable frequency. The limits clamp the tick arithmetic.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// frequency is positive.
std::int64_t saturatingProduct(std::int64_t frequency, std::int64_t count) {
  // Dividing the limit tests for overflow without causing it.
  if (count > kMax / frequency) {
    return kMax;
  }
  if (count < kMin / frequency) {
    return kMin;
  }
  return frequency * count;
}

std::int64_t saturatingSum(std::int64_t a, std::int64_t b) {
  if (b > 0 && a > kMax - b) {
    return kMax;
  }
  if (b < 0 && a < kMin - b) {
    return kMin;
  }
  return a + b;
}

}  // namespace

std::int64_t PreciseDelay::targetTicks(std::int64_t frequency) const {
  const std::int64_t microseconds = nanoseconds / 1000;
  // Multiplying before dividing keeps the fraction: at 10000000 ticks per second, 1 s and 1500 ns
  // give 10 + 10000000 ticks.
  return saturatingSum(saturatingProduct(frequency, microseconds) / 1000000,
                       saturatingProduct(frequency, seconds));
}

std::uint32_t PreciseDelay::fallbackMilliseconds() const {
  // 2 s and 5500000 ns give 2005; a span below one millisecond gives 0.
  return static_cast<std::uint32_t>(seconds) * 1000u +
         static_cast<std::uint32_t>(nanoseconds / 1000000);
}

std::int32_t PreciseDelay::wait() const {
  const std::int64_t frequency = os::performanceFrequency();
  if (frequency <= 0) {
    os::sleepMilliseconds(fallbackMilliseconds());
    return 0;
  }
  const std::int64_t start = os::performanceCounter();
  const std::int64_t target = targetTicks(frequency);
  // Comparing elapsed ticks makes a zero or negative target end at once.
  while (os::performanceCounter() - start < target) {
  }
  return 0;
}

}  // namespace velq
