// TetraPlaneColor24's profile: four RGB area-scan cameras, 24-bit colour output, a median filter per
// colour and no lookup table, a camera simulator and a trigger unit with two pulse-form generators
// per camera.
#include "applets/TetraPlaneColor24/AppletProfile.h"

#include "applets/common/applet/AreaScanProfile.h"
#include "applets/common/applet/MedianFilterTables.h"
#include "applets/common/camera/RgbCameraTables.h"

namespace velq::TetraPlaneColor24 {

// The lookup-table, processing and white-balance fields stay 0: the design has none of them. Its
// images are at most half as wide as the grayscale designs'.
constexpr AppletProfile profile = [] {
  AppletProfile own = areaScan::familyProfile;
  own.appletName = "TetraPlaneColor24";
  own.designImageName = "TetraPlaneColor24.hap";
  own.maxImageWidth = 4096;
  own.pixelDepth = 8;
  own.cameraFormats = rgb::cameraFormats;
  own.outputFormats = rgb::colourOutputFormats;
  own.outputFormat = 2;
  own.generatorByteFactors = rgb::generatorByteFactors;
  own.parameterTable = areaScan::medianFilter::parameterTable;
  return own;
}();

}  // namespace velq::TetraPlaneColor24
