// The default set that the two-camera link-aggregation applets share, in order: the camera with its
// two ports, the region of interest, the image format and the processor's lookup table first, the
// trigger unit with four outputs and four pulse-form generators last, and each applet's own rows
// between them.
#pragma once

#include <array>

#include "applets/common/camera/ImageFormat.h"
#include "applets/common/camera/ImageProcessing.h"
#include "applets/common/camera/LinkAggregation.h"
#include "applets/common/camera/RegionOfInterest.h"
#include "applets/common/shapes/DefaultSet.h"
#include "applets/common/trigger/TriggerDefaults.h"
#include "applets/common/vocabulary/JoinedTables.h"

namespace velq::linkAggregation {

inline constexpr std::array<Default, 9> cameraDefaults = [] {
  using namespace defaults;
  return std::array<Default, 9>{{
      integer(setTimeout, 1000000),
      integer(setGbeCamType, 0),
      integer(setMtuSize, 7204),
      integer(setSwapChannels, 1),
      integer(setCameraWidth, 1024),
      integer(setWidth, 1024),
      integer(setHeight, 1024),
      integer(setXOffset, 0),
      integer(setYOffset, 0),
  }};
}();

// The output format as the designs keep it that write none of it.
inline constexpr std::array<Default, 2> imageFormatDefaults = [] {
  using namespace defaults;
  return std::array<Default, 2>{{
      fromProfile(setFormat, &AppletProfile::outputFormat),
      integer(setBitAlignment, 1),
  }};
}();

inline constexpr std::array<Default, 1> lookupTableDefaults{defaults::integer(setLutType, 3)};

inline constexpr auto trailingDefaults =
    joined(triggerDefaults::modeInputAndGenerators, triggerDefaults::generatorsTwoAndThree,
           triggerDefaults::cameraTriggerAndOutputs, triggerDefaults::outputsTwoAndThree,
           triggerDefaults::statisticsAndOutputEvent);
static_assert(trailingDefaults.size() == 37);

// The applet's output-format rows follow the region of interest, its own rows the lookup table's.
template <std::size_t formatCount, std::size_t ownCount>
constexpr auto defaultsWith(const std::array<Default, formatCount>& imageFormat,
                            const std::array<Default, ownCount>& own) {
  return joined(cameraDefaults, imageFormat, lookupTableDefaults, own, trailingDefaults);
}

}  // namespace velq::linkAggregation
