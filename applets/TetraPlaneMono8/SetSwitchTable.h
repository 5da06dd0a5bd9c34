// TetraPlaneMono8's set routes: every writable id with the setter that takes its value, and the
// read-only ids. A writable id whose setter is not offered yet answers as an id the applet lacks.
#pragma once

#include <cstdint>
#include <span>

#include "applets/TetraPlaneMono8/Setters.h"

namespace velq::TetraPlaneMono8 {

// Reads the caller's value in the parameter's form and calls the setter with throwOnError set.
using SetRoute = void (*)(const CameraSet& set, const void* value, std::int32_t type);

struct SetterRow {
  std::int32_t id;
  SetRoute route;  // null: not offered yet
};

std::span<const SetterRow> writableParameters();
std::span<const std::int32_t> readOnlyParameters();

// The row of a writable id, or null.
const SetterRow* setterOf(std::int32_t id);
bool isReadOnly(std::int32_t id);

}  // namespace velq::TetraPlaneMono8
