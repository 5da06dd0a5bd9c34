// TetraPlaneMosaic24's row of the area-scan matrix, typed by hand from its documents.
#pragma once

#include <array>

#include "applets/common/vocabulary/JoinedTables.h"
#include "tests/applets/TetraPlaneMosaic24/DocumentedParameters.h"
#include "tests/applets/areascan/AreaScanApplet.h"
#include "tests/applets/common/AreaScanKeyLines.h"

namespace velq::testing::mosaic24 {

// The median, lookup-table and processing ids of the reference applet, which this one does not have.
inline constexpr std::array<std::int32_t, 12> absentIds{12200,  110017, 110021, 300000, 300001, 300002,
                                                        300003, 300004, 300005, 300006, 300007, 300008};

// Its own keys, between the camera simulator's and the trigger unit's: the Bayer pattern and the
// white-balance gains.
inline constexpr std::array<const char*, 4> bayerKeyLines{
    "FG_BAYERINIT=2;",
    "FG_SCALINGFACTOR_BLUE=1;",
    "FG_SCALINGFACTOR_GREEN=1;",
    "FG_SCALINGFACTOR_RED=1;",
};

// A port section of a fresh instance, whose output format is FG_COL24.
inline constexpr std::array<const char*, 47> constructorSection =
    joined(areaScanRegionKeyLines, std::array{"FG_FORMAT=2;"}, areaScanSimulatorKeyLines, bayerKeyLines,
           areaScanTriggerKeyLines);

// The Bayer pattern and the white-balance gains, the gains' upper limit 4095/1024 among them.
inline constexpr std::array<PortValues, 4> ownConfigurationValues{{
    {"FG_BAYERINIT", 13020, ValueForm::Integer, {3, 0, 1, 0}},
    {"FG_SCALINGFACTOR_BLUE", 13010, ValueForm::Double, {0.5, 3.9990234375, 0, 1.25}},
    {"FG_SCALINGFACTOR_GREEN", 13030, ValueForm::Double, {1.5, 0.75, 3.9990234375, 2}},
    {"FG_SCALINGFACTOR_RED", 13000, ValueForm::Double, {2.25, 1, 0.1, 3.9990234375}},
}};

inline constexpr std::array<InfoText, 7> texts{{
    {4096, "Framewell Applet with 8 bit image processing (per color component) and white balancing for four GigE "
           "Vision Bayer area scan cameras."},
    {4112, "Framewell:Area"},
    {4128, "class=standard,family=legacy,type=quad,sensortype=area,color=bayer,interface=gige,lag=1"},
    {4176, "TetraPlaneMosaic24"},
    {4192, "3.0.2.2"},
    {4208, "3.0.2.2.20170412.021518"},
    {1044, ""},
}};

inline constexpr std::array<SymbolValue, 11> symbols{{
    {"FG_GRAY", -2070},
    {"FG_COL24", 2},
    {"LUT_TYPE_PROCESSING", -2070},
    {"LUT_TYPE_CUSTOM", -2070},
    {"GreenFollowedByRed", 3},
    {"GreenFollowedByBlue", 0},
    {"RedFollowedByGreen", 2},
    {"BlueFollowedByGreen", 1},
    {"ATM_SYNCHRONIZED", 3},
    {"MONO16", 6},
    {"mono8", -2070},
}};

inline constexpr std::array<const char*, 7> categories{
    "Camera", "ROI", "Trigger", "Bayer Filter", "Output Format", "Camera Simulator", "Miscellaneous",
};

inline constexpr std::array<NodeCount, 5> nodesByType{{
    {ParameterInfoType::Group, 19},
    {ParameterInfoType::UInt32, 39},
    {ParameterInfoType::Enumeration, 25},
    {ParameterInfoType::Double, 13},
    {ParameterInfoType::String, 1},
}};

inline constexpr AreaScanApplet row{
    .name = "TetraPlaneMosaic24",
    .parameters = documentedParameters,
    .absentIds = absentIds,
    .defaultFormat = 2,  // FG_COL24
    .pixelDepth = 8,
    .maxImageWidth = 8192,
    .constructorSection = constructorSection,
    .imageConfigurationValues = grayscaleImageValues,
    .ownConfigurationValues = ownConfigurationValues,
    .otherApplet = "TetraPlaneMono8",
    .texts = texts,
    .outputFormatCode = 8,
    .symbols = symbols,
    .categories = categories,
    .parameterNodes = 78,
    .nodesByType = nodesByType,
};

}  // namespace velq::testing::mosaic24
