// TetraPlaneMono8's port sections of a configuration file: the area-scan applets' shared keys and,
// between them, those of its median filter and lookup table.
#include <array>

#include "applets/TetraPlaneMono8/AppletTables.h"
#include "applets/common/files/AreaScanPortKeys.h"

namespace velq::TetraPlaneMono8 {
namespace {

using namespace portKeys;

// The lookup table's file and processing values reach the table through FG_LUT_TYPE's setter.
constexpr std::array<PortKey, 7> ownKeys{{
    integer("FG_MEDIAN", &Block::median, setMedian),
    integer("FG_LUT_TYPE", &Block::lutType, setLutType),
    text("FG_LUT_CUSTOM_FILE", &Block::lutCustomFile),
    storedOnly("FG_PROCESSING_OFFSET", &Block::processingOffset),
    storedOnly("FG_PROCESSING_GAIN", &Block::processingGain),
    storedOnly("FG_PROCESSING_GAMMA", &Block::processingGamma),
    storedOnly("FG_PROCESSING_INVERT", &Block::processingInvert),
}};

constexpr auto keys = areaScan::portKeysWith(ownKeys);
static_assert(keys.size() == 50 && namesAreUnique(keys));

}  // namespace

constexpr std::span<const PortKey> portKeyTable = keys;

}  // namespace velq::TetraPlaneMono8
