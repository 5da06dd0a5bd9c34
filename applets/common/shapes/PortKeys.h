// The keys of a camera port's section of a configuration file, in file order, with what saving
// writes and what loading does with each. An applet's key table is a list of these.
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
using TextSetter = void (*)(const CameraSet&, const char*, bool);

// The check of a stored value, its setter's own: valueAccepted or the code a set of the parameter
// answers. A null check accepts every value.
template <typename Value>
using Check = std::int32_t (*)(const CameraSet&, Value);

// What loading does with a key's value. Loading hands each value to its setter as a set of it
// would, so that a value the setter refuses never reaches the port or a partner's check.
enum class Loading : std::uint8_t {
  // Handed to the setter in key order, and again after the others while a partner kept it out.
  Set,
  // Stored once its check accepts it, to take effect through the ApplyStored key's setter; where
  // that setter refuses the file's value, handed to its own setter instead.
  Stored,
  // Handed to the setter once the Set keys are loaded, with the stored values in place.
  ApplyStored,
  // Written by saving, never read by loading.
  Skipped,
};

struct IntegerKey {
  const char* name;
  std::uint32_t Block::*field;
  IntegerSetter setter;
  Loading loading;
  Check<std::uint32_t> check;
};
// With a getter, saving writes what it answers (what the hardware holds, or a value that loading
// takes back) rather than the block's value.
struct DoubleKey {
  const char* name;
  double Block::*field;
  DoubleSetter setter;
  Getter getter;
  Loading loading;
  Check<double> check;
};
// A file name, always stored.
struct TextKey {
  const char* name;
  std::string Block::*field;
  TextSetter setter;
  Check<std::string_view> check;
};
using PortKey = std::variant<IntegerKey, DoubleKey, TextKey>;

constexpr PortKey integer(const char* name, std::uint32_t Block::*field, IntegerSetter setter) {
  return IntegerKey{name, field, setter, Loading::Set, nullptr};
}
constexpr PortKey real(const char* name, double Block::*field, DoubleSetter setter) {
  return DoubleKey{name, field, setter, nullptr, Loading::Set, nullptr};
}
constexpr PortKey measured(const char* name, double Block::*field, Getter getter, DoubleSetter setter) {
  return DoubleKey{name, field, setter, getter, Loading::Set, nullptr};
}
// The parameter whose setter applies the stored values.
constexpr PortKey applyingStored(const char* name, std::uint32_t Block::*field, IntegerSetter setter) {
  return IntegerKey{name, field, setter, Loading::ApplyStored, nullptr};
}
constexpr PortKey stored(const char* name, double Block::*field, Check<double> check, DoubleSetter setter) {
  return DoubleKey{name, field, setter, nullptr, Loading::Stored, check};
}
constexpr PortKey stored(const char* name, std::uint32_t Block::*field, Check<std::uint32_t> check,
                         IntegerSetter setter) {
  return IntegerKey{name, field, setter, Loading::Stored, check};
}
constexpr PortKey stored(const char* name, std::string Block::*field, Check<std::string_view> check,
                         TextSetter setter) {
  return TextKey{name, field, setter, check};
}
constexpr PortKey savedOnly(const char* name, std::uint32_t Block::*field) {
  return IntegerKey{name, field, nullptr, Loading::Skipped, nullptr};
}

constexpr Loading loadingOf(const IntegerKey& key) { return key.loading; }
constexpr Loading loadingOf(const DoubleKey& key) { return key.loading; }
constexpr Loading loadingOf(const TextKey&) { return Loading::Stored; }
constexpr Loading loadingOf(const PortKey& key) {
  return std::visit([](const auto& row) { return loadingOf(row); }, key);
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
