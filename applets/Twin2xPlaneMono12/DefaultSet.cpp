// Twin2xPlaneMono12's default set: the link-aggregation applets' shared rows with its output stage's
// setters. The processor's table follows from the block's processing values, which the default set
// leaves as they are.
#include <array>

#include "applets/Twin2xPlaneMono12/AppletTables.h"
#include "applets/Twin2xPlaneMono12/OutputFormat.h"
#include "applets/common/applet/LinkAggregationDefaults.h"

namespace velq::Twin2xPlaneMono12 {
namespace {

constexpr std::array<Default, 2> outputFormatDefaults{{
    defaults::fromProfile(setFormat, &AppletProfile::outputFormat),
    defaults::integer(setBitAlignment, 1),
}};

constexpr auto rows = linkAggregation::defaultsWith(outputFormatDefaults, std::array<Default, 0>{});
static_assert(rows.size() == 49);

}  // namespace

constexpr std::span<const Default> defaultSet = rows;

}  // namespace velq::Twin2xPlaneMono12
