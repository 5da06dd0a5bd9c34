// TetraPlaneMosaic24's port sections of a configuration file: the area-scan applets' shared keys and,
// between them, its Bayer pattern and white balance, which both passes of loading take.
#include <array>

#include "applets/TetraPlaneMosaic24/AppletTables.h"
#include "applets/TetraPlaneMosaic24/BayerPattern.h"
#include "applets/common/camera/WhiteBalance.h"
#include "applets/common/configuration/AreaScanPortKeys.h"

namespace velq::TetraPlaneMosaic24 {
namespace {

using namespace portKeys;

constexpr std::array<PortKey, 4> ownKeys{{
    integer("FG_BAYERINIT", &Block::bayerInit, setBayerInit),
    real("FG_SCALINGFACTOR_BLUE", &Block::scalingFactorBlue, setScalingFactorBlue),
    real("FG_SCALINGFACTOR_GREEN", &Block::scalingFactorGreen, setScalingFactorGreen),
    real("FG_SCALINGFACTOR_RED", &Block::scalingFactorRed, setScalingFactorRed),
}};

constexpr auto keys = areaScan::portKeysWith(ownKeys);
static_assert(keys.size() == 47 && namesAreUnique(keys));

}  // namespace

constexpr std::span<const PortKey> portKeyTable = keys;

}  // namespace velq::TetraPlaneMosaic24
