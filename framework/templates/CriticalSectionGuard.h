// Scope guard that holds a CriticalSection for its lifetime (the parameter entries use it).
#pragma once

#include "framework/templates/CriticalSection.h"
#include "framework/templates/GenericLockGuard.h"

namespace velq::templates::platform {

class CriticalSectionGuard : public patterns::GenericLockGuard {
public:
  explicit CriticalSectionGuard(CriticalSection& section) : GenericLockGuard(&section, false) {}
};

}  // namespace velq::templates::platform
