// Windows locks: a critical section and an unnamed kernel mutex object.
#include "platform/Locks.h"

#include <windows.h>

#include <system_error>

namespace velq::os {

struct CriticalSection::State {
  CRITICAL_SECTION section;
};

CriticalSection::CriticalSection() : state_{std::make_unique<State>()} {
  InitializeCriticalSection(&state_->section);
}

CriticalSection::~CriticalSection() {
  DeleteCriticalSection(&state_->section);
}

void CriticalSection::enter() {
  EnterCriticalSection(&state_->section);
}

bool CriticalSection::tryEnter() {
  return TryEnterCriticalSection(&state_->section) != 0;
}

void CriticalSection::leave() {
  LeaveCriticalSection(&state_->section);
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
