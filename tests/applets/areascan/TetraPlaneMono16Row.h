// TetraPlaneMono16's row of the area-scan matrix, typed by hand from its documents.
#pragma once

#include <array>

#include "applets/common/vocabulary/JoinedTables.h"
#include "tests/applets/areascan/AreaScanApplet.h"
#include "tests/applets/areascan/MedianFilterDocumentedParameters.h"

namespace velq::testing::mono16 {

// Describes TetraPlaneMono16 to the same tests as one constant row, built from the shared
// median-filter tables plus its own format line, texts and symbols. The namespace lets its
// constants carry the same names as those of the other rows. The 1 in the format line has to agree
// with defaultFormat and with FG_GRAY16 among the symbols.
inline constexpr auto constructorSection = medianFilter::constructorSectionWith("FG_FORMAT=1;");

// The texts for 4208 and 1043 differ from those of TetraPlaneColor24, although 4192 is the same
// for both.
inline constexpr std::array<InfoText, 8> texts{{
    {4096, "Framewell Applet with 16 bit image processing and median noise filter for four GigE Vision grayscale "
           "area scan cameras."},
    {4112, "Framewell:Area"},
    {4128, "class=standard,family=legacy,type=quad,sensortype=area,color=gray,interface=gige,lag=1"},
    {4176, "TetraPlaneMono16"},
    {4192, "3.0.2.2"},
    {4208, "3.0.2.2.20170412.021733"},
    {1043, "6cf67b92-5a18-4082-8e5c-450523eb8114"},
    {1044, ""},
}};

// Every symbol of its enumerations, the mono formats in place of the colour ones.
inline constexpr auto symbols =
    joined(areaScanSymbols, monoCameraFormatSymbols,
           std::array<SymbolValue, 7>{{{"FG_GRAY16", 1},
                                       {"FG_COL24", -2070},
                                       {"RGB8_PACKED", -2070},
                                       {"FG_GRAY", -2070},
                                       {"LUT_TYPE_PROCESSING", -2070},
                                       {"mono14", -2070},
                                       {"MONO1", -2070}}});

// The name selects the applet that AppletMatrix opens and also becomes the test suffix, so it
// needs to be unique among the rows and made of letters, digits or underscores. defaultFormat 1
// and outputFormatCode 3 are separate numbers and need not match.
inline constexpr AreaScanApplet row{
    .name = "TetraPlaneMono16",
    .parameters = medianFilter::documentedParameters,
    .absentIds = medianFilter::absentIds,
    .defaultFormat = 1,  // FG_GRAY16
    .pixelDepth = 16,
    .maxImageWidth = 8192,
    .constructorSection = constructorSection,
    .imageConfigurationValues = grayscaleImageValues,
    .ownConfigurationValues = medianFilter::ownConfigurationValues,
    .otherApplet = "TetraPlaneMono8",
    .texts = texts,
    .outputFormatCode = 3,
    .symbols = symbols,
    .categories = medianFilter::categories,
    .parameterNodes = 75,
    .nodesByType = medianFilter::nodesByType,
};

}  // namespace velq::testing::mono16
