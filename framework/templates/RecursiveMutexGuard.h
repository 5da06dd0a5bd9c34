// Scope guard that holds a RecursiveMutex for its lifetime; guards on one thread may nest.
#pragma once

#include "framework/templates/Guard.h"
#include "framework/templates/RecursiveMutex.h"

namespace velq::templates::platform {

class RecursiveMutexGuard : public patterns::Guard<RecursiveMutex*> {
public:
  explicit RecursiveMutexGuard(RecursiveMutex& mutex) : Guard(&mutex) { lock_->lock(); }
  ~RecursiveMutexGuard() override { lock_->unlock(); }
};

}  // namespace velq::templates::platform
