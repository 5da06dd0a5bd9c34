// Scope guard that enters a GenericLock for its lifetime and may own the lock.
#pragma once

#include "framework/templates/GenericLock.h"
#include "framework/templates/Guard.h"

namespace velq::templates::patterns {

class GenericLockGuard : public Guard<GenericLock*> {
public:
  // lock must not be null. With deleteLock the guard owns a heap-allocated lock and destroys it
  // after leaving it.
  GenericLockGuard(GenericLock* lock, bool deleteLock) : Guard(lock), deleteLock_(deleteLock) { lock_->enter(); }
  // Leaving or destroying a misused lock throws std::logic_error (GenericLock).
  ~GenericLockGuard() noexcept(false) override {
    lock_->leave();
    if (deleteLock_) delete lock_;
  }

private:
  bool deleteLock_;
};

}  // namespace velq::templates::patterns
