// The one translator every export stub runs inside: it checks the host's slot, keeps every C++
// exception inside the library, and forwards pass-through calls to the runtime.
#pragma once

#include <cstdint>

#include "framework/AppletError.h"
#include "framework/FgGxWrapper.h"

namespace velq {

// Runs `body` on the instance in the slot. A null slot or instance answers `noInstance` and stores
// nothing; an exception that escapes the body is stored as AppletError::Failed and answers `onFailure`.
template <typename Result, typename Body>
Result onInstance(FgGxWrapper** slot, Result noInstance, Result onFailure, Body&& body) noexcept {
  if (slot == nullptr || *slot == nullptr) return noInstance;
  FgGxWrapper& instance = **slot;
  try {
    return body(instance);
  } catch (...) {
    instance.setLastError(AppletError::Failed);
    return onFailure;
  }
}

// Calls the runtime's entry of the same name on the inner handle. The last error becomes the
// runtime's own error number after a negative result and 0 otherwise.
template <typename Result, typename Entry, typename... Args>
Result passThrough(FgGxWrapper& instance, Entry entry, Args... args) {
  void* handle = instance.getRuntimeHandle();
  if (entry == nullptr || handle == nullptr) {
    instance.setLastError(AppletError::NotAvailable);
    return Result{AppletError::NotAvailable};
  }
  const Result result = entry(handle, args...);
  instance.setLastError(result < 0 ? instance.runtimeGetLastErrorNumber() : AppletError::Ok);
  return result;
}

}  // namespace velq
