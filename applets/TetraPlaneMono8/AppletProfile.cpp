// TetraPlaneMono8's profile: four grayscale area-scan cameras, 8-bit output, a 256-entry lookup table,
// a camera simulator and a trigger unit with two pulse-form generators per camera.
#include "applets/TetraPlaneMono8/AppletProfile.h"

#include <array>

#include "applets/TetraPlaneMono8/Dimensions.h"
#include "applets/TetraPlaneMono8/ParameterTable.h"
#include "applets/common/applet/AreaScanProfile.h"

namespace velq::TetraPlaneMono8 {
namespace {

constexpr std::array<EnumEntry, 1> outputFormats{{
    {"Gray 8bit", 3, "FG_GRAY"},
}};

}  // namespace

constexpr AppletProfile profile = [] {
  AppletProfile own = areaScan::familyProfile;
  own.appletName = "TetraPlaneMono8";
  own.designImageName = "TetraPlaneMono8.hap";
  own.maxImageWidth = 8192;
  own.lutEntries = lutEntryCount;
  own.lutInBits = 8;
  own.lutOutBits = 8;
  own.pixelDepth = 8;
  own.processingGainMax = 256.0;
  own.cameraFormats = areaScan::monoCameraFormats;
  own.outputFormats = outputFormats;
  own.outputFormat = 3;
  own.generatorByteFactors = areaScan::monoByteFactors;
  own.parameterTable = parameterTable;
  return own;
}();

}  // namespace velq::TetraPlaneMono8
