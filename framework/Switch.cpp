// Recognition of the words that switch an option on.
#include "framework/Switch.h"

#include <array>
#include <cctype>

namespace velq {

bool isSwitchedOn(const std::optional<std::string>& value) {
  if (!value) return false;
  std::string lowered = *value;
  for (char& character : lowered) character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
  static constexpr std::array<std::string_view, 4> onWords{"yes", "true", "on", "1"};
  for (std::string_view word : onWords)
    if (lowered == word) return true;
  return false;
}

}  // namespace velq
