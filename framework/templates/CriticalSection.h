// The parameter lock: a GenericLock over the operating system's recursive critical section.
#pragma once

#include "framework/templates/GenericLock.h"
#include "platform/Locks.h"

namespace velq::templates::platform {

class CriticalSection final : public patterns::GenericLock {
public:
  // The operating-system section is deleted first; a lock still held then throws (GenericLock).
  ~CriticalSection() noexcept(false) override = default;

  void lock() override { section_.enter(); }
  // True when the calling thread now holds the section; the held mark is not touched.
  bool tryLock() override { return section_.tryEnter(); }
  void unlock() override { section_.leave(); }

private:
  os::CriticalSection section_;
};

}  // namespace velq::templates::platform
