// TetraPlaneMosaic24's parameter table: id, name and description text of every parameter, in
// registration order: the area-scan applets' shared rows with the applet's own between them.
#include "applets/TetraPlaneMosaic24/ParameterTable.h"
#include "applets/common/registry/AreaScanParameters.h"

namespace velq::TetraPlaneMosaic24 {
namespace {

constexpr std::array<ParameterRow, 4> ownParameters{{
    {.id = FG_BAYERINIT, .name = "FG_BAYERINIT", .description = "Select the Bayer pattern starting at the top left corner."},
    {.id = FG_SCALINGFACTOR_BLUE, .name = "FG_SCALINGFACTOR_BLUE", .description = "Blue gain of the Bayer white balancing."},
    {.id = FG_SCALINGFACTOR_GREEN, .name = "FG_SCALINGFACTOR_GREEN", .description = "Green gain of the Bayer white balancing."},
    {.id = FG_SCALINGFACTOR_RED, .name = "FG_SCALINGFACTOR_RED", .description = "Red gain of the Bayer white balancing."},
}};

}  // namespace

constexpr std::array<ParameterRow, parameterCount> parameterTable = areaScan::parameterTableWith(ownParameters);

static_assert(hasUniqueIdsAndNames(parameterTable));

}  // namespace velq::TetraPlaneMosaic24
