// Bookkeeping of the held mark of GenericLock.
#include "framework/templates/GenericLock.h"

#include <stdexcept>

namespace velq::templates::patterns {

GenericLock::~GenericLock() noexcept(false) {
  if (held_) {
    throw std::logic_error("GenericLock object destroyed with lock still held");
  }
}

void GenericLock::enter() {
  lock();
  if (held_) {
    unlock();
    throw std::logic_error("GenericLock object got lock but is already marked as locked");
  }
  held_ = true;
}

void GenericLock::leave() {
  if (!held_) {
    throw std::logic_error("GenericLock::leave() called with lock not held");
  }
  held_ = false;
  unlock();
}

}  // namespace velq::templates::patterns
