// Monotonic time and sleeping on Windows: the performance counter and Sleep.
#include "platform/Clock.h"

#include <windows.h>

namespace velq::os {

std::int64_t performanceCounter() {
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

std::int64_t performanceFrequency() {
  LARGE_INTEGER frequency{};
  return QueryPerformanceFrequency(&frequency) != 0 ? frequency.QuadPart : 0;
}

void sleepMilliseconds(std::uint32_t milliseconds) {
  Sleep(milliseconds);
}

}  // namespace velq::os
