// PreciseDelay: its tick and fallback arithmetic, and that a wait lasts at least its span.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "framework/PreciseDelay.h"
#include "platform/Clock.h"

namespace {

using velq::PreciseDelay;

// Serves both as a span in seconds and as the expected tick count in the saturation case.
constexpr std::int64_t kMaxTicks = std::numeric_limits<std::int64_t>::max();

struct TickCase {
  // Brace-initialised as whole seconds, then nanoseconds.
  PreciseDelay delay;
  std::int64_t frequency;
  std::int64_t ticks;
};

class PreciseDelayTicksTest : public testing::TestWithParam<TickCase> {};

TEST_P(PreciseDelayTicksTest, TargetCutsNanosecondsToWholeMicroseconds) {
  const TickCase& tick = GetParam();
  EXPECT_EQ(tick.delay.targetTicks(tick.frequency), tick.ticks);
}

// The cut to microseconds comes before the scaling: 999 ns at 10 MHz would be 9 ticks if scaled
// directly, but 0 is expected. At 3,579,545 Hz the half second gives 1,789,772.5 ticks, and the
// fraction is dropped.
INSTANTIATE_TEST_SUITE_P(Spans, PreciseDelayTicksTest, testing::Values(
    TickCase{{0, 160}, 10'000'000, 0},                    // the software trigger's pause
    TickCase{{0, 999}, 10'000'000, 0},
    TickCase{{0, 1000}, 10'000'000, 10},
    TickCase{{0, 1000}, 1'000'000'000, 1000},
    TickCase{{0, 1000}, 3'579'545, 3},                    // one microsecond, whole ticks
    TickCase{{1, 500'000'000}, 10'000'000, 15'000'000},
    TickCase{{1, 500'000'000}, 3'579'545, 3'579'545 + 1'789'772},
    TickCase{{kMaxTicks, 0}, 1'000'000'000, kMaxTicks}));  // saturates, no overflow

struct SleepCase {
  PreciseDelay delay;
  std::uint32_t milliseconds;
};

class PreciseDelayFallbackTest : public testing::TestWithParam<SleepCase> {};

TEST_P(PreciseDelayFallbackTest, SleepsWholeMillisecondsOnTheLow32BitsOfTheSeconds) {
  EXPECT_EQ(GetParam().delay.fallbackMilliseconds(), GetParam().milliseconds);
}

// 2 s and 1,500,000 ns give 2000 + 1 ms, the half millisecond being dropped. 2^32 + 1 seconds keep
// only 1 in their low 32 bits, hence 1000.
INSTANTIATE_TEST_SUITE_P(Spans, PreciseDelayFallbackTest, testing::Values(
    SleepCase{{2, 1'500'000}, 2001},
    SleepCase{{0, 999'999}, 0},
    SleepCase{{(std::int64_t{1} << 32) + 1, 0}, 1000}));

TEST(PreciseDelayTest, WaitLastsAtLeastItsSpan) {
  const PreciseDelay delay{0, 2'000'000};
  const std::int64_t start = velq::os::performanceCounter();
  EXPECT_EQ(delay.wait(), 0);
  const std::int64_t elapsed = velq::os::performanceCounter() - start;
  // Both sides are counter ticks, so no conversion back to time can add rounding.
  EXPECT_GE(elapsed, delay.targetTicks(velq::os::performanceFrequency()));
}

TEST(PreciseDelayTest, SpanBelowOneMicrosecondReturnsAtOnce) {
  // The extra parentheses keep the macro from splitting its argument at the comma inside the
  // braces.
  EXPECT_EQ((PreciseDelay{0, 160}.wait()), 0);
}

}  // namespace
