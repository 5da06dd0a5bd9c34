// TetraPlaneMono8's port sections of a configuration file: the area-scan applets' shared keys and,
// between them, those of its median filter and lookup table.
#include <array>

#include "applets/TetraPlaneMono8/AppletTables.h"
#include "applets/common/camera/ImageProcessing.h"
#include "applets/common/configuration/AreaScanPortKeys.h"
#include "applets/common/configuration/LookupTablePortKeys.h"

namespace velq::TetraPlaneMono8 {
namespace {

using namespace portKeys;

constexpr auto ownKeys = joined(std::array<PortKey, 1>{{integer("FG_MEDIAN", &Block::median, setMedian)}},
                                lookupTableKeys::sourceAndProcessing);

constexpr auto keys = areaScan::portKeysWith(ownKeys);
static_assert(keys.size() == 50 && namesAreUnique(keys));

}  // namespace

constexpr std::span<const PortKey> portKeyTable = keys;

}  // namespace velq::TetraPlaneMono8
