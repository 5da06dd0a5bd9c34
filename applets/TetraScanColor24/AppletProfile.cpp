// TetraScanColor24's profile: four RGB line-scan cameras with 24-bit colour output and a camera simulator.
#include "applets/TetraScanColor24/AppletProfile.h"

#include "applets/common/camera/RgbCameraTables.h"
#include "applets/linescan/LineScanProfile.h"

namespace velq::TetraScanColor24 {

constexpr AppletProfile profile = lineScan::profileOf({
    .appletName = "TetraScanColor24",
    .designImageName = "TetraScanColor24.hap",
    .pixelDepth = 8,
    .cameraFormats = rgb::cameraFormats,
    .generatorByteFactors = rgb::generatorByteFactors,
    .outputFormats = rgb::colourOutputFormats,
});

}  // namespace velq::TetraScanColor24
