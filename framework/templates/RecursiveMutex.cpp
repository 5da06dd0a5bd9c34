// RecursiveMutex's lock operations.
#include "framework/templates/RecursiveMutex.h"

namespace velq::templates::platform {

void RecursiveMutex::lock() {
  mutex_.wait();
  ++lockCount_;
}

void RecursiveMutex::unlock() {
  // Counted down before the release: once released, another thread may already count up.
  --lockCount_;
  mutex_.release();
}

}  // namespace velq::templates::platform
