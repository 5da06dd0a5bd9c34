// Number texts read as the C library's atoi and atof read them in the "C" locale.
#include "framework/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

namespace velq {
namespace {

// The characters the C library's isspace accepts in the "C" locale.
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool isHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isDigit(char c, bool hex) {
  return hex ? isHexDigit(c) : (c >= '0' && c <= '9');
}

// Whether a number that from_chars found out of range is too large rather than too small: its
// order of magnitude (1 for a first non-zero digit in the units place, 0 for the tenths, ...)
// plus its exponent is positive. In the hexadecimal form a digit counts 4 bits and the exponent
// counts bits.
bool isTooLarge(std::string_view number, bool hex) {
  // Far beyond any exponent a double reaches, and far from overflowing the sums below.
  constexpr std::int64_t bound = std::int64_t{1} << 40;
  std::int64_t integerDigits = 0;
  std::int64_t fractionDigits = 0;
  std::optional<std::int64_t> firstIntegerNonZero;
  std::optional<std::int64_t> firstFractionNonZero;
  bool afterPoint = false;
  std::size_t index = 0;
  for (; index < number.size(); ++index) {
    const char c = number[index];
    if (c == '.' && !afterPoint) {
      afterPoint = true;
      continue;
    }
    if (!isDigit(c, hex)) {
      break;
    }
    std::int64_t& digits = afterPoint ? fractionDigits : integerDigits;
    digits = std::min(digits + 1, bound);
    std::optional<std::int64_t>& firstNonZero =
        afterPoint ? firstFractionNonZero : firstIntegerNonZero;
    if (c != '0' && !firstIntegerNonZero && !firstNonZero) {
      firstNonZero = digits;
    }
  }
  std::int64_t order = 0;
  if (firstIntegerNonZero) {
    order = integerDigits - *firstIntegerNonZero + 1;
  } else if (firstFractionNonZero) {
    order = 1 - *firstFractionNonZero;
  } else {
    return false;
  }
  std::int64_t exponent = 0;
  if (index + 1 < number.size()) {  // what follows the digits is the exponent from_chars took
    std::string_view digits = number.substr(index + 1);
    const bool negativeExponent = digits.front() == '-';
    if (digits.front() == '+' || digits.front() == '-') {
      digits.remove_prefix(1);
    }
    for (const char c : digits) {
      exponent = std::min(exponent * 10 + (c - '0'), bound);
    }
    exponent = negativeExponent ? -exponent : exponent;
  }
  return order * (hex ? 4 : 1) + exponent > 0;
}

}  // namespace

std::string_view withoutLeadingSpace(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) {
    text.remove_prefix(1);
  }
  return text;
}

// atoi without regard to the locale; a value beyond 32 bits saturates instead of being undefined.
std::int32_t atoiWithoutLocale(std::string_view text) {
  text = withoutLeadingSpace(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Unsigned parsing refuses a second sign.
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (error == std::errc::invalid_argument) {
    return 0;
  }
  if (error == std::errc::result_out_of_range) {
    magnitude = std::numeric_limits<std::uint64_t>::max();
  }
  constexpr std::uint64_t largest = std::numeric_limits<std::int32_t>::max();
  if (negative) {
    return magnitude > largest ? std::numeric_limits<std::int32_t>::min()
                               : -static_cast<std::int32_t>(magnitude);
  }
  return magnitude > largest ? std::numeric_limits<std::int32_t>::max()
                             : static_cast<std::int32_t>(magnitude);
}

// atof without regard to the locale: decimal and hexadecimal forms, infinity and NaN; a value
// too large for a double gives infinity, one too small 0.
double atofWithoutLocale(std::string_view text) {
  text = withoutLeadingSpace(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A second sign ends the number before it starts.
  if (text.starts_with('+') || text.starts_with('-')) {
    return 0.0;
  }
  std::chars_format format = std::chars_format::general;
  const bool hexPrefix = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  if (hexPrefix &&
      (isHexDigit(text[2]) || (text[2] == '.' && text.size() > 3 && isHexDigit(text[3])))) {
    format = std::chars_format::hex;
    text.remove_prefix(2);
  }
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, format);
  if (error == std::errc::invalid_argument) {
    return 0.0;
  }
  if (error == std::errc::result_out_of_range) {
    const std::string_view number = text.substr(0, static_cast<std::size_t>(end - text.data()));
    value = isTooLarge(number, format == std::chars_format::hex)
                ? std::numeric_limits<double>::infinity()
                : 0.0;
  }
  return negative ? -value : value;
}

}  // namespace velq
