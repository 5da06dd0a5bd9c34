// Windows locks: a critical section and an unnamed kernel mutex object.
#include "platform/Locks.h"

#include <windows.h>

#include <new>
#include <system_error>
#include <type_traits>

namespace velq::os {

struct CriticalSection::State {
  CRITICAL_SECTION section;
};

CriticalSection::State& CriticalSection::state() { return *std::launder(reinterpret_cast<State*>(state_)); }

CriticalSection::CriticalSection() {
  static_assert(sizeof(State) <= stateSize && alignof(State) <= alignof(std::max_align_t));
  static_assert(std::is_trivially_destructible_v<State>);
  new (state_) State;
  InitializeCriticalSection(&state().section);
}

CriticalSection::~CriticalSection() {
  DeleteCriticalSection(&state().section);
}

void CriticalSection::enter() {
  EnterCriticalSection(&state().section);
}

bool CriticalSection::tryEnter() {
  return TryEnterCriticalSection(&state().section) != 0;
}

void CriticalSection::leave() {
  LeaveCriticalSection(&state().section);
}

struct Mutex::State {
  HANDLE handle;
};

Mutex::Mutex() : state_{std::make_unique<State>(State{CreateMutexA(nullptr, FALSE, nullptr)})} {
  if (state_->handle == nullptr) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                            "CreateMutexA");
  }
}

Mutex::~Mutex() {
  CloseHandle(state_->handle);
}

// An abandoned mutex (its owner ended without releasing it) passes to the waiter all the same.
void Mutex::wait() {
  WaitForSingleObject(state_->handle, INFINITE);
}

bool Mutex::release() {
  return ReleaseMutex(state_->handle) != 0;
}

}  // namespace velq::os
