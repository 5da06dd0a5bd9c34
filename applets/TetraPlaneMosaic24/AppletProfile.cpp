// TetraPlaneMosaic24's profile: four Bayer area-scan cameras demosaiced to 24-bit RGB with white
// balance, no lookup table, a camera simulator and a trigger unit with two pulse-form generators per
// camera.
#include "applets/TetraPlaneMosaic24/AppletProfile.h"

#include <array>

#include "applets/TetraPlaneMosaic24/ParameterTable.h"
#include "applets/common/applet/AreaScanProfile.h"

namespace velq::TetraPlaneMosaic24 {
namespace {

// The camera delivers the Bayer pattern; the design outputs the demosaiced RGB image.
constexpr std::array<EnumEntry, 1> outputFormats{{
    {"Color 24bit", 2, "FG_COL24"},
}};

}  // namespace

// The lookup-table and processing fields stay 0: the design has no lookup table. The white-balance
// gains reach 4095/1024, just below 4.
constexpr AppletProfile profile = [] {
  AppletProfile own = areaScan::familyProfile;
  own.appletName = "TetraPlaneMosaic24";
  own.designImageName = "TetraPlaneMosaic24.hap";
  own.maxImageWidth = 8192;
  own.pixelDepth = 8;
  own.cameraFormats = areaScan::monoCameraFormats;
  own.outputFormats = outputFormats;
  own.outputFormat = 2;
  own.generatorByteFactors = areaScan::monoByteFactors;
  own.whiteBalanceGainMax = 4095.0 / 1024.0;
  own.parameterTable = parameterTable;
  return own;
}();

}  // namespace velq::TetraPlaneMosaic24
