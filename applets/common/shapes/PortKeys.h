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

// Loading reads a port's section twice. The first pass stores each value in the block unchecked;
// the second hands it to its setter, so every setter already sees the partners it is checked
// against. A null setter is not called by loading.
struct IntegerKey {
  const char* name;
  std::uint32_t Block::*field;
  IntegerSetter setter;
  bool storedRaw;
};
// With a getter, saving writes what the hardware holds rather than the block's value.
struct DoubleKey {
  const char* name;
  double Block::*field;
  DoubleSetter setter;
  Getter getter;
};
// Stored only; the file name takes effect through another parameter's setter.
struct TextKey {
  const char* name;
  std::string Block::*field;
};
using PortKey = std::variant<IntegerKey, DoubleKey, TextKey>;

constexpr PortKey integer(const char* name, std::uint32_t Block::*field, IntegerSetter setter) {
  return IntegerKey{name, field, setter, true};
}
constexpr PortKey real(const char* name, double Block::*field, DoubleSetter setter) {
  return DoubleKey{name, field, setter, nullptr};
}
constexpr PortKey measured(const char* name, double Block::*field, Getter getter, DoubleSetter setter) {
  return DoubleKey{name, field, setter, getter};
}
constexpr PortKey text(const char* name, std::string Block::*field) { return TextKey{name, field}; }
// A value that reaches the hardware through another parameter's setter, applied after the first
// pass stored it.
constexpr PortKey storedOnly(const char* name, double Block::*field) {
  return DoubleKey{name, field, nullptr, nullptr};
}
constexpr PortKey storedOnly(const char* name, std::uint32_t Block::*field) {
  return IntegerKey{name, field, nullptr, true};
}
// The trigger controller's transition starts from the block's mode and state, so the file's
// value must reach the block through the setter alone.
constexpr PortKey appliedOnly(const char* name, std::uint32_t Block::*field, IntegerSetter setter) {
  return IntegerKey{name, field, setter, false};
}
// Written by saving, never read by loading.
constexpr PortKey savedOnly(const char* name, std::uint32_t Block::*field) {
  return IntegerKey{name, field, nullptr, false};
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
