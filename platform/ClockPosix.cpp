// Monotonic time and sleeping on POSIX systems; the counter ticks in nanoseconds.
#include "platform/Clock.h"

#include <cerrno>
#include <ctime>

namespace velq::os {
namespace {

constexpr std::int64_t nanosecondsPerSecond = 1'000'000'000;

}  // namespace

std::int64_t performanceCounter() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * nanosecondsPerSecond + now.tv_nsec;
}

std::int64_t performanceFrequency() {
  return nanosecondsPerSecond;
}

void sleepMilliseconds(std::uint32_t milliseconds) {
  timespec remaining{};
  remaining.tv_sec = static_cast<std::time_t>(milliseconds / 1000);
  remaining.tv_nsec = static_cast<long>(milliseconds % 1000) * 1'000'000L;
  // A signal cuts the sleep short; sleep on for the rest, as Windows does.
  while (nanosleep(&remaining, &remaining) != 0 && errno == EINTR) {
  }
}

}  // namespace velq::os
