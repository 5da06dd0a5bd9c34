// TetraPlaneMono8's row of the area-scan matrix, typed by hand from its documents.
#pragma once

#include <array>

#include "applets/common/vocabulary/JoinedTables.h"
#include "tests/applets/TetraPlaneMono8/DocumentedParameters.h"
#include "tests/applets/areascan/AreaScanApplet.h"
#include "tests/applets/common/AreaScanKeyLines.h"

namespace velq::testing::mono8 {

// The Bayer-pattern and white-balance ids of the family, which this applet does not have.
inline constexpr std::array<std::int32_t, 4> absentIds{13000, 13010, 13020, 13030};

// Its own keys, between the camera simulator's and the trigger unit's: the median filter, the lookup
// table and the processing values.
inline constexpr std::array<const char*, 7> imageProcessingKeyLines{
    "FG_MEDIAN=0;",
    "FG_LUT_TYPE=3;",
    "FG_LUT_CUSTOM_FILE='';",
    "FG_PROCESSING_OFFSET=0;",
    "FG_PROCESSING_GAIN=1;",
    "FG_PROCESSING_GAMMA=1;",
    "FG_PROCESSING_INVERT=0;",
};

// A port section of a fresh instance, whose output format is FG_GRAY.
inline constexpr std::array<const char*, 50> constructorSection =
    joined(areaScanRegionKeyLines, std::array{"FG_FORMAT=3;"}, areaScanSimulatorKeyLines, imageProcessingKeyLines,
           areaScanTriggerKeyLines);

// The median filter and the processing values: stored by loading, then applied with the LUT type.
inline constexpr std::array<PortValues, 5> ownConfigurationValues{{
    {"FG_MEDIAN", 12200, ValueForm::Integer, {1, 0, 1, 1}},
    {"FG_PROCESSING_OFFSET", 300004, ValueForm::Double, {0.25, -0.5, 0, 0.125}},
    {"FG_PROCESSING_GAIN", 300002, ValueForm::Double, {2, 0.5, 1.5, 3}},
    {"FG_PROCESSING_GAMMA", 300003, ValueForm::Double, {1, 2.2, 0.5, 1.8}},
    {"FG_PROCESSING_INVERT", 300005, ValueForm::Integer, {0, 1, 1, 0}},
}};

inline constexpr std::array<InfoText, 8> texts{{
    {4096, "Framewell Applet with 8 bit image processing, median noise filter and lookup table for four GigE "
           "Vision grayscale area scan cameras."},
    {4112, "Framewell:Area"},
    {4128, "class=standard,family=legacy,type=quad,sensortype=area,color=gray,interface=gige,lag=1"},
    {4176, "TetraPlaneMono8"},
    {4192, "3.0.2.2"},
    {4208, "3.0.2.2.20170412.021943"},
    {1043, "e9189a29-4e24-44e1-9258-7486ddc47727"},
    {1044, ""},
}};

inline constexpr std::array<SymbolValue, 9> symbols{{
    {"FG_GRAY", 3},
    {"FG_COL24", -2070},
    {"LUT_TYPE_PROCESSING", 3},
    {"LUT_IMPLEMENTATION_KNEELUT", 1},
    {"GreenFollowedByRed", -2070},
    {"BlueFollowedByGreen", -2070},
    {"ATM_SYNCHRONIZED", 3},
    {"MONO16", 6},
    {"mono8", -2070},
}};

inline constexpr std::array<const char*, 9> categories{
    "Camera",       "ROI",        "Trigger",       "Noise Filter",  "Lookup Table",
    "Processing",   "Output Format", "Camera Simulator", "Miscellaneous",
};

inline constexpr std::array<NodeCount, 6> nodesByType{{
    {ParameterInfoType::Group, 22},
    {ParameterInfoType::UInt32, 41},
    {ParameterInfoType::Enumeration, 28},
    {ParameterInfoType::String, 3},
    {ParameterInfoType::Double, 13},
    {ParameterInfoType::IntegerArray, 1},
}};

inline constexpr AreaScanApplet row{
    .name = "TetraPlaneMono8",
    .parameters = documentedParameters,
    .absentIds = absentIds,
    .defaultFormat = 3,  // FG_GRAY
    .pixelDepth = 8,
    .maxImageWidth = 8192,
    .constructorSection = constructorSection,
    .imageConfigurationValues = grayscaleImageValues,
    .ownConfigurationValues = ownConfigurationValues,
    .otherApplet = "TetraPlaneMosaic24",
    .texts = texts,
    .outputFormatCode = 2,
    .symbols = symbols,
    .categories = categories,
    .parameterNodes = 86,
    .nodesByType = nodesByType,
};

}  // namespace velq::testing::mono8
