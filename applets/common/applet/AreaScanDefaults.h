// The default set that the four-camera area-scan applets share, in the order in which each setter's
// bounds already hold: the image format, region of interest and camera simulator first, the
// trigger unit and the trigger outputs last, and each applet's own rows between them.
#pragma once

#include <array>

#include "applets/common/applet/DefaultSet.h"
#include "applets/common/registry/JoinedTables.h"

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

inline constexpr std::array<Default, 27> trailingDefaults = [] {
  using namespace defaults;
  return std::array<Default, 27>{{
      integer(setAreaTriggerMode, 1),
      integer(setTriggerState, 2),
      real(setTriggerFramesPerSecond, 8.0),
      real(setTriggerInDebounce, 1.0),
      integer(setTriggerInSrc, 0),
      integer(setTriggerInPolarity, 0),
      integer(setTriggerInDownscale, 1),
      integer(setTriggerInDownscalePhase, 0),
      integer(setTriggerInBypassSrc, 0),
      integer(setTriggerInStatsPulseCountClear, 1),
      integer(setTriggerMultiplyPulses, 1),
      integer(setTriggerQueueMode, 0),
      integer(setTriggerQueueFillLevelEventOnThreshold, 2047),
      integer(setTriggerQueueFillLevelEventOffThreshold, 2),
      integer(setTriggerPulseFormGen0Downscale, 1),
      integer(setTriggerPulseFormGen0DownscalePhase, 0),
      real(setTriggerPulseFormGen0Delay, 0.0),
      real(setTriggerPulseFormGen0Width, 4000.0),
      integer(setTriggerPulseFormGen1Downscale, 1),
      integer(setTriggerPulseFormGen1DownscalePhase, 0),
      real(setTriggerPulseFormGen1Delay, 0.0),
      real(setTriggerPulseFormGen1Width, 4.0),
      integer(setCameraActionCommandSource, 0),
      integer(setTriggerOutSelect0, 6),
      integer(setTriggerOutSelect1, 7),
      integer(setTriggerOutStatsSource, 0),
      integer(setTriggerOutputEventSelect, 0),
  }};
}();

template <std::size_t ownCount>
constexpr auto defaultsWith(const std::array<Default, ownCount>& own) {
  return joined(leadingDefaults, own, trailingDefaults);
}

}  // namespace velq::areaScan
