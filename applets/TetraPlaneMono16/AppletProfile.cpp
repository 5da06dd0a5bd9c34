// TetraPlaneMono16's profile: four grayscale area-scan cameras, 16-bit output, a median filter and no
// lookup table, a camera simulator and a trigger unit with two pulse-form generators per camera.
#include "applets/TetraPlaneMono16/AppletProfile.h"

#include <array>

#include "applets/common/applet/AreaScanProfile.h"
#include "applets/common/applet/MedianFilterTables.h"

namespace velq::TetraPlaneMono16 {
namespace {

// Every camera format leaves the design as 16-bit gray.
constexpr std::array<EnumEntry, 1> outputFormats{{
    {"Gray 16bit", 1, "FG_GRAY16"},
}};

}  // namespace

// The lookup-table, processing and white-balance fields stay 0: the design has none of them.
constexpr AppletProfile profile = [] {
  AppletProfile own = areaScan::familyProfile;
  own.appletName = "TetraPlaneMono16";
  own.designImageName = "TetraPlaneMono16.hap";
  own.maxImageWidth = 8192;
  own.pixelDepth = 16;
  own.cameraFormats = areaScan::monoCameraFormats;
  own.outputFormats = outputFormats;
  own.outputFormat = 1;
  own.generatorByteFactors = areaScan::monoByteFactors;
  own.parameterTable = areaScan::medianFilter::parameterTable;
  return own;
}();

}  // namespace velq::TetraPlaneMono16
