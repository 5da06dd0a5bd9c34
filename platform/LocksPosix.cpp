// Windows-style locks on POSIX systems: a recursive pthread mutex as the critical section, and an
// owner-tracking mutex object whose release by another thread fails.
#include "platform/Locks.h"

#include <pthread.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <new>
#include <system_error>
#include <type_traits>
#include <thread>

namespace velq::os {

// pthread rather than std::recursive_mutex: its try-lock fails only while another thread holds
// the lock, never spuriously.
struct CriticalSection::State {
  pthread_mutex_t section;
};

CriticalSection::State& CriticalSection::state() { return *std::launder(reinterpret_cast<State*>(state_)); }

CriticalSection::CriticalSection() {
  static_assert(sizeof(State) <= stateSize && alignof(State) <= alignof(std::max_align_t));
  static_assert(std::is_trivially_destructible_v<State>);
  new (state_) State;
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  const int result = pthread_mutex_init(&state().section, &attributes);
  pthread_mutexattr_destroy(&attributes);
  if (result != 0) {
    throw std::system_error(result, std::generic_category(), "pthread_mutex_init");
  }
}

CriticalSection::~CriticalSection() {
  pthread_mutex_destroy(&state().section);
}

void CriticalSection::enter() {
  pthread_mutex_lock(&state().section);
}

bool CriticalSection::tryEnter() {
  return pthread_mutex_trylock(&state().section) == 0;
}

void CriticalSection::leave() {
  pthread_mutex_unlock(&state().section);
}

struct Mutex::State {
  std::mutex guard;
  std::condition_variable freed;
  std::thread::id owner;
  std::uint64_t depth = 0;
};

Mutex::Mutex() : state_{std::make_unique<State>()} {}

Mutex::~Mutex() = default;

void Mutex::wait() {
  const std::thread::id self = std::this_thread::get_id();
  std::unique_lock lock{state_->guard};
  state_->freed.wait(lock, [&] { return state_->depth == 0 || state_->owner == self; });
  state_->owner = self;
  ++state_->depth;
}

bool Mutex::release() {
  std::unique_lock lock{state_->guard};
  if (state_->depth == 0 || state_->owner != std::this_thread::get_id()) {
    return false;
  }
  if (--state_->depth == 0) {
    state_->owner = {};
    lock.unlock();
    state_->freed.notify_one();
  }
  return true;
}

}  // namespace velq::os
