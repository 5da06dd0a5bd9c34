// Acquisition and release of GenericLockGuard.
#include "framework/templates/GenericLockGuard.h"

namespace velq::templates::patterns {

// Ties one enter and one leave of the lock to the guard's lifetime.
GenericLockGuard::GenericLockGuard(GenericLock* lock, bool deleteLock)
    : Guard(lock), deleteLock_(deleteLock) {
  lock_->enter();
}

GenericLockGuard::~GenericLockGuard() noexcept(false) {
  lock_->leave();
  // Deletion must follow leave, since destroying a held lock throws.
  if (deleteLock_) {
    delete lock_;
  }
}

}  // namespace velq::templates::patterns
