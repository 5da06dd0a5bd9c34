// TetraPlaneMono8's description-tree layout: the area-scan applets' shared categories with its
// median filter, lookup table and processing between the trigger and the output format.
#include <array>

#include "applets/TetraPlaneMono8/AppletTables.h"
#include "applets/common/registry/AreaScanDescription.h"

namespace velq::TetraPlaneMono8 {
namespace {

using namespace areaScan::description;

constexpr std::array<Row, 1> noiseFilter{{
    {{}, "Median", "FG_MEDIAN", Enumeration{enums::onOff}, 7, 1, "", FG_MEDIAN},
}};

constexpr auto lookupTable = lookupTableWith(grayLutValueRows(256, 255));

constexpr auto processing = processingRows(256);

constexpr auto categories = categoriesWith(std::array<Category, 3>{{
    {"Noise Filter", noiseFilter},
    {"Lookup Table", lookupTable},
    {"Processing", processing},
}});
static_assert(isWellFormed(categories));

}  // namespace

constexpr std::span<const description::Category> descriptionLayout = categories;

}  // namespace velq::TetraPlaneMono8
