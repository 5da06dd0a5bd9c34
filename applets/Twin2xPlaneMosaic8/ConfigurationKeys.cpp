// Twin2xPlaneMosaic8's port sections of a configuration file: the link-aggregation applets' shared
// keys and, between them, its Bayer pattern and white balance, which both passes of loading take.
#include <array>

#include "applets/Twin2xPlaneMosaic8/AppletTables.h"
#include "applets/Twin2xPlaneMosaic8/BayerPattern.h"
#include "applets/common/camera/WhiteBalance.h"
#include "applets/common/configuration/LinkAggregationPortKeys.h"

namespace velq::Twin2xPlaneMosaic8 {
namespace {

using namespace portKeys;

constexpr std::array<PortKey, 4> ownKeys{{
    integer("FG_BAYERINIT", &Block::bayerInit, setBayerInit),
    real("FG_SCALINGFACTOR_GREEN", &Block::scalingFactorGreen, setScalingFactorGreen),
    real("FG_SCALINGFACTOR_RED", &Block::scalingFactorRed, setScalingFactorRed),
    real("FG_SCALINGFACTOR_BLUE", &Block::scalingFactorBlue, setScalingFactorBlue),
}};

constexpr auto keys = linkAggregation::portKeysWith(linkAggregation::imageFormatKeys, ownKeys);
static_assert(keys.size() == 57 && namesAreUnique(keys));

}  // namespace

constexpr std::span<const PortKey> portKeyTable = keys;

}  // namespace velq::Twin2xPlaneMosaic8
