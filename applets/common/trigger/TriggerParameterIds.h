// The parameter ids of a trigger unit's pulse-form generators and outputs, by generator and output.
#pragma once

#include <array>
#include <cstdint>

#include "applets/common/vocabulary/ParameterIds.h"

namespace velq {

// Two tables turn a generator or output number into parameter ids, so code that works on one
// generator or output can take its number instead of naming the constants.
struct PulseFormGeneratorParameters {
  std::int32_t downscale;
  std::int32_t phase;
  std::int32_t delay;
  std::int32_t width;
};

// The index is the generator's number: entry 2 has FG_TRIGGER_PULSEFORMGEN2_DELAY as its delay.
// All four entries stand whatever the profile's pulseFormGeneratorCount, so a loop has to take its
// bound from the profile.
inline constexpr std::array<PulseFormGeneratorParameters, 4> pulseFormGeneratorParameters{{
    {FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE, FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE, FG_TRIGGER_PULSEFORMGEN0_DELAY,
     FG_TRIGGER_PULSEFORMGEN0_WIDTH},
    {FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE, FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE, FG_TRIGGER_PULSEFORMGEN1_DELAY,
     FG_TRIGGER_PULSEFORMGEN1_WIDTH},
    {FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE, FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE, FG_TRIGGER_PULSEFORMGEN2_DELAY,
     FG_TRIGGER_PULSEFORMGEN2_WIDTH},
    {FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE, FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE, FG_TRIGGER_PULSEFORMGEN3_DELAY,
     FG_TRIGGER_PULSEFORMGEN3_WIDTH},
}};

// Entry n is output n; the camera trigger has no entry here.
inline constexpr std::array<std::int32_t, 4> triggerOutputSelectParameters{
    FG_TRIGGEROUT_SELECT0, FG_TRIGGEROUT_SELECT1, FG_TRIGGEROUT_SELECT2, FG_TRIGGEROUT_SELECT3};

}  // namespace velq
