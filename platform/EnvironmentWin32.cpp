// Process environment on Windows, through the kernel: the C runtime's putenv cannot set a
// variable to the empty text, and its getenv does not tell unset from empty.
#include "platform/Environment.h"

#include <windows.h>

namespace velq::os {

std::optional<std::string> environmentValue(const char* name) {
  if (name == nullptr) {
    return std::nullopt;
  }
  std::string value;
  DWORD capacity = 0;
  for (;;) {
    // An empty value and a missing variable both answer 0; only the error code tells them apart.
    SetLastError(ERROR_SUCCESS);
    const DWORD length = GetEnvironmentVariableA(name, value.data(), capacity);
    if (length == 0) {
      if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) {
        return std::nullopt;
      }
      return std::string{};
    }
    if (length < capacity) {
      value.resize(length);
      return value;
    }
    // Too small: the answer is the size needed, terminator included.
    capacity = length;
    value.resize(capacity);
  }
}

bool setEnvironmentValue(const char* name, const char* value) {
  // A null value would remove the variable.
  return name != nullptr && value != nullptr && SetEnvironmentVariableA(name, value) != 0;
}

bool unsetEnvironmentValue(const char* name) {
  return name != nullptr && (SetEnvironmentVariableA(name, nullptr) != 0 ||
                             GetLastError() == ERROR_ENVVAR_NOT_FOUND);
}

}  // namespace velq::os
