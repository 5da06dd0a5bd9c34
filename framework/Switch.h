// The words that switch an option on, wherever the system reads one: an environment variable or
// a settings value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velq {

// True for "yes", "true", "on" and "1" in any letter case; an unset or other value is off.
bool isSwitchedOn(const std::optional<std::string>& value);

}  // namespace velq
