// TetraScanMono8's profile: four grayscale line-scan cameras with 8-bit output and a camera simulator.
#include "applets/TetraScanMono8/AppletProfile.h"

#include <array>

#include "applets/common/camera/AreaScanTables.h"
#include "applets/linescan/LineScanProfile.h"

namespace velq::TetraScanMono8 {

namespace {

// Every camera format leaves the design as 8-bit gray.
constexpr std::array<EnumEntry, 1> outputFormats{{
    {"Gray 8bit", 3, "FG_GRAY"},
}};

}  // namespace

constexpr AppletProfile profile = lineScan::profileOf({
    .appletName = "TetraScanMono8",
    .designImageName = "TetraScanMono8.hap",
    .pixelDepth = 8,
    .cameraFormats = areaScan::monoCameraFormats,
    .generatorByteFactors = areaScan::monoByteFactors,
    .outputFormats = outputFormats,
});

}  // namespace velq::TetraScanMono8
