// TetraPlaneMosaic24's profile: four Bayer area-scan cameras demosaiced to 24-bit RGB with white
// balance, no lookup table, a camera simulator and a trigger unit with two pulse-form generators per
// camera.
#include "applets/TetraPlaneMosaic24/AppletProfile.h"

#include <array>

#include "applets/TetraPlaneMosaic24/Dimensions.h"
#include "applets/TetraPlaneMosaic24/ParameterTable.h"
#include "applets/common/camera/AreaScanTables.h"

namespace velq::TetraPlaneMosaic24 {
namespace {

// The camera delivers the Bayer pattern; the design outputs the demosaiced RGB image.
constexpr std::array<EnumEntry, 1> outputFormats{{
    {"Color 24bit", 2, "FG_COL24"},
}};

}  // namespace

// The lookup-table and processing fields stay 0: the design has no lookup table. The white-balance
// gains reach 4095/1024, just below 4.
constexpr AppletProfile profile{
    .appletName = "TetraPlaneMosaic24",
    .designImageName = "TetraPlaneMosaic24.hap",
    .cameraCount = cameraCount,
    .maxImageWidth = 8192,
    .minImageWidth = 8,
    .imageWidthStep = 4,
    .maxImageHeight = 65535,
    .minImageHeight = 2,
    .lutEntries = 0,
    .lutInBits = 0,
    .lutOutBits = 0,
    .pixelDepth = 8,
    .processingGainMax = 0.0,
    .cameraFormats = areaScan::monoCameraFormats,
    .outputFormats = outputFormats,
    .outputFormat = 2,
    .generatorByteFactors = areaScan::monoByteFactors,
    .triggerOutputSources = areaScan::triggerOutputSources,
    .pulseFormGeneratorCount = 2,
    .whiteBalanceGainMax = 4095.0 / 1024.0,
    .appletVersion = 3,
    .appletRevision = 0,
    .parameterTable = parameterTable,
    .eventAliases = areaScan::eventAliases,
};

}  // namespace velq::TetraPlaneMosaic24
