// TetraPlaneMosaic24's default set: the area-scan applets' shared rows with the Bayer pattern and
// neutral white-balance gains between them.
#include <array>

#include "applets/TetraPlaneMosaic24/AppletTables.h"
#include "applets/TetraPlaneMosaic24/BayerPattern.h"
#include "applets/common/applet/AreaScanDefaults.h"
#include "applets/common/camera/WhiteBalance.h"

namespace velq::TetraPlaneMosaic24 {
namespace {

constexpr std::array<Default, 4> ownDefaults{{
    defaults::integer(setBayerInit, 2),
    defaults::real(setScalingFactorBlue, 1.0),
    defaults::real(setScalingFactorGreen, 1.0),
    defaults::real(setScalingFactorRed, 1.0),
}};

constexpr auto rows = areaScan::defaultsWith(ownDefaults);
static_assert(rows.size() == 47);

}  // namespace

constexpr std::span<const Default> defaultSet = rows;

}  // namespace velq::TetraPlaneMosaic24
