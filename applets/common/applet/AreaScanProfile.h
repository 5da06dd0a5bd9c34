// The profile values the four-camera area-scan applets share: four cameras, images from 8 pixels wide
// in steps of 4 and from 2 to 65535 lines, a trigger unit with two pulse-form generators per camera,
// applet version 3.0 and the area-scan event aliases. Each applet's profile starts from these and sets
// its own values: its names, largest width, bit depth, formats and parameter table, and the lookup
// table, processing and white balance where its design has them (0 here, for none).
#pragma once

#include <cstddef>

#include "applets/common/camera/AreaScanTables.h"
#include "applets/common/vocabulary/AppletProfile.h"

namespace velq::areaScan {

inline constexpr std::size_t cameraCount = 4;

inline constexpr AppletProfile familyProfile{
    .appletName = nullptr,
    .designImageName = nullptr,
    .cameraCount = cameraCount,
    .maxImageWidth = 0,
    .minImageWidth = 8,
    .imageWidthStep = 4,
    .maxImageHeight = 65535,
    .minImageHeight = 2,
    .lutEntries = 0,
    .lutInBits = 0,
    .lutOutBits = 0,
    .pixelDepth = 0,
    .processingGainMax = 0.0,
    .cameraFormats = {},
    .outputFormats = {},
    .outputFormat = 0,
    .generatorByteFactors = {},
    .triggerOutputSources = triggerOutputSources,
    .pulseFormGeneratorCount = 2,
    .whiteBalanceGainMax = 0.0,
    .appletVersion = 3,
    .appletRevision = 0,
    .parameterTable = {},
    .eventAliases = eventAliases,
};

}  // namespace velq::areaScan
