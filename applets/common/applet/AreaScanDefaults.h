// The default set that the four-camera area-scan applets share, in the order in which each setter's
// bounds already hold: the image format, region of interest and camera simulator first, the
// trigger unit and the trigger outputs last, and each applet's own rows between them.
#pragma once

#include <array>

#include "applets/common/camera/CameraSimulator.h"
#include "applets/common/camera/ImageFormat.h"
#include "applets/common/camera/RegionOfInterest.h"
#include "applets/common/shapes/DefaultSet.h"
#include "applets/common/trigger/TriggerDefaults.h"
#include "applets/common/vocabulary/JoinedTables.h"

namespace velq::areaScan {

inline constexpr std::array<Default, 16> leadingDefaults = [] {
  using namespace defaults;
  return std::array<Default, 16>{{
      integer(setTimeout, 1000000),
      integer(setGbeCamType, 0),
      integer(setWidth, 1024),
      integer(setHeight, 1024),
      integer(setXOffset, 0),
      integer(setYOffset, 0),
      fromProfile(setFormat, &AppletProfile::outputFormat),
      integer(setBitAlignment, 1),
      integer(setGenEnable, 0),
      integer(setGenStart, 1),
      integer(setGenWidth, 1024),
      integer(setGenHeight, 1024),
      integer(setGenLineGap, 4),
      real(setGenFreq, 40.0),
      integer(setGenAccuracy, 25),
      integer(setGenRoll, 0),
  }};
}();

inline constexpr auto trailingDefaults =
    joined(triggerDefaults::modeInputAndGenerators, triggerDefaults::cameraTriggerAndOutputs,
           triggerDefaults::statisticsAndOutputEvent);
static_assert(trailingDefaults.size() == 27);

template <std::size_t ownCount>
constexpr auto defaultsWith(const std::array<Default, ownCount>& own) {
  return joined(leadingDefaults, own, trailingDefaults);
}

}  // namespace velq::areaScan
