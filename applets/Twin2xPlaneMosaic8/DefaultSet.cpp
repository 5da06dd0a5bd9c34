// Twin2xPlaneMosaic8's default set: the link-aggregation applets' shared rows with the Bayer pattern
// and neutral white-balance gains between them. The processor's tables follow from the block's
// processing values, which the default set leaves as they are.
#include <array>

#include "applets/Twin2xPlaneMosaic8/AppletTables.h"
#include "applets/Twin2xPlaneMosaic8/BayerPattern.h"
#include "applets/common/applet/LinkAggregationDefaults.h"
#include "applets/common/camera/WhiteBalance.h"

namespace velq::Twin2xPlaneMosaic8 {
namespace {

constexpr std::array<Default, 4> ownDefaults{{
    defaults::integer(setBayerInit, 2),
    defaults::real(setScalingFactorGreen, 1.0),
    defaults::real(setScalingFactorRed, 1.0),
    defaults::real(setScalingFactorBlue, 1.0),
}};

constexpr auto rows = linkAggregation::defaultsWith(linkAggregation::imageFormatDefaults, ownDefaults);
static_assert(rows.size() == 53);

}  // namespace

constexpr std::span<const Default> defaultSet = rows;

}  // namespace velq::Twin2xPlaneMosaic8
