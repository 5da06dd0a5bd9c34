// TetraScanMono16's profile: four grayscale line-scan cameras with 16-bit output and a camera simulator.
#include "applets/TetraScanMono16/AppletProfile.h"

#include <array>

#include "applets/common/camera/AreaScanTables.h"
#include "applets/linescan/LineScanProfile.h"

namespace velq::TetraScanMono16 {

namespace {

// Every camera format leaves the design as 16-bit gray.
constexpr std::array<EnumEntry, 1> outputFormats{{
    {"Gray 16bit", 1, "FG_GRAY16"},
}};

}  // namespace

constexpr AppletProfile profile = lineScan::profileOf({
    .appletName = "TetraScanMono16",
    .designImageName = "TetraScanMono16.hap",
    .pixelDepth = 16,
    .cameraFormats = areaScan::monoCameraFormats,
    .generatorByteFactors = areaScan::monoByteFactors,
    .outputFormats = outputFormats,
});

}  // namespace velq::TetraScanMono16
