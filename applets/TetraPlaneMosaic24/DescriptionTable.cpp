// TetraPlaneMosaic24's description-tree layout: the area-scan applets' shared categories with its
// Bayer filter between the trigger and the output format.
#include <array>

#include "applets/TetraPlaneMosaic24/AppletTables.h"
#include "applets/common/registry/AreaScanDescription.h"

namespace velq::TetraPlaneMosaic24 {
namespace {

using namespace areaScan::description;

constexpr double largestGain = 4095.0 / 1024.0;

// The nodes are made blue, green, red.
constexpr std::array<Row, 4> bayerFilter{{
    {{}, "Bayer Init Value", "FG_BAYERINIT", Enumeration{enums::bayerPatterns}, 3, 1, "", FG_BAYERINIT},
    {{}, "Blue Gain", "FG_SCALINGFACTOR_BLUE", Double{0, largestGain, smallestStep}, 7, 1, "", FG_SCALINGFACTOR_BLUE},
    {{}, "Green Gain", "FG_SCALINGFACTOR_GREEN", Double{0, largestGain, smallestStep}, 7, 1, "", FG_SCALINGFACTOR_GREEN},
    {{}, "Red Gain", "FG_SCALINGFACTOR_RED", Double{0, largestGain, smallestStep}, 7, 1, "", FG_SCALINGFACTOR_RED},
}};

constexpr auto categories = categoriesWith(std::array<Category, 1>{{{"Bayer Filter", bayerFilter}}});
static_assert(isWellFormed(categories));

}  // namespace

constexpr std::span<const description::Category> descriptionLayout = categories;

}  // namespace velq::TetraPlaneMosaic24
