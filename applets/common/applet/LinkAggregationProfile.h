// The profile values the two-camera link-aggregation applets share: two cameras on two aggregated
// GigE Vision ports each, a frame buffer of 4096 by 4096 pixels filled exactly by the region, no
// camera simulator and a trigger unit with four outputs and four pulse-form generators per camera,
// on the older entry points. Each applet's profile starts from these and sets its own values, its
// camera count among them.
#pragma once

#include "applets/common/camera/LinkAggregationTables.h"
#include "applets/common/registry/LinkAggregationEvents.h"
#include "applets/common/vocabulary/AppletProfile.h"

namespace velq::linkAggregation {

inline constexpr AppletProfile familyProfile{
    .appletName = nullptr,
    .designImageName = nullptr,
    .cameraCount = 0,
    .maxImageWidth = 4096,
    .minImageWidth = 16,
    .imageWidthStep = 0,
    .maxImageHeight = 4096,
    .minImageHeight = 2,
    .lutEntries = 0,
    .lutInBits = 0,
    .lutOutBits = 0,
    .pixelDepth = 0,
    .processingGainMax = 0.0,
    .cameraFormats = cameraFormats,
    .outputFormats = {},
    .outputFormat = 0,
    .generatorByteFactors = {},
    .triggerOutputSources = triggerOutputSources,
    .pulseFormGeneratorCount = 4,
    .whiteBalanceGainMax = 0.0,
    .appletVersion = 2,
    .appletRevision = 4,
    .parameterTable = {},
    .eventAliases = eventAliases,
    .entryGeneration = EntryGeneration::Older,
    .triggerOutputCount = 4,
    .largestTriggerInputDownscale = 4294967295,
    .synchronizedCamerasReportPeriodLimits = true,
    .offsetsKeepMinimumSize = false,
};

}  // namespace velq::linkAggregation
