// The 38 parameters of the line-scan applets, the same in all three, in registration order: those
// that lead the area-scan applets' table, then the digital inputs and outputs.
#pragma once

#include <array>

#include "applets/common/registry/AreaScanParameters.h"

namespace velq::lineScan {

inline constexpr auto parameterTable = joined(areaScan::leadingParameters, std::array<ParameterRow, 2>{{
    {.id = FG_DIGIO_INPUT, .name = "FG_DIGIO_INPUT", .description = "Information about the digital input signals at the trigger board."},
    {.id = FG_DIGIO_OUTPUT, .name = "FG_DIGIO_OUTPUT", .description = "Select a value to be mapped to the digital outputs at the trigger board."},
}});
static_assert(parameterTable.size() == 38 && hasUniqueIdsAndNames(parameterTable));

}  // namespace velq::lineScan
