// Twin2xPlaneMosaic8's parameter table: id, name and description text of every parameter, in
// registration order: the link-aggregation applets' shared rows with its colour tables and its Bayer
// pattern and white balance among them.
#include "applets/Twin2xPlaneMosaic8/ParameterTable.h"
#include "applets/common/registry/LinkAggregationParameters.h"

namespace velq::Twin2xPlaneMosaic8 {
namespace {

constexpr std::array<ParameterRow, 3> colourLutValues{{
    {.id = FG_LUT_VALUE_RED, .name = "FG_LUT_VALUE_RED", .description = "Field with red LUT Values."},
    {.id = FG_LUT_VALUE_GREEN, .name = "FG_LUT_VALUE_GREEN", .description = "Field with green LUT Values."},
    {.id = FG_LUT_VALUE_BLUE, .name = "FG_LUT_VALUE_BLUE", .description = "Field with blue LUT Values."},
}};

constexpr std::array<ParameterRow, 4> bayerParameters{{
    {.id = FG_BAYERINIT, .name = "FG_BAYERINIT", .description = "Select the Bayer pattern starting at the top left corner."},
    {.id = FG_SCALINGFACTOR_GREEN, .name = "FG_SCALINGFACTOR_GREEN", .description = "Green gain of the Bayer white balancing."},
    {.id = FG_SCALINGFACTOR_RED, .name = "FG_SCALINGFACTOR_RED", .description = "Red gain of the Bayer white balancing."},
    {.id = FG_SCALINGFACTOR_BLUE, .name = "FG_SCALINGFACTOR_BLUE", .description = "Blue gain of the Bayer white balancing."},
}};

}  // namespace

constexpr std::array<ParameterRow, parameterCount> parameterTable =
    linkAggregation::parameterTableWith(colourLutValues, bayerParameters);
static_assert(hasUniqueIdsAndNames(parameterTable));

}  // namespace velq::Twin2xPlaneMosaic8
