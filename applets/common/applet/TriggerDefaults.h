// The default set of a trigger unit, in order, in pieces that each family joins: the modes, rate,
// input side and first two pulse-form generators; generators 2 and 3; the camera trigger and the
// first two outputs; outputs 2 and 3; the statistics source and the output event.
#pragma once

#include <array>

#include "applets/common/applet/DefaultSet.h"

namespace velq::triggerDefaults {

// Order matters: the rate precedes the generators, whose delays and widths, divided by their
// downscale, must stay below the trigger period (8 frames per second give 125 ms), and each
// generator's downscale precedes its phase, delay and width.
inline constexpr std::array<Default, 22> modeInputAndGenerators = [] {
  using namespace defaults;
  // The lambda runs at compile time and keeps the using-directive inside its body, so the header
  // does not spread those names.
  return std::array<Default, 22>{{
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
  }};
}();

// A separate piece, so a set for two generators can be joined without it; both repeat generator
// 1's values.
inline constexpr std::array<Default, 8> generatorsTwoAndThree = [] {
  using namespace defaults;
  return std::array<Default, 8>{{
      integer(setTriggerPulseFormGen2Downscale, 1),
      integer(setTriggerPulseFormGen2DownscalePhase, 0),
      real(setTriggerPulseFormGen2Delay, 0.0),
      real(setTriggerPulseFormGen2Width, 4.0),
      integer(setTriggerPulseFormGen3Downscale, 1),
      integer(setTriggerPulseFormGen3DownscalePhase, 0),
      real(setTriggerPulseFormGen3Delay, 0.0),
      real(setTriggerPulseFormGen3Width, 4.0),
  }};
}();

// In the area-scan applets' source table, 6 and 7 are pulse-form generators 0 and 1, inverted.
inline constexpr std::array<Default, 3> cameraTriggerAndOutputs = [] {
  using namespace defaults;
  return std::array<Default, 3>{{
      integer(setCameraActionCommandSource, 0),
      integer(setTriggerOutSelect0, 6),
      integer(setTriggerOutSelect1, 7),
  }};
}();

// In that table 5 is the inverted constant level (select 3, invert 1), so it follows no generator.
inline constexpr std::array<Default, 2> outputsTwoAndThree = [] {
  using namespace defaults;
  return std::array<Default, 2>{{
      integer(setTriggerOutSelect2, 5),
      integer(setTriggerOutSelect3, 5),
  }};
}();

inline constexpr std::array<Default, 2> statisticsAndOutputEvent = [] {
  using namespace defaults;
  return std::array<Default, 2>{{
      integer(setTriggerOutStatsSource, 0),
      integer(setTriggerOutputEventSelect, 0),
  }};
}();

}  // namespace velq::triggerDefaults
