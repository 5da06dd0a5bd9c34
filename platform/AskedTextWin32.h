// Text that a Windows function writes into the caller's buffer, answering the size it needs when
// the buffer is too small: paths, environment values, folder and module names.
#pragma once

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

namespace velq::os {

// The longest such text: 32767 UTF-16 units of at most three bytes each in the ANSI
// code page, and the terminator.
inline constexpr DWORD longestAskedText = 3 * 32767 + 1;
// A call answers within two attempts, or within a few more while its text grows meanwhile.
inline constexpr int askedTextAttempts = 8;

// Calls ask(buffer, capacity), which answers the length of the text written when it fits with its
// terminator, 0 when it fails, and otherwise the size it needs. That size is taken as a hint only:
// Windows counts the terminator in it, Wine leaves it out for some functions, so each attempt grows
// the buffer by at least one character. Nothing when the call fails (its last error left as it
// set it) or keeps asking for more, beyond the attempts or the longest text (ERROR_INSUFFICIENT_BUFFER).
template <typename Ask>
std::optional<std::string> askedText(Ask ask) {
  std::string text;
  DWORD capacity = 0;
  for (int attempt = 0; attempt < askedTextAttempts; ++attempt) {
    const DWORD length = ask(text.data(), capacity);
    if (length == 0) {
      return std::nullopt;
    }
    if (length < capacity) {
      text.resize(length);
      return text;
    }
    capacity = std::max(length, capacity + 1);
    if (capacity > longestAskedText) {
      break;
    }
    text.resize(capacity);
  }
  SetLastError(ERROR_INSUFFICIENT_BUFFER);
  return std::nullopt;
}

}  // namespace velq::os
