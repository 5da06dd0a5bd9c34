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

constexpr GroupPath appletProperties{"Applet Properties"};

constexpr std::array<Row, 8> lookupTable{{
    subgroup({}, "Applet Properties"),
    {appletProperties, "LUT Implementation Type", "FG_LUT_IMPLEMENTATION_TYPE", Enumeration{enums::lutImplementations}, 1, 1, "", FG_LUT_IMPLEMENTATION_TYPE},
    {appletProperties, "LUT In Bits", "FG_LUT_IN_BITS", UInt32{0, 0, 0}, 1, 1, "bit", FG_LUT_IN_BITS},
    {appletProperties, "LUT Out Bits", "FG_LUT_OUT_BITS", UInt32{0, 0, 0}, 1, 1, "bit", FG_LUT_OUT_BITS},
    {{}, "Type", "FG_LUT_TYPE", Enumeration{enums::lutTypes}, 7, 1, "", FG_LUT_TYPE},
    {{}, "LUT Values", "FG_LUT_VALUE", IntegerArray{256, 0, 255, 1}, 7, 1, "", FG_LUT_VALUE},
    {{}, "Load File", "FG_LUT_CUSTOM_FILE", FileName{"*.lut"}, 7, 1, "", FG_LUT_CUSTOM_FILE},
    {{}, "Save File", "FG_LUT_SAVE_FILE", FileName{"*.lut"}, 7, 1, "", FG_LUT_SAVE_FILE},
}};

constexpr std::array<Row, 4> processing{{
    {{}, "Offset", "FG_PROCESSING_OFFSET", Double{-1, 1, smallestStep}, 7, 1, "", FG_PROCESSING_OFFSET},
    {{}, "Gain", "FG_PROCESSING_GAIN", Double{0, 256, smallestStep}, 7, 1, "", FG_PROCESSING_GAIN},
    {{}, "Gamma", "FG_PROCESSING_GAMMA", Double{-1000, 1000, smallestStep}, 7, 1, "", FG_PROCESSING_GAMMA},
    {{}, "Invert", "FG_PROCESSING_INVERT", Enumeration{enums::onOff}, 7, 1, "", FG_PROCESSING_INVERT},
}};

constexpr auto categories = categoriesWith(std::array<Category, 3>{{
    {"Noise Filter", noiseFilter},
    {"Lookup Table", lookupTable},
    {"Processing", processing},
}});
static_assert(isWellFormed(categories));

}  // namespace

constexpr std::span<const description::Category> descriptionLayout = categories;

}  // namespace velq::TetraPlaneMono8
