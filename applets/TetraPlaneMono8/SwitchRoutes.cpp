// TetraPlaneMono8's switch routes: the area-scan applets' shared routes and those of its median
// filter and lookup table.
#include <array>

#include "applets/TetraPlaneMono8/AppletTables.h"
#include "applets/common/registry/AreaScanGetRoutes.h"
#include "applets/common/registry/AreaScanSetRoutes.h"
#include "applets/common/registry/IdIndex.h"
#include "applets/common/vocabulary/ParameterIds.h"

namespace velq::TetraPlaneMono8 {
namespace {

// Builds the set and get tables at compile time and answers lookups from them. The median and
// lookup-table rows are joined first, areaScan merges them with the shared rows, and an IdIndex
// over each result serves the find calls. Read-only ids take part as rows without a setter, so
// that a lookup can tell them from unknown ids.
constexpr auto ownSetRoutes =
    joined(std::array<SetterRow, 1>{{{FG_MEDIAN, &fromInt32<setMedian>}}}, sharedRoutes::lookupTableSetRoutes,
           std::array<SetterRow, 1>{{{FG_LUT_VALUE, &sharedRoutes::lutValueByType}}},
           readOnlyRows(sharedRoutes::lookupTableReadOnlyIds));

constexpr auto ownGetRoutes = [] {
  using namespace getters;
  return joined(std::array<GetterRow, 1>{{{FG_MEDIAN, cached<&CameraParameterBlock::median>}}},
                sharedRoutes::lookupTableGetRoutes,
                std::array<GetterRow, 1>{{{FG_LUT_VALUE, nullptr, &sharedRoutes::lutValueOrRange}}});
}();

constexpr auto setRoutes = areaScan::setRoutesWith(ownSetRoutes);
constexpr auto getRoutes = areaScan::getRoutesWith(ownGetRoutes);
// Pins both lengths: a row added or dropped, here or in the shared lists, stops the build.
static_assert(setRoutes.size() == 94 && getRoutes.size() == 86);

constexpr IdIndex setIndex{setRoutes};
constexpr IdIndex getIndex{getRoutes};

}  // namespace

const SetterRow* setRouteOf(std::int32_t id) { return setIndex.find(id); }
const GetterRow* getRouteOf(std::int32_t id) { return getIndex.find(id); }

}  // namespace velq::TetraPlaneMono8
