// TetraPlaneColor24's row of the area-scan matrix, typed by hand from its documents.
#pragma once

#include <array>

#include "applets/common/vocabulary/JoinedTables.h"
#include "tests/applets/areascan/AreaScanApplet.h"
#include "tests/applets/areascan/MedianFilterDocumentedParameters.h"

namespace velq::testing::color24 {

// Gathers what the area-scan tests expect of TetraPlaneColor24 into one constant row, which a
// parameterised fixture reads through row(). The parameter list, absent ids, categories and node
// counts come from the median-filter tables shared with TetraPlaneMono16, while the image values,
// texts and symbols are its own. The section here has 44 lines, 6 + 1 + 9 + 1 + 27, with the
// format line seventh. Its 2 has to agree with the row's defaultFormat and with FG_COL24 among the
// symbols.
inline constexpr auto constructorSection = medianFilter::constructorSectionWith("FG_FORMAT=2;");

// The four RGB formats, and images up to 4096 pixels wide.
inline constexpr std::array<PortValues, 2> imageConfigurationValues{{
    {"FG_GBE_CAMTYPE", 11011, ValueForm::Integer, {1, 2, 3, 0}},
    {"FG_WIDTH", 100, ValueForm::Integer, {512, 640, 2048, 4064}},
}};

// The text for 4096 is one literal split over two lines, so the space after GigE has to stay. The
// text for 4176 repeats the row's name, and the one for 4208 starts with the whole of 4192's.
inline constexpr std::array<InfoText, 8> texts{{
    {4096, "Framewell Applet with 8 bit image processing (per color component) and median noise filter for 4 GigE "
           "Vision RGB area scan cameras."},
    {4112, "Framewell:Area"},
    {4128, "class=standard,family=legacy,type=quad,sensortype=area,color=rgb,interface=gige,lag=1"},
    {4176, "TetraPlaneColor24"},
    {4192, "3.0.2.2"},
    {4208, "3.0.2.2.20170412.022208"},
    {1043, "c4e8e2ea-d6e0-49c0-a3af-2d5a5b329df9"},
    {1044, ""},
}};

// Every symbol of its enumerations, the RGB formats in place of the mono ones.
inline constexpr auto symbols = joined(areaScanSymbols, std::array<SymbolValue, 11>{{
                                                            {"RGB8_PACKED", 0},
                                                            {"BGR8_PACKED", 1},
                                                            {"RGBA8_PACKED", 2},
                                                            {"BGRA8_PACKED", 3},
                                                            {"FG_COL24", 2},
                                                            {"MONO8", -2070},
                                                            {"MONO16", -2070},
                                                            {"FG_GRAY16", -2070},
                                                            {"FG_GRAY", -2070},
                                                            {"rgb8_packed", -2070},
                                                            {"FG_COL2", -2070},
                                                        }});

// Designated initializers have to follow the member order of AreaScanApplet. The 75 parameter
// nodes are the sum of nodesByType without its 19 groups: 39 + 25 + 10 + 1. Width stops at 4096
// here, so the row brings its own image values instead of grayscaleImageValues.
inline constexpr AreaScanApplet row{
    .name = "TetraPlaneColor24",
    .parameters = medianFilter::documentedParameters,
    .absentIds = medianFilter::absentIds,
    .defaultFormat = 2,  // FG_COL24
    .pixelDepth = 8,
    .maxImageWidth = 4096,
    .constructorSection = constructorSection,
    .imageConfigurationValues = imageConfigurationValues,
    .ownConfigurationValues = medianFilter::ownConfigurationValues,
    .otherApplet = "TetraPlaneMosaic24",
    .texts = texts,
    .answer848 = 1,
    .outputFormatCode = 8,
    .symbols = symbols,
    .categories = medianFilter::categories,
    .parameterNodes = 75,
    .nodesByType = medianFilter::nodesByType,
};

}  // namespace velq::testing::color24
