// TetraPlaneMono8's default set: the area-scan applets' shared rows with the median filter off and
// the processor's lookup table between them.
#include <array>

#include "applets/TetraPlaneMono8/AppletTables.h"
#include "applets/common/applet/AreaScanDefaults.h"
#include "applets/common/camera/ImageProcessing.h"

namespace velq::TetraPlaneMono8 {
namespace {

constexpr std::array<Default, 2> ownDefaults{{
    defaults::integer(setMedian, 0),
    defaults::integer(setLutType, 3),
}};

constexpr auto rows = areaScan::defaultsWith(ownDefaults);
static_assert(rows.size() == 45);

}  // namespace

constexpr std::span<const Default> defaultSet = rows;

}  // namespace velq::TetraPlaneMono8
