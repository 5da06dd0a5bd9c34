// Twin2xPlaneMosaic8's profile: two Bayer area-scan cameras on two aggregated GigE Vision ports
// each, demosaiced to 24-bit RGB with white balance and a lookup table per colour, and a trigger
// unit with four outputs and four pulse-form generators per camera, on the older entry points.
#include "applets/Twin2xPlaneMosaic8/AppletProfile.h"

#include <array>

#include "applets/Twin2xPlaneMosaic8/BayerPattern.h"
#include "applets/Twin2xPlaneMosaic8/ColourLookupTables.h"
#include "applets/Twin2xPlaneMosaic8/Dimensions.h"
#include "applets/Twin2xPlaneMosaic8/ParameterTable.h"
#include "applets/common/camera/LinkAggregationTables.h"
#include "applets/common/registry/LinkAggregationEvents.h"

namespace velq::Twin2xPlaneMosaic8 {
namespace {

constexpr std::array<EnumEntry, 1> outputFormats{{
    {"Color 24bit", 2, "FG_COL24"},
}};

}  // namespace

// No camera simulator: the ports' images come from the cameras. Offsets go up to the buffer size
// less the partner size; the white-balance gains reach 4.
constexpr AppletProfile profile{
    .appletName = "Twin2xPlaneMosaic8",
    .designImageName = "Twin2xPlaneMosaic8.hap",
    .cameraCount = cameraCount,
    .maxImageWidth = 4096,
    .minImageWidth = 16,
    .imageWidthStep = 8,
    .maxImageHeight = 4096,
    .minImageHeight = 2,
    .lutEntries = 256,
    .lutInBits = 8,
    .lutOutBits = 8,
    .pixelDepth = 8,
    .processingGainMax = 256.0,
    .cameraFormats = linkAggregation::cameraFormats,
    .outputFormats = outputFormats,
    .outputFormat = 2,
    .generatorByteFactors = {},
    .triggerOutputSources = linkAggregation::triggerOutputSources,
    .pulseFormGeneratorCount = 4,
    .whiteBalanceGainMax = 4.0,
    .appletVersion = 2,
    .appletRevision = 4,
    .parameterTable = parameterTable,
    .eventAliases = linkAggregation::eventAliases,
    .entryGeneration = EntryGeneration::Older,
    .triggerOutputCount = 4,
    .largestTriggerInputDownscale = 4294967295,
    .offsetsKeepMinimumSize = false,
    .lutChannels = colourLutChannels,
    .offsetFollower = followOffsets,
};

}  // namespace velq::Twin2xPlaneMosaic8
