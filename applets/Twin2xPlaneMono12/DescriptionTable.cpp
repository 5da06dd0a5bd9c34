// Twin2xPlaneMono12's description-tree layout: the link-aggregation applets' shared categories, in
// steps of 16 pixels, with its gray lookup table and processing between the frame buffer's state
// and the output format.
#include <array>

#include "applets/Twin2xPlaneMono12/AppletTables.h"
#include "applets/common/registry/LinkAggregationDescription.h"

namespace velq::Twin2xPlaneMono12 {
namespace {

using namespace linkAggregation::description;

constexpr auto lookupTable = lookupTableWith(grayLutValueRows(4096, 4095));

constexpr auto processing = processingRows(4096);

constexpr auto categories = categoriesWith<16>(std::array<Category, 2>{{
    {"Lookup Table", lookupTable},
    {"Processing", processing},
}});
static_assert(isWellFormed(categories));

}  // namespace

constexpr std::span<const description::Category> descriptionLayout = categories;

}  // namespace velq::Twin2xPlaneMono12
