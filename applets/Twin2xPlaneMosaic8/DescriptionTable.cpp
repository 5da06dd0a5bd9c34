// Twin2xPlaneMosaic8's description-tree layout: the link-aggregation applets' shared categories with
// its white balance, Bayer filter, colour lookup tables and processing between the frame buffer's
// state and the output format.
#include <array>

#include "applets/Twin2xPlaneMosaic8/AppletTables.h"
#include "applets/common/registry/LinkAggregationDescription.h"

namespace velq::Twin2xPlaneMosaic8 {
namespace {

using namespace linkAggregation::description;

// The gain step is 1/1024, or 0.0009765625, so the range from 0 to 4 spans 4096 steps. The upper
// limit of 4 repeats the profile's whiteBalanceGainMax, and nothing here ties the two together.
constexpr double gainStep = 0x1p-10;

constexpr std::array<Row, 3> whiteBalance{{
    {{}, "Green Gain", "FG_SCALINGFACTOR_GREEN", Double{0, 4, gainStep}, 7, 1, "", FG_SCALINGFACTOR_GREEN},
    {{}, "Red Gain", "FG_SCALINGFACTOR_RED", Double{0, 4, gainStep}, 7, 1, "", FG_SCALINGFACTOR_RED},
    {{}, "Blue Gain", "FG_SCALINGFACTOR_BLUE", Double{0, 4, gainStep}, 7, 1, "", FG_SCALINGFACTOR_BLUE},
}};

// Uses the same enumeration table that setBayerInit checks values against, so the choices
// described and the values accepted stay in step.
constexpr std::array<Row, 1> bayerFilter{{
    {{}, "Bayer Init Value", "FG_BAYERINIT", Enumeration{enums::bayerPatterns}, 3, 1, "", FG_BAYERINIT},
}};

// The sizes follow the profile's 8-bit tables: 8 bits in give 256 entries, and 8 bits out give
// values from 0 to 255.
constexpr auto lookupTable = lookupTableWith(std::array<Row, 3>{{
    {{}, "Red LUT Values", "FG_LUT_VALUE_RED", IntegerArray{256, 0, 255, 1}, 7, 1, "", FG_LUT_VALUE_RED},
    {{}, "Green LUT Values", "FG_LUT_VALUE_GREEN", IntegerArray{256, 0, 255, 1}, 7, 1, "", FG_LUT_VALUE_GREEN},
    {{}, "Blue LUT Values", "FG_LUT_VALUE_BLUE", IntegerArray{256, 0, 255, 1}, 7, 1, "", FG_LUT_VALUE_BLUE},
}});

// Matches the profile's processingGainMax of 256.
constexpr auto processing = processingRows(256);

// The template argument equals the profile's imageWidthStep of 8, so a change to one needs the
// other.
constexpr auto categories = categoriesWith<8>(std::array<Category, 4>{{
    {"White Balance", whiteBalance},
    {"Bayer Filter", bayerFilter},
    {"Lookup Table", lookupTable},
    {"Processing", processing},
}});
static_assert(isWellFormed(categories));

}  // namespace

// The span only refers to categories, whose static storage keeps it valid for the whole run.
constexpr std::span<const description::Category> descriptionLayout = categories;

}  // namespace velq::Twin2xPlaneMosaic8
