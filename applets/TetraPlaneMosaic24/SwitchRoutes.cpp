// TetraPlaneMosaic24's switch routes: the area-scan applets' shared routes and those of its Bayer
// pattern and white balance.
#include <array>

#include "applets/TetraPlaneMosaic24/AppletTables.h"
#include "applets/TetraPlaneMosaic24/BayerPattern.h"
#include "applets/common/camera/WhiteBalance.h"
#include "applets/common/registry/AreaScanGetRoutes.h"
#include "applets/common/registry/AreaScanSetRoutes.h"
#include "applets/common/registry/IdIndex.h"
#include "applets/common/vocabulary/ParameterIds.h"

namespace velq::TetraPlaneMosaic24 {
namespace {

// Builds the set and get tables at compile time and looks ids up in them. The own rows are merged
// with the shared area-scan rows, an IdIndex is made over each result, and the two lookup
// functions search those. The gains are set through fromDouble and the Bayer pattern through
// fromInt32, matching the value each setter takes.
constexpr std::array<SetterRow, 4> ownSetRoutes{{
    {FG_SCALINGFACTOR_RED, &fromDouble<setScalingFactorRed>},
    {FG_SCALINGFACTOR_BLUE, &fromDouble<setScalingFactorBlue>},
    {FG_BAYERINIT, &fromInt32<setBayerInit>},
    {FG_SCALINGFACTOR_GREEN, &fromDouble<setScalingFactorGreen>},
}};

// The getters name the block fields in which the setters cache their values.
constexpr std::array<GetterRow, 4> ownGetRoutes = [] {
  using namespace getters;
  using Block = CameraParameterBlock;
  return std::array<GetterRow, 4>{{
      {FG_SCALINGFACTOR_RED, cached<&Block::scalingFactorRed>},
      {FG_SCALINGFACTOR_BLUE, cached<&Block::scalingFactorBlue>},
      {FG_BAYERINIT, cached<&Block::bayerInit>},
      {FG_SCALINGFACTOR_GREEN, cached<&Block::scalingFactorGreen>},
  }};
}();

constexpr auto setRoutes = areaScan::setRoutesWith(ownSetRoutes);
constexpr auto getRoutes = areaScan::getRoutesWith(ownGetRoutes);
// Four own rows in each table: 4 + 82 shared = 86 for set, 4 + 74 shared = 78 for get.
static_assert(setRoutes.size() == 86 && getRoutes.size() == 78);

constexpr IdIndex setIndex{setRoutes};
constexpr IdIndex getIndex{getRoutes};

}  // namespace

const SetterRow* setRouteOf(std::int32_t id) { return setIndex.find(id); }
const GetterRow* getRouteOf(std::int32_t id) { return getIndex.find(id); }

}  // namespace velq::TetraPlaneMosaic24
