// Twin2xPlaneMosaic8's profile: two Bayer area-scan cameras on two aggregated GigE Vision ports
// each, demosaiced to 24-bit RGB with white balance and a lookup table per colour, and a trigger
// unit with four outputs and four pulse-form generators per camera, on the older entry points.
#include "applets/Twin2xPlaneMosaic8/AppletProfile.h"

#include <array>

#include "applets/Twin2xPlaneMosaic8/BayerPattern.h"
#include "applets/Twin2xPlaneMosaic8/ColourLookupTables.h"
#include "applets/Twin2xPlaneMosaic8/Dimensions.h"
#include "applets/Twin2xPlaneMosaic8/ParameterTable.h"
#include "applets/common/applet/LinkAggregationProfile.h"

namespace velq::Twin2xPlaneMosaic8 {
namespace {

constexpr std::array<EnumEntry, 1> outputFormats{{
    {"Color 24bit", 2, "FG_COL24"},
}};

}  // namespace

// The white-balance gains reach 4; the Bayer pattern follows the offsets.
constexpr AppletProfile profile = [] {
  AppletProfile own = linkAggregation::familyProfile;
  own.appletName = "Twin2xPlaneMosaic8";
  own.designImageName = "Twin2xPlaneMosaic8.hap";
  own.cameraCount = cameraCount;
  own.imageWidthStep = 8;
  own.lutEntries = 256;
  own.lutInBits = 8;
  own.lutOutBits = 8;
  own.pixelDepth = 8;
  own.processingGainMax = 256.0;
  own.outputFormats = outputFormats;
  own.outputFormat = 2;
  own.whiteBalanceGainMax = 4.0;
  own.parameterTable = parameterTable;
  own.lutChannels = colourLutChannels;
  own.offsetFollower = followOffsets;
  return own;
}();

}  // namespace velq::Twin2xPlaneMosaic8
