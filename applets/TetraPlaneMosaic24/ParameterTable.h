// TetraPlaneMosaic24's parameters in registration order: the row number is the parameter's index.
#pragma once

#include <array>
#include <cstddef>

#include "applets/common/vocabulary/AppletProfile.h"

namespace velq::TetraPlaneMosaic24 {

inline constexpr std::size_t parameterCount = 85;
extern const std::array<ParameterRow, parameterCount> parameterTable;

}  // namespace velq::TetraPlaneMosaic24
