// TetraPlaneMono8's parameters in registration order: the row number is the parameter's index.
#pragma once

#include <array>
#include <cstddef>

#include "applets/common/vocabulary/AppletProfile.h"

namespace velq::TetraPlaneMono8 {

inline constexpr std::size_t parameterCount = 93;
extern const std::array<ParameterRow, parameterCount> parameterTable;

}  // namespace velq::TetraPlaneMono8
