// Process environment, telling an unset variable from one set to the empty text.
#pragma once

#include <optional>
#include <string>

namespace velq::os {

// No value when the variable is not set (or the name is null).
std::optional<std::string> environmentValue(const char* name);
// Sets a variable, also to the empty text; false when the system refuses.
bool setEnvironmentValue(const char* name, const char* value);
// True when the variable is unset afterwards, also when it was not set before.
bool unsetEnvironmentValue(const char* name);

}  // namespace velq::os
