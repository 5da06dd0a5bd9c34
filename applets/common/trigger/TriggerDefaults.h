// The default set of a trigger unit, in order, in pieces that each family joins: the modes, rate,
// input side and first two pulse-form generators; generators 2 and 3; the camera trigger and the
// first two outputs; outputs 2 and 3; the statistics source and the output event.
#pragma once

#include <array>

#include "applets/common/shapes/DefaultSet.h"
#include "applets/common/trigger/TriggerGenerators.h"
#include "applets/common/trigger/TriggerInputs.h"
#include "applets/common/trigger/TriggerModeController.h"
#include "applets/common/trigger/TriggerOutputs.h"
#include "applets/common/vocabulary/JoinedTables.h"

namespace velq::triggerDefaults {

// A pulse-form generator starts undivided, at phase 0, without delay and with the given width.
constexpr std::array<Default, 4> pulseFormGenerator(Default::IntegerSetter downscale, Default::IntegerSetter phase,
                                                    Default::DoubleSetter delay, Default::DoubleSetter width,
                                                    double widthValue) {
  using namespace defaults;
  // Phase 0 is the only phase that downscale 1 admits, since the setters keep the phase below the
  // downscale. With downscale 1 the delay and width are compared with the trigger period at full
  // length.
  return {{integer(downscale, 1), integer(phase, 0), real(delay, 0.0), real(width, widthValue)}};
}

// The rate stands ahead of the generators because their setters judge delays and widths against
// the stored rate's period: 8.0 Hz gives 125000 microseconds. The two queue thresholds start at
// opposite ends of their described range, 2 to 2047.
inline constexpr std::array<Default, 14> modeAndInput = [] {
  using namespace defaults;
  // The lambda keeps the short names of defaults out of this namespace. A further entry raises the
  // 14 here and in the type above, and the 22 of the joined set.
  return std::array<Default, 14>{{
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
  }};
}();

// 14 + 4 + 4 entries. Generator 0 starts at 4000.0 microseconds, 250000 ticks, so a rate of 250 Hz
// or more is refused until that width is shortened or divided; generator 1 starts at 250 ticks.
inline constexpr std::array<Default, 22> modeInputAndGenerators =
    joined(modeAndInput,
           pulseFormGenerator(setTriggerPulseFormGen0Downscale, setTriggerPulseFormGen0DownscalePhase,
                              setTriggerPulseFormGen0Delay, setTriggerPulseFormGen0Width, 4000.0),
           pulseFormGenerator(setTriggerPulseFormGen1Downscale, setTriggerPulseFormGen1DownscalePhase,
                              setTriggerPulseFormGen1Delay, setTriggerPulseFormGen1Width, 4.0));

// Kept apart so that a unit with two generators can leave it out. Both widths are 250 ticks, as
// for generator 1.
inline constexpr std::array<Default, 8> generatorsTwoAndThree =
    joined(pulseFormGenerator(setTriggerPulseFormGen2Downscale, setTriggerPulseFormGen2DownscalePhase,
                              setTriggerPulseFormGen2Delay, setTriggerPulseFormGen2Width, 4.0),
           pulseFormGenerator(setTriggerPulseFormGen3Downscale, setTriggerPulseFormGen3DownscalePhase,
                              setTriggerPulseFormGen3Delay, setTriggerPulseFormGen3Width, 4.0));

// The description offers the same profile table, TriggerOutputSources, for all three values.
inline constexpr std::array<Default, 3> cameraTriggerAndOutputs = [] {
  using namespace defaults;
  return std::array<Default, 3>{{
      integer(setCameraActionCommandSource, 0),
      integer(setTriggerOutSelect0, 6),
      integer(setTriggerOutSelect1, 7),
  }};
}();

// Both outputs start on the same source, unlike outputs 0 and 1.
inline constexpr std::array<Default, 2> outputsTwoAndThree = [] {
  using namespace defaults;
  return std::array<Default, 2>{{
      integer(setTriggerOutSelect2, 5),
      integer(setTriggerOutSelect3, 5),
  }};
}();

// Both values select from the profile's PulseFormGenerators table.
inline constexpr std::array<Default, 2> statisticsAndOutputEvent = [] {
  using namespace defaults;
  return std::array<Default, 2>{{
      integer(setTriggerOutStatsSource, 0),
      integer(setTriggerOutputEventSelect, 0),
  }};
}();

}  // namespace velq::triggerDefaults
