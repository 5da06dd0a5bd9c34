// TetraPlaneMono8's profile: four grayscale area-scan cameras, 8-bit output, a 256-entry lookup table,
// a camera simulator and a trigger unit with two pulse-form generators per camera.
#include "applets/TetraPlaneMono8/AppletProfile.h"

#include <array>

#include "applets/TetraPlaneMono8/Dimensions.h"
#include "applets/TetraPlaneMono8/ParameterTable.h"
#include "applets/common/camera/AreaScanTables.h"

namespace velq::TetraPlaneMono8 {
namespace {

constexpr std::array<EnumEntry, 1> outputFormats{{
    {"Gray 8bit", 3, "FG_GRAY"},
}};

}  // namespace

constexpr AppletProfile profile{
    .appletName = "TetraPlaneMono8",
    .designImageName = "TetraPlaneMono8.hap",
    .cameraCount = cameraCount,
    .maxImageWidth = 8192,
    .minImageWidth = 8,
    .imageWidthStep = 4,
    .maxImageHeight = 65535,
    .minImageHeight = 2,
    .lutEntries = lutEntryCount,
    .lutInBits = 8,
    .lutOutBits = 8,
    .pixelDepth = 8,
    .processingGainMax = 256.0,
    .cameraFormats = areaScan::monoCameraFormats,
    .outputFormats = outputFormats,
    .outputFormat = 3,
    .generatorByteFactors = areaScan::monoByteFactors,
    .triggerOutputSources = areaScan::triggerOutputSources,
    .pulseFormGeneratorCount = 2,
    .whiteBalanceGainMax = 0.0,
    .appletVersion = 3,
    .appletRevision = 0,
    .parameterTable = parameterTable,
    .eventAliases = areaScan::eventAliases,
};

}  // namespace velq::TetraPlaneMono8
