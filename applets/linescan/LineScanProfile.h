// The profile of a line-scan applet: four line-scan cameras with a camera simulator and no trigger
// unit, lookup table or processing, a line of up to 16384 pixels and frames of up to 65535 lines.
// The three applets differ only in their name, bit depth and formats.
#pragma once

#include <span>

#include "applets/common/vocabulary/AppletProfile.h"
#include "applets/linescan/LineScanParameters.h"
#include "applets/linescan/LineScanSetters.h"

namespace velq::lineScan {

struct Deliverable {
  const char* appletName;
  const char* designImageName;  // appletName followed by ".hap"
  std::uint32_t pixelDepth;
  std::span<const EnumEntry> cameraFormats;
  std::span<const GeneratorByteFactor> generatorByteFactors;
  std::span<const EnumEntry> outputFormats;  // the one format every port delivers
};

constexpr AppletProfile profileOf(const Deliverable& deliverable) {
  return AppletProfile{
      .appletName = deliverable.appletName,
      .designImageName = deliverable.designImageName,
      .cameraCount = 4,
      .maxImageWidth = 16384,
      .minImageWidth = 8,
      .imageWidthStep = 4,
      .maxImageHeight = 65535,
      .minImageHeight = 2,
      .lutEntries = 0,
      .lutInBits = 0,
      .lutOutBits = 0,
      .pixelDepth = deliverable.pixelDepth,
      .processingGainMax = 0.0,
      .cameraFormats = deliverable.cameraFormats,
      .outputFormats = deliverable.outputFormats,
      .outputFormat = static_cast<std::uint32_t>(deliverable.outputFormats.front().value),
      .generatorByteFactors = deliverable.generatorByteFactors,
      .triggerOutputSources = {},
      .pulseFormGeneratorCount = 0,
      .whiteBalanceGainMax = 0.0,
      .appletVersion = 3,
      .appletRevision = 0,
      .parameterTable = parameterTable,
      .eventAliases = {},
      .lutChannels = {},
      .frameHeightFollower = splitFrames,
      .digitalOutputs = 0,
  };
}

}  // namespace velq::lineScan
