// The one conversion from a computed double to an integer: truncation toward zero, the nearest
// bound of the type for a value beyond its range and 0 for NaN, so that no input, however
// extreme, is undefined behaviour.
#pragma once

#include <concepts>
#include <limits>

namespace velq {

template <std::integral Integer>
constexpr Integer truncateTo(double value) {
  using Limits = std::numeric_limits<Integer>;
  double beyondMax = 1.0;  // 2^digits, the first value past the range; exact in a double
  for (int bit = 0; bit < Limits::digits; ++bit) beyondMax *= 2.0;
  if (value != value) return 0;
  if (value >= beyondMax) return Limits::max();
  if (Limits::is_signed ? value < -beyondMax : value <= -1.0) return Limits::min();
  return static_cast<Integer>(value);
}

// The same truncation with the result a caller documents for NaN, infinities and values outside
// the type's range.
template <std::integral Integer>
constexpr Integer truncateTo(double value, Integer outOfRange) {
  using Limits = std::numeric_limits<Integer>;
  double beyondMax = 1.0;
  for (int bit = 0; bit < Limits::digits; ++bit) beyondMax *= 2.0;
  const bool inRange =
      Limits::is_signed ? (value >= -beyondMax && value < beyondMax) : (value > -1.0 && value < beyondMax);
  return inRange ? static_cast<Integer>(value) : outOfRange;
}

}  // namespace velq
