// TetraPlaneMono16's profile: four grayscale area-scan cameras, 16-bit output, a median filter and no
// lookup table, a camera simulator and a trigger unit with two pulse-form generators per camera.
#include "applets/TetraPlaneMono16/AppletProfile.h"

#include <array>

#include "applets/TetraPlaneMono16/Dimensions.h"
#include "applets/common/applet/MedianFilterTables.h"
#include "applets/common/camera/AreaScanTables.h"

namespace velq::TetraPlaneMono16 {
namespace {

// Every camera format leaves the design as 16-bit gray.
constexpr std::array<EnumEntry, 1> outputFormats{{
    {"Gray 16bit", 1, "FG_GRAY16"},
}};

}  // namespace

// The lookup-table, processing and white-balance fields stay 0: the design has none of them.
constexpr AppletProfile profile{
    .appletName = "TetraPlaneMono16",
    .designImageName = "TetraPlaneMono16.hap",
    .cameraCount = cameraCount,
    .maxImageWidth = 8192,
    .minImageWidth = 8,
    .imageWidthStep = 4,
    .maxImageHeight = 65535,
    .minImageHeight = 2,
    .lutEntries = 0,
    .lutInBits = 0,
    .lutOutBits = 0,
    .pixelDepth = 16,
    .processingGainMax = 0.0,
    .cameraFormats = areaScan::monoCameraFormats,
    .outputFormats = outputFormats,
    .outputFormat = 1,
    .generatorByteFactors = areaScan::monoByteFactors,
    .triggerOutputSources = areaScan::triggerOutputSources,
    .pulseFormGeneratorCount = 2,
    .whiteBalanceGainMax = 0.0,
    .appletVersion = 3,
    .appletRevision = 0,
    .parameterTable = areaScan::medianFilter::parameterTable,
    .eventAliases = areaScan::eventAliases,
};

}  // namespace velq::TetraPlaneMono16
