// Twin2xPlaneMono12's profile: two 12-bit grayscale area-scan cameras on two aggregated GigE Vision
// ports each, with a 4096-entry lookup table, two frame buffers per camera and an 8- or 16-bit
// output, and a trigger unit with four outputs and four pulse-form generators per camera, on the
// older entry points.
#include "applets/Twin2xPlaneMono12/AppletProfile.h"

#include <array>

#include "applets/Twin2xPlaneMono12/Dimensions.h"
#include "applets/Twin2xPlaneMono12/OutputFormat.h"
#include "applets/Twin2xPlaneMono12/ParameterTable.h"
#include "applets/common/camera/LinkAggregationTables.h"
#include "applets/common/registry/LinkAggregationEvents.h"

namespace velq::Twin2xPlaneMono12 {
namespace {

constexpr std::array<FrameBuffer, 2> frameBuffers{{
    singleFrameBuffer[0],
    {DesignRegisterRole::SecondBufferXLength, DesignRegisterRole::SecondBufferYLength,
     DesignRegisterRole::SecondBufferXOffset, DesignRegisterRole::SecondBufferYOffset,
     DesignRegisterRole::SecondBufferFillLevel},
}};

}  // namespace

// No camera simulator and no white balance: the ports' images come from the cameras. Offsets go up
// to the buffer size less the partner size.
constexpr AppletProfile profile{
    .appletName = "Twin2xPlaneMono12",
    .designImageName = "Twin2xPlaneMono12.hap",
    .cameraCount = cameraCount,
    .maxImageWidth = 4096,
    .minImageWidth = 16,
    .imageWidthStep = 16,
    .maxImageHeight = 4096,
    .minImageHeight = 2,
    .lutEntries = 4096,
    .lutInBits = 12,
    .lutOutBits = 12,
    .pixelDepth = 12,
    .processingGainMax = 4096.0,
    .cameraFormats = linkAggregation::cameraFormats,
    .outputFormats = outputFormats,
    .outputFormat = 3,
    .generatorByteFactors = {},
    .triggerOutputSources = linkAggregation::triggerOutputSources,
    .pulseFormGeneratorCount = 4,
    .whiteBalanceGainMax = 0.0,
    .appletVersion = 2,
    .appletRevision = 4,
    .parameterTable = parameterTable,
    .eventAliases = linkAggregation::eventAliases,
    .entryGeneration = EntryGeneration::Older,
    .triggerOutputCount = 4,
    .largestTriggerInputDownscale = 4294967295,
    .offsetsKeepMinimumSize = false,
    .frameBuffers = frameBuffers,
};

}  // namespace velq::Twin2xPlaneMono12
