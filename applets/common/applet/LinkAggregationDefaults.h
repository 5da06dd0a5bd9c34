// The default set that the two-camera link-aggregation applets share, in order: the camera with its
// two ports, the region of interest, the image format and the processor's lookup table first, the
// trigger unit with four outputs and four pulse-form generators last, and each applet's own rows
// between them.
#pragma once

#include <array>

#include "applets/common/applet/DefaultSet.h"
#include "applets/common/applet/TriggerDefaults.h"
#include "applets/common/camera/LinkAggregation.h"
#include "applets/common/registry/JoinedTables.h"

namespace velq::linkAggregation {

inline constexpr std::array<Default, 12> leadingDefaults = [] {
  using namespace defaults;
  return std::array<Default, 12>{{
      integer(setTimeout, 1000000),
      integer(setGbeCamType, 0),
      integer(setMtuSize, 7204),
      integer(setSwapChannels, 1),
      integer(setCameraWidth, 1024),
      integer(setWidth, 1024),
      integer(setHeight, 1024),
      integer(setXOffset, 0),
      integer(setYOffset, 0),
      fromProfile(setFormat, &AppletProfile::outputFormat),
      integer(setBitAlignment, 1),
      integer(setLutType, 3),
  }};
}();

inline constexpr auto trailingDefaults =
    joined(triggerDefaults::modeInputAndGenerators, triggerDefaults::generatorsTwoAndThree,
           triggerDefaults::cameraTriggerAndOutputs, triggerDefaults::outputsTwoAndThree,
           triggerDefaults::statisticsAndOutputEvent);
static_assert(trailingDefaults.size() == 37);

template <std::size_t ownCount>
constexpr auto defaultsWith(const std::array<Default, ownCount>& own) {
  return joined(leadingDefaults, own, trailingDefaults);
}

}  // namespace velq::linkAggregation
