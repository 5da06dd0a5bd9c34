// The one shape of every camera-parameter setter: validate, keep the previous value, cache the new
// one, write the hardware, put the previous value back when a write fails. With throwOnError set a
// failure leaves as the thrown code; with it clear the setter reports nothing.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "applets/common/vocabulary/AppletProfile.h"
#include "framework/AppletError.h"

namespace velq {

// The validation result of a value that passes.
inline constexpr std::int32_t valueAccepted = AppletError::Ok;

// Unsigned range check, bounds included.
constexpr std::int32_t checkRange(std::uint32_t value, std::uint32_t low, std::uint32_t high) {
  return low <= value && value <= high ? valueAccepted : AppletError::ValueOutOfRange;
}

// The same for counts beyond 32 bits, such as the ticks of a trigger period.
constexpr std::int32_t checkRange(std::uint64_t value, std::uint64_t low, std::uint64_t high) {
  return low <= value && value <= high ? valueAccepted : AppletError::ValueOutOfRange;
}

// Double range check, bounds included; NaN lies in no range.
constexpr std::int32_t checkRange(double value, double low, double high) {
  return low <= value && value <= high ? valueAccepted : AppletError::ValueOutOfRange;
}

// The value must be one of the table's values.
constexpr std::int32_t checkTable(std::uint32_t value, std::span<const EnumEntry> table) {
  for (const EnumEntry& entry : table)
    if (entry.value >= 0 && static_cast<std::uint32_t>(entry.value) == value) return valueAccepted;
  return AppletError::ValueOutOfRange;
}

// The value must be a multiple of the step.
constexpr std::int32_t checkStep(std::uint32_t value, std::uint32_t step) {
  return step != 0 && value % step == 0 ? valueAccepted : AppletError::ValueNotAligned;
}

// The first failing check: the range before the step.
constexpr std::int32_t checkSteppedRange(std::uint32_t value, std::uint32_t low, std::uint32_t high,
                                         std::uint32_t step) {
  const std::int32_t range = checkRange(value, low, high);
  return range != valueAccepted ? range : checkStep(value, step);
}

// A bound that depends on another parameter: the difference, 0 where it would fall below zero.
constexpr std::uint32_t boundBelow(std::uint32_t bound, std::uint32_t taken) {
  return bound > taken ? bound - taken : 0;
}

// The other side of a dependent bound: the sum, 4294967295 where it would pass 32 bits.
constexpr std::uint32_t boundAbove(std::uint32_t bound, std::uint32_t added) {
  return added > UINT32_MAX - bound ? UINT32_MAX : bound + added;
}

// Runs one setter on its cached field. `validation` is the first failing check's code or
// valueAccepted; `write` makes the hardware writes in their order and throws the code of the first
// that fails (any exception leaves the previous value cached and passes on); `afterWrite` (limit updates) runs only when every write succeeded. Answers whether the
// value was taken.
template <typename Field, typename Write, typename AfterWrite>
bool applySetting(Field& field, Field value, std::int32_t validation, bool throwOnError, Write&& write,
                  AfterWrite&& afterWrite) {
  if (validation != valueAccepted) {
    if (throwOnError) throw int{validation};
    return false;
  }
  Field previous = field;
  field = value;
  try {
    write();
  } catch (int) {
    field = std::move(previous);
    if (throwOnError) throw;
    return false;
  } catch (...) {
    // Whatever else ends the write (an allocation that fails) leaves the previous value too.
    field = std::move(previous);
    throw;
  }
  afterWrite();
  return true;
}

template <typename Field, typename Write>
bool applySetting(Field& field, Field value, std::int32_t validation, bool throwOnError, Write&& write) {
  return applySetting(field, value, validation, throwOnError, static_cast<Write&&>(write), [] {});
}

}  // namespace velq
