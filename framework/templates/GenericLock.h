// The abstract lock of the framework: an operating-system lock plus a mark that catches re-entry,
// leaving a lock that is not held, and destroying a lock that is still held.
#pragma once

namespace velq::templates::patterns {

class GenericLock {
public:
  GenericLock() = default;
  GenericLock(const GenericLock&) = delete;
  GenericLock& operator=(const GenericLock&) = delete;
  // Throws std::logic_error when the lock is destroyed while held, which is a usage error that
  // the owner must be able to see.
  virtual ~GenericLock() noexcept(false);

  virtual void lock() = 0;
  virtual bool tryLock() = 0;
  virtual void unlock() = 0;

  // Takes the lock and marks it held. The operating-system locks let their holder in again, so a
  // second enter on one thread is caught here: the extra acquisition is released and
  // std::logic_error thrown, leaving the lock held once. Inline: every parameter call passes here.
  void enter() {
    lock();
    if (held_) refuseReentry();
    held_ = true;
  }
  // Clears the mark and releases the lock; std::logic_error when the lock is not held.
  void leave() {
    if (!held_) refuseLeaveWithoutHold();
    held_ = false;
    unlock();
  }

private:
  [[noreturn]] void refuseReentry();
  [[noreturn]] static void refuseLeaveWithoutHold();

  bool held_ = false;
};

}  // namespace velq::templates::patterns
