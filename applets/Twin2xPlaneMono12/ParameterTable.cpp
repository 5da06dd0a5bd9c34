// Twin2xPlaneMono12's parameter table, in registration order: the link-aggregation applets' shared
// rows with its single gray table among them.
#include "applets/Twin2xPlaneMono12/ParameterTable.h"
#include "applets/common/registry/LinkAggregationParameters.h"

namespace velq::Twin2xPlaneMono12 {

constexpr std::array<ParameterRow, parameterCount> parameterTable =
    linkAggregation::parameterTableWith(sharedParameters::grayLutValue, std::array<ParameterRow, 0>{});
static_assert(hasUniqueIdsAndNames(parameterTable));

}  // namespace velq::Twin2xPlaneMono12
