// CriticalSection's lock operations on the operating-system critical section.
#include "framework/templates/CriticalSection.h"

namespace velq::templates::platform {

void CriticalSection::lock() {
  section_.enter();
}

bool CriticalSection::tryLock() {
  return section_.tryEnter();
}

void CriticalSection::unlock() {
  section_.leave();
}

}  // namespace velq::templates::platform
