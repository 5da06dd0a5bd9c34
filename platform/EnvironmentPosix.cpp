// Process environment on POSIX systems, through the C library.
#include "platform/Environment.h"

#include <cstdlib>

namespace velq::os {

std::optional<std::string> environmentValue(const char* name) {
  const char* value = name == nullptr ? nullptr : std::getenv(name);
  if (value == nullptr) {
    return std::nullopt;
  }
  // Copied, since a later setenv or unsetenv may change the text getenv points to.
  return std::string{value};
}

bool setEnvironmentValue(const char* name, const char* value) {
  // With 0 instead of 1, setenv would keep an existing value and still report success.
  return name != nullptr && value != nullptr && setenv(name, value, 1) == 0;
}

bool unsetEnvironmentValue(const char* name) {
  return name != nullptr && unsetenv(name) == 0;
}

}  // namespace velq::os
