// The rows of a set switch: a parameter id with the route that reads the caller's value in the
// parameter's own form and calls the camera's setter with throwOnError set. A null route marks a
// read-only id.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "applets/common/shapes/CameraContext.h"
#include "interfaces/TypedValues.h"

namespace velq {

using SetRoute = void (*)(const CameraSet& set, const void* value, std::int32_t type);

struct SetterRow {
  std::int32_t id;
  SetRoute route;  // null exactly for the read-only ids
};

// The first four bytes of the caller's buffer as the integer value, whatever the type code says.
// Each route takes its setter and what the setter calls into itself: a parameter write is then one
// call from the switch to the runtime.
template <void (*Setter)(const CameraSet&, std::uint32_t, bool)>
[[gnu::flatten]] void fromInt32(const CameraSet& set, const void* value, std::int32_t) {
  std::uint32_t number = 0;
  std::memcpy(&number, value, sizeof number);
  Setter(set, number, true);
}

template <void (*Setter)(const CameraSet&, double, bool)>
[[gnu::flatten]] void fromDouble(const CameraSet& set, const void* value, std::int32_t) {
  double number = 0;
  std::memcpy(&number, value, sizeof number);
  Setter(set, number, true);
}

// The caller's zero-terminated path.
template <void (*Setter)(const CameraSet&, const char*, bool)>
void fromText(const CameraSet& set, const void* value, std::int32_t) {
  Setter(set, static_cast<const char*>(value), true);
}

// The caller's single table entry, whatever the type code says.
template <void (*Setter)(const CameraSet&, const IndexedValue*, bool)>
void fromIndexedValue(const CameraSet& set, const void* value, std::int32_t) {
  Setter(set, static_cast<const IndexedValue*>(value), true);
}

template <std::size_t count>
constexpr std::array<SetterRow, count> readOnlyRows(const std::array<std::int32_t, count>& ids) {
  std::array<SetterRow, count> rows{};
  for (std::size_t i = 0; i < count; ++i) rows[i] = SetterRow{ids[i], nullptr};
  return rows;
}

}  // namespace velq
