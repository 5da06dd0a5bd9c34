// Twin2xPlaneMono12's port sections of a configuration file: the link-aggregation applets' shared
// keys with its output stage's setters behind the output format.
#include <array>

#include "applets/Twin2xPlaneMono12/AppletTables.h"
#include "applets/Twin2xPlaneMono12/OutputFormat.h"
#include "applets/common/configuration/LinkAggregationPortKeys.h"

namespace velq::Twin2xPlaneMono12 {
namespace {

using namespace portKeys;

constexpr std::array<PortKey, 2> outputFormatKeys{{
    integer("FG_FORMAT", &Block::format, setFormat),
    integer("FG_BITALIGNMENT", &Block::bitAlignment, setBitAlignment),
}};

constexpr auto keys = linkAggregation::portKeysWith(outputFormatKeys, std::array<PortKey, 0>{});
static_assert(keys.size() == 53 && namesAreUnique(keys));

}  // namespace

constexpr std::span<const PortKey> portKeyTable = keys;

}  // namespace velq::Twin2xPlaneMono12
