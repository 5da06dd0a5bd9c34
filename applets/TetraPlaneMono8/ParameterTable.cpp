// TetraPlaneMono8's parameter table: id, name and description text of every parameter, in
// registration order: the area-scan applets' shared rows with the applet's own between them.
#include "applets/TetraPlaneMono8/ParameterTable.h"
#include "applets/common/registry/AreaScanParameters.h"

namespace velq::TetraPlaneMono8 {
namespace {

constexpr auto ownParameters =
    joined(std::array<ParameterRow, 1>{{
               {.id = FG_MEDIAN, .name = "FG_MEDIAN", .description = "Enable or disable the median filter."},
           }},
           sharedParameters::lookupTableProperties, sharedParameters::grayLutValue,
           sharedParameters::lookupTableFilesAndProcessing);

}  // namespace

constexpr std::array<ParameterRow, parameterCount> parameterTable = areaScan::parameterTableWith(ownParameters);

static_assert(hasUniqueIdsAndNames(parameterTable));

}  // namespace velq::TetraPlaneMono8
