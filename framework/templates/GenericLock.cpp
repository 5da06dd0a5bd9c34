// Bookkeeping of the held mark of GenericLock.
#include "framework/templates/GenericLock.h"

#include <stdexcept>

namespace velq::templates::patterns {

// Turns misuse of the held mark into std::logic_error, for destruction here and for enter and
// leave through the two helpers.
GenericLock::~GenericLock() noexcept(false) {
  if (held_) {
    throw std::logic_error("GenericLock object destroyed with lock still held");
  }
}

void GenericLock::refuseReentry() {
  // Undoes only the second acquisition enter just made; the first hold keeps its mark.
  unlock();
  throw std::logic_error("GenericLock object got lock but is already marked as locked");
}

void GenericLock::refuseLeaveWithoutHold() {
  throw std::logic_error("GenericLock::leave() called with lock not held");
}

}  // namespace velq::templates::patterns
