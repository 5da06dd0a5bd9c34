// Twin2xPlaneMono12's profile: two 12-bit grayscale area-scan cameras on two aggregated GigE Vision
// ports each, with a 4096-entry lookup table, two frame buffers per camera and an 8- or 16-bit
// output, and a trigger unit with four outputs and four pulse-form generators per camera, on the
// older entry points.
#include "applets/Twin2xPlaneMono12/AppletProfile.h"

#include <array>

#include "applets/Twin2xPlaneMono12/Dimensions.h"
#include "applets/Twin2xPlaneMono12/OutputFormat.h"
#include "applets/Twin2xPlaneMono12/ParameterTable.h"
#include "applets/common/applet/LinkAggregationProfile.h"

namespace velq::Twin2xPlaneMono12 {
namespace {

constexpr std::array<FrameBuffer, 2> frameBuffers{{
    singleFrameBuffer[0],
    {DesignRegisterRole::SecondBufferXLength, DesignRegisterRole::SecondBufferYLength,
     DesignRegisterRole::SecondBufferXOffset, DesignRegisterRole::SecondBufferYOffset,
     DesignRegisterRole::SecondBufferFillLevel},
}};

}  // namespace

// The gray table takes 12 bits in and out; the output is 8 bits unless set to 16.
constexpr AppletProfile profile = [] {
  AppletProfile own = linkAggregation::familyProfile;
  own.appletName = "Twin2xPlaneMono12";
  own.designImageName = "Twin2xPlaneMono12.hap";
  own.cameraCount = cameraCount;
  own.imageWidthStep = 16;
  own.lutEntries = 4096;
  own.lutInBits = 12;
  own.lutOutBits = 12;
  own.pixelDepth = 12;
  own.processingGainMax = 4096.0;
  own.outputFormats = outputFormats;
  own.outputFormat = 3;
  own.parameterTable = parameterTable;
  own.frameBuffers = frameBuffers;
  return own;
}();

}  // namespace velq::Twin2xPlaneMono12
