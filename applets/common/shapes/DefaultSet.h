// The rows of an applet's default set: a setter of either form with the value it is given, or with
// a value of the applet's profile. The rows of a port run in table order, each with throwOnError
// clear, so a value the hardware refuses leaves that parameter as it was and the set goes on.
#pragma once

#include <cstdint>
#include <span>

#include "applets/common/shapes/CameraContext.h"

namespace velq {

struct Default {
  using IntegerSetter = void (*)(const CameraSet&, std::uint32_t, bool);
  using DoubleSetter = void (*)(const CameraSet&, double, bool);

  IntegerSetter integer = nullptr;
  DoubleSetter real = nullptr;
  double value = 0;
  std::uint32_t AppletProfile::*profileValue = nullptr;  // in place of `value` where set

  void applyTo(const CameraSet& set) const {
    if (real != nullptr) real(set, value, false);
    else if (profileValue != nullptr) integer(set, set.profile.*profileValue, false);
    else integer(set, static_cast<std::uint32_t>(value), false);
  }
};

namespace defaults {

constexpr Default integer(Default::IntegerSetter setter, std::uint32_t value) {
  return {.integer = setter, .value = static_cast<double>(value)};
}
constexpr Default real(Default::DoubleSetter setter, double value) { return {.real = setter, .value = value}; }
constexpr Default fromProfile(Default::IntegerSetter setter, std::uint32_t AppletProfile::*field) {
  return {.integer = setter, .profileValue = field};
}

}  // namespace defaults

inline void applyDefaults(const CameraSet& set, std::span<const Default> rows) {
  for (const Default& row : rows) row.applyTo(set);
}

}  // namespace velq
