// TetraPlaneColor24's profile: four RGB area-scan cameras, 24-bit colour output, a median filter per
// colour and no lookup table, a camera simulator and a trigger unit with two pulse-form generators
// per camera.
#include "applets/TetraPlaneColor24/AppletProfile.h"

#include "applets/TetraPlaneColor24/Dimensions.h"
#include "applets/common/applet/MedianFilterTables.h"
#include "applets/common/camera/AreaScanTables.h"
#include "applets/common/camera/RgbCameraTables.h"

namespace velq::TetraPlaneColor24 {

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
    .cameraFormats = rgb::cameraFormats,
    .outputFormats = rgb::colourOutputFormats,
    .outputFormat = 2,
    .generatorByteFactors = rgb::generatorByteFactors,
    .triggerOutputSources = areaScan::triggerOutputSources,
    .pulseFormGeneratorCount = 2,
    .whiteBalanceGainMax = 0.0,
    .appletVersion = 3,
    .appletRevision = 0,
    .parameterTable = areaScan::medianFilter::parameterTable,
    .eventAliases = areaScan::eventAliases,
};

}  // namespace velq::TetraPlaneColor24
