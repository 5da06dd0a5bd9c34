// The settings store's lock: an operating-system mutex that its owner may take again, with a count
// of the takes not yet released.
#pragma once

#include <cstdint>

#include "platform/Locks.h"

namespace velq::templates::platform {

class RecursiveMutex {
public:
  RecursiveMutex() = default;
  RecursiveMutex(const RecursiveMutex&) = delete;
  RecursiveMutex& operator=(const RecursiveMutex&) = delete;

  // Waits without time limit; the owner must unlock as often as it locked.
  void lock();
  void unlock();
  std::int32_t lockCount() const { return lockCount_; }

private:
  os::Mutex mutex_;
  std::int32_t lockCount_ = 0;
};

}  // namespace velq::templates::platform
