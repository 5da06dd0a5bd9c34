// The rows of a get switch: a parameter id with the getter that writes the camera's value into the
// caller's buffer in the parameter's own form. A parameter whose form the type code picks has a
// typed getter instead.
#pragma once

#include <cstdint>

#include "applets/common/shapes/CameraContext.h"
#include "applets/common/vocabulary/AppletProfile.h"
#include "interfaces/TypedValues.h"

namespace velq {

using TypedGetter = void (*)(const CameraGet& get, void* value, std::int32_t type);

struct GetterRow {
  std::int32_t id;
  Getter get;
  TypedGetter typed = nullptr;  // set exactly where `get` is null
};

// The getter shapes by what they read: the camera's cached field or table entry, a constant of the
// profile or of the applet family, a design register as it is or converted.
namespace getters {

template <auto field>
inline constexpr Getter cached = &getCachedField<field, CameraGet>;
template <auto profileField>
inline constexpr Getter fromProfile = &getProfileValue<profileField, CameraGet>;
template <std::uint32_t value>
inline constexpr Getter constant = &getConstant<value, CameraGet>;
template <auto table>
inline constexpr Getter tableEntry = &getCachedTableEntry<table, CameraGet>;
template <DesignRegisterRole role>
inline constexpr Getter fromRegister = &getRegister<role, CameraGet>;
template <DesignRegisterRole role>
inline constexpr Getter frequencyOf = &getConvertedRegister<role, std::uint64_t, periodToHertz, CameraGet>;

}  // namespace getters

}  // namespace velq
