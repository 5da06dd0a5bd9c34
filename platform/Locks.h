// Operating-system locks with Windows semantics: a critical section that its owner may enter
// again, and an unnamed mutex object owned by the thread that waited for it.
#pragma once

#include <cstddef>
#include <memory>

namespace velq::os {

// Recursive, process-local lock (a Windows critical section). The owner leaves it as often as it
// entered it.
class CriticalSection {
public:
  CriticalSection();
  ~CriticalSection();
  CriticalSection(const CriticalSection&) = delete;
  CriticalSection& operator=(const CriticalSection&) = delete;

  void enter();
  // True when the calling thread now holds the section (also when it held it already); false,
  // without waiting, while another thread holds it.
  bool tryEnter();
  void leave();

private:
  struct State;
  State& state();

  // The system's section in place rather than behind a pointer: every parameter call takes it.
  static constexpr std::size_t stateSize = 64;
  alignas(std::max_align_t) std::byte state_[stateSize];
};

// Mutex object: the waiting thread becomes its owner and may wait again while it owns it; only
// the owner can release it, as often as it waited.
class Mutex {
public:
  Mutex();
  ~Mutex();
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

  void wait();
  // False when the calling thread does not own the mutex; nothing changes then.
  bool release();

private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace velq::os
