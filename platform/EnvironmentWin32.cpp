// Process environment on Windows, through the kernel: the C runtime's putenv cannot set a
// variable to the empty text, and its getenv does not tell unset from empty.
#include "platform/Environment.h"

#include <windows.h>

#include "platform/AskedTextWin32.h"

namespace velq::os {

std::optional<std::string> environmentValue(const char* name) {
  if (name == nullptr) {
    return std::nullopt;
  }
  const std::optional<std::string> value = askedText([name](char* buffer, DWORD capacity) {
    // An empty value and a missing variable both answer 0; only the error code tells them apart.
    SetLastError(ERROR_SUCCESS);
    return GetEnvironmentVariableA(name, buffer, capacity);
  });
  if (value) {
    return value;
  }
  // 0 without an error is the empty text; a missing variable, and a value the system does not
  // give in full, are none.
  return GetLastError() == ERROR_SUCCESS ? std::optional<std::string>(std::string{}) : std::nullopt;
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
