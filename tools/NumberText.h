// Numbers in command arguments: the whole text must be the number, in the C locale's form.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace velq::host {

template <typename Number>
std::optional<Number> parseWholeNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace velq::host
