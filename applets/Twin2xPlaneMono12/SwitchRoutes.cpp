// Twin2xPlaneMono12's switch routes: the link-aggregation applets' shared routes, those of its
// output stage and those of its gray table, whose entries the switch takes one at a time.
#include <array>

#include "applets/Twin2xPlaneMono12/AppletTables.h"
#include "applets/Twin2xPlaneMono12/OutputFormat.h"
#include "applets/common/registry/IdIndex.h"
#include "applets/common/registry/LinkAggregationRoutes.h"
#include "applets/common/vocabulary/ParameterIds.h"

namespace velq::Twin2xPlaneMono12 {
namespace {

constexpr std::array<SetterRow, 2> outputFormatSetRoutes{{
    {FG_FORMAT, &fromInt32<setFormat>},
    {FG_BITALIGNMENT, &fromInt32<setBitAlignment>},
}};

constexpr std::array<SetterRow, 1> ownSetRoutes{{
    {FG_LUT_VALUE, &fromIndexedValue<setLutValue>},
}};

constexpr std::array<GetterRow, 1> ownGetRoutes{{
    {FG_LUT_VALUE, getters::tableEntry<&CameraParameterBlock::lut>},
}};

// With the runtime's seven parameters and the description query, the get switch knows the same
// 94 ids as the set switch.
constexpr auto setRoutes = linkAggregation::setRoutesWith(outputFormatSetRoutes, ownSetRoutes);
constexpr auto getRoutes = linkAggregation::getRoutesWith(ownGetRoutes);
static_assert(setRoutes.size() == 94 && getRoutes.size() == 86);

constexpr IdIndex setIndex{setRoutes};
constexpr IdIndex getIndex{getRoutes};

}  // namespace

const SetterRow* setRouteOf(std::int32_t id) { return setIndex.find(id); }
const GetterRow* getRouteOf(std::int32_t id) { return getIndex.find(id); }

}  // namespace velq::Twin2xPlaneMono12
