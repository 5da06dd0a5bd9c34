// The performance counter and the millisecond sleep.
#include "platform/Clock.h"

#include <gtest/gtest.h>

namespace {

TEST(PerformanceCounter, NeverRunsBackwardsAndHasAPositiveFrequency) {
  EXPECT_GT(velq::os::performanceFrequency(), 0);
  std::int64_t previous = velq::os::performanceCounter();
  for (int read = 0; read < 100000; ++read) {
    const std::int64_t now = velq::os::performanceCounter();
    ASSERT_GE(now, previous);
    previous = now;
  }
}

TEST(SleepMilliseconds, AdvancesTheCounterByAtLeastTheSleptTime) {
  const std::int64_t start = velq::os::performanceCounter();
  velq::os::sleepMilliseconds(20);
  const std::int64_t elapsed = velq::os::performanceCounter() - start;
  const double elapsedMilliseconds =
      static_cast<double>(elapsed) * 1000.0 / static_cast<double>(velq::os::performanceFrequency());
  // Timer resolution may round the wake-up a fraction of a millisecond early.
  EXPECT_GE(elapsedMilliseconds, 19.0);
}

}  // namespace
