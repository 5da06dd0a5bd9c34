// Twin2xPlaneMosaic8's switch routes: the link-aggregation applets' shared routes and those of its
// white balance, Bayer pattern and colour lookup tables.
#include <array>

#include "applets/Twin2xPlaneMosaic8/AppletTables.h"
#include "applets/Twin2xPlaneMosaic8/BayerPattern.h"
#include "applets/Twin2xPlaneMosaic8/ColourLookupTables.h"
#include "applets/common/camera/WhiteBalance.h"
#include "applets/common/registry/IdIndex.h"
#include "applets/common/registry/LinkAggregationRoutes.h"
#include "applets/common/vocabulary/ParameterIds.h"

namespace velq::Twin2xPlaneMosaic8 {
namespace {

constexpr std::array<SetterRow, 7> ownSetRoutes{{
    {FG_SCALINGFACTOR_RED, &fromDouble<setScalingFactorRed>},
    {FG_SCALINGFACTOR_BLUE, &fromDouble<setScalingFactorBlue>},
    {FG_BAYERINIT, &fromInt32<setBayerInit>},
    {FG_SCALINGFACTOR_GREEN, &fromDouble<setScalingFactorGreen>},
    {FG_LUT_VALUE_RED, &fromIndexedValue<setLutValueRed>},
    {FG_LUT_VALUE_GREEN, &fromIndexedValue<setLutValueGreen>},
    {FG_LUT_VALUE_BLUE, &fromIndexedValue<setLutValueBlue>},
}};

constexpr std::array<GetterRow, 7> ownGetRoutes = [] {
  using namespace getters;
  using Block = CameraParameterBlock;
  return std::array<GetterRow, 7>{{
      {FG_SCALINGFACTOR_RED, cached<&Block::scalingFactorRed>},
      {FG_SCALINGFACTOR_BLUE, cached<&Block::scalingFactorBlue>},
      {FG_BAYERINIT, cached<&Block::bayerInit>},
      {FG_SCALINGFACTOR_GREEN, cached<&Block::scalingFactorGreen>},
      {FG_LUT_VALUE_RED, tableEntry<&Block::lutRed>},
      {FG_LUT_VALUE_GREEN, tableEntry<&Block::lutGreen>},
      {FG_LUT_VALUE_BLUE, tableEntry<&Block::lutBlue>},
  }};
}();

// With the runtime's seven parameters and the description query, the get switch knows the same
// hundred ids as the set switch.
constexpr auto setRoutes = linkAggregation::setRoutesWith(sharedRoutes::imageFormatSetRoutes, ownSetRoutes);
constexpr auto getRoutes = linkAggregation::getRoutesWith(ownGetRoutes);
static_assert(setRoutes.size() == 100 && getRoutes.size() == 92);

constexpr IdIndex setIndex{setRoutes};
constexpr IdIndex getIndex{getRoutes};

}  // namespace

const SetterRow* setRouteOf(std::int32_t id) { return setIndex.find(id); }
const GetterRow* getRouteOf(std::int32_t id) { return getIndex.find(id); }

}  // namespace velq::Twin2xPlaneMosaic8
