// Common base of the scope guards: the guarded lock. The derived guards acquire and release.
#pragma once

namespace velq::templates::patterns {

template <typename LockPointer>
class Guard {
public:
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
  // Potentially throwing so that a derived guard's release may report a misused lock.
  virtual ~Guard() noexcept(false) = default;

protected:
  explicit Guard(LockPointer guardedLock) : lock_(guardedLock) {}

  LockPointer lock_;
};

}  // namespace velq::templates::patterns
