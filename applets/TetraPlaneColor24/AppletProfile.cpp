// TetraPlaneColor24's profile: four RGB area-scan cameras, 24-bit colour output, a median filter per
// colour and no lookup table, a camera simulator and a trigger unit with two pulse-form generators
// per camera.
#include "applets/TetraPlaneColor24/AppletProfile.h"

#include <array>

#include "applets/TetraPlaneColor24/Dimensions.h"
#include "applets/common/applet/MedianFilterTables.h"
#include "applets/common/camera/AreaScanTables.h"

namespace velq::TetraPlaneColor24 {
namespace {

constexpr std::array<EnumEntry, 4> cameraFormats{{
    {"RGB 8bit packed", 0, "RGB8_PACKED"},
    {"BGR 8bit packed", 1, "BGR8_PACKED"},
    {"RGBA 8bit packed", 2, "RGBA8_PACKED"},
    {"BGRA 8bit packed", 3, "BGRA8_PACKED"},
}};

// The simulator's registers count pixels whichever of the RGB formats the camera sends.
constexpr std::array<GeneratorByteFactor, 4> generatorByteFactors{{
    {.cameraFormat = 0, .numerator = 1, .denominator = 2},
    {.cameraFormat = 1, .numerator = 1, .denominator = 2},
    {.cameraFormat = 2, .numerator = 1, .denominator = 2},
    {.cameraFormat = 3, .numerator = 1, .denominator = 2},
}};

constexpr std::array<EnumEntry, 1> outputFormats{{
    {"Color 24bit", 2, "FG_COL24"},
}};

}  // namespace

// The lookup-table, processing and white-balance fields stay 0: the design has none of them. Its
// images are at most half as wide as the grayscale designs'.
constexpr AppletProfile profile{
    .appletName = "TetraPlaneColor24",
    .designImageName = "TetraPlaneColor24.hap",
    .cameraCount = cameraCount,
    .maxImageWidth = 4096,
    .minImageWidth = 8,
    .imageWidthStep = 4,
    .maxImageHeight = 65535,
    .minImageHeight = 2,
    .lutEntries = 0,
    .lutInBits = 0,
    .lutOutBits = 0,
    .pixelDepth = 8,
    .processingGainMax = 0.0,
    .cameraFormats = cameraFormats,
    .outputFormats = outputFormats,
    .outputFormat = 2,
    .generatorByteFactors = generatorByteFactors,
    .triggerOutputSources = areaScan::triggerOutputSources,
    .pulseFormGeneratorCount = 2,
    .whiteBalanceGainMax = 0.0,
    .appletVersion = 3,
    .appletRevision = 0,
    .parameterTable = areaScan::medianFilter::parameterTable,
    .eventAliases = areaScan::eventAliases,
};

}  // namespace velq::TetraPlaneColor24
