// TetraPlaneMono8's set routes: every writable id with the setter that takes its value, and the
// read-only ids.
#pragma once

#include <cstdint>

#include "applets/common/camera/CameraSetters.h"

namespace velq::TetraPlaneMono8 {

// Reads the caller's value in the parameter's form and calls the setter with throwOnError set.
using SetRoute = void (*)(const CameraSet& set, const void* value, std::int32_t type);

struct SetterRow {
  std::int32_t id;
  SetRoute route;  // null exactly for the read-only ids
};

// The row of a parameter the set switch knows, writable or read-only; null for any other id.
const SetterRow* setterOf(std::int32_t id);

}  // namespace velq::TetraPlaneMono8
