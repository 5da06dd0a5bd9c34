// The keys of a camera port's section of a configuration file, in file order, with what saving
// writes and what both passes of loading do with each. An applet's key table is a list of these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "applets/common/shapes/CameraContext.h"

namespace velq::portKeys {

using Block = CameraParameterBlock;
using IntegerSetter = void (*)(const CameraSet&, std::uint32_t, bool);
using DoubleSetter = void (*)(const CameraSet&, double, bool);

// The check a stored-only value passes before loading stores it: valueAccepted or the code a set
// of the parameter answers. A null check accepts every value.
template <typename Value>
using Check = std::int32_t (*)(const CameraSet&, Value);

// Loading reads a port's section twice. The first pass stores each value in the block, unchecked
// where a setter follows, so every setter of the second pass sees the partners it is checked
// against; the second hands each value to its setter, which starts from the value the parameter
// held before the load. A null setter is not called by loading.
struct IntegerKey {
  const char* name;
  std::uint32_t Block::*field;
  IntegerSetter setter;
  bool storedRaw;
  Check<std::uint32_t> check;
};
// With a getter, saving writes what the hardware holds rather than the block's value.
struct DoubleKey {
  const char* name;
  double Block::*field;
  DoubleSetter setter;
  Getter getter;
  Check<double> check;
};
// Stored only; the file name takes effect through another parameter's setter.
struct TextKey {
  const char* name;
  std::string Block::*field;
  Check<std::string_view> check;
};
using PortKey = std::variant<IntegerKey, DoubleKey, TextKey>;

constexpr PortKey integer(const char* name, std::uint32_t Block::*field, IntegerSetter setter) {
  return IntegerKey{name, field, setter, true, nullptr};
}
constexpr PortKey real(const char* name, double Block::*field, DoubleSetter setter) {
  return DoubleKey{name, field, setter, nullptr, nullptr};
}
constexpr PortKey measured(const char* name, double Block::*field, Getter getter, DoubleSetter setter) {
  return DoubleKey{name, field, setter, getter, nullptr};
}
constexpr PortKey text(const char* name, std::string Block::*field, Check<std::string_view> check) {
  return TextKey{name, field, check};
}
// A value that reaches the hardware through another parameter's setter, stored by the first pass
// when its own setter's check accepts it.
constexpr PortKey storedOnly(const char* name, double Block::*field, Check<double> check) {
  return DoubleKey{name, field, nullptr, nullptr, check};
}
constexpr PortKey storedOnly(const char* name, std::uint32_t Block::*field, Check<std::uint32_t> check) {
  return IntegerKey{name, field, nullptr, true, check};
}
// The trigger controller's transition starts from the block's mode and state, so the file's
// value must reach the block through the setter alone.
constexpr PortKey appliedOnly(const char* name, std::uint32_t Block::*field, IntegerSetter setter) {
  return IntegerKey{name, field, setter, false, nullptr};
}
// Written by saving, never read by loading.
constexpr PortKey savedOnly(const char* name, std::uint32_t Block::*field) {
  return IntegerKey{name, field, nullptr, false, nullptr};
}

constexpr const char* nameOf(const PortKey& key) {
  return std::visit([](const auto& row) { return row.name; }, key);
}

// True when no two keys share a name; meant for a static_assert beside each table.
consteval bool namesAreUnique(std::span<const PortKey> keys) {
  for (std::size_t i = 0; i < keys.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (std::string_view(nameOf(keys[i])) == nameOf(keys[j])) return false;
  return true;
}

}  // namespace velq::portKeys
