// The trigger generator and the pulse-form generators of a camera port (the profile's first two or
// four), in 16 ns ticks; each delay and width divided by its generator's downscale stays below the
// trigger period.
#pragma once

#include <cstddef>
#include <cstdint>

#include "applets/common/shapes/CameraContext.h"

namespace velq {

void setTriggerFramesPerSecond(const CameraSet& set, double rate, bool throwOnError);
// The stored rate against every generator's delay and width as the design holds them; -2079 is
// thrown where one does not fit.
void checkStoredRateFits(const CameraSet& set);
// The stored rate's period written to the trigger generator as it stands, and the rate stored as
// its settled value; a failed write is thrown.
void writeStoredRatePeriod(const CameraSet& set);
// The rate as a configuration file keeps it, a value that loading the file takes back.
void getSavedTriggerFramesPerSecond(const CameraGet& get, void* value);
// The operations of pulse-form generator `generator`, 0 to 3; the downscale and the phase republish
// each other's limit.
template <std::size_t generator>
struct PulseFormGenerator {
  static void setDelay(const CameraSet& set, double value, bool throwOnError);
  static void setWidth(const CameraSet& set, double value, bool throwOnError);
  static void setDownscale(const CameraSet& set, std::uint32_t value, bool throwOnError);
  static void setPhase(const CameraSet& set, std::uint32_t value, bool throwOnError);
  static void updateDownscaleLimit(const CameraSet& set);
  static void updatePhaseLimit(const CameraSet& set);
};
inline constexpr auto setTriggerPulseFormGen0Delay = &PulseFormGenerator<0>::setDelay;
inline constexpr auto setTriggerPulseFormGen0Width = &PulseFormGenerator<0>::setWidth;
inline constexpr auto setTriggerPulseFormGen0Downscale = &PulseFormGenerator<0>::setDownscale;
inline constexpr auto setTriggerPulseFormGen0DownscalePhase = &PulseFormGenerator<0>::setPhase;
inline constexpr auto updateLimitsTriggerPulseFormGen0Downscale = &PulseFormGenerator<0>::updateDownscaleLimit;
inline constexpr auto updateLimitsTriggerPulseFormGen0DownscalePhase = &PulseFormGenerator<0>::updatePhaseLimit;
inline constexpr auto setTriggerPulseFormGen1Delay = &PulseFormGenerator<1>::setDelay;
inline constexpr auto setTriggerPulseFormGen1Width = &PulseFormGenerator<1>::setWidth;
inline constexpr auto setTriggerPulseFormGen1Downscale = &PulseFormGenerator<1>::setDownscale;
inline constexpr auto setTriggerPulseFormGen1DownscalePhase = &PulseFormGenerator<1>::setPhase;
inline constexpr auto updateLimitsTriggerPulseFormGen1Downscale = &PulseFormGenerator<1>::updateDownscaleLimit;
inline constexpr auto updateLimitsTriggerPulseFormGen1DownscalePhase = &PulseFormGenerator<1>::updatePhaseLimit;
inline constexpr auto setTriggerPulseFormGen2Delay = &PulseFormGenerator<2>::setDelay;
inline constexpr auto setTriggerPulseFormGen2Width = &PulseFormGenerator<2>::setWidth;
inline constexpr auto setTriggerPulseFormGen2Downscale = &PulseFormGenerator<2>::setDownscale;
inline constexpr auto setTriggerPulseFormGen2DownscalePhase = &PulseFormGenerator<2>::setPhase;
inline constexpr auto updateLimitsTriggerPulseFormGen2Downscale = &PulseFormGenerator<2>::updateDownscaleLimit;
inline constexpr auto updateLimitsTriggerPulseFormGen2DownscalePhase = &PulseFormGenerator<2>::updatePhaseLimit;
inline constexpr auto setTriggerPulseFormGen3Delay = &PulseFormGenerator<3>::setDelay;
inline constexpr auto setTriggerPulseFormGen3Width = &PulseFormGenerator<3>::setWidth;
inline constexpr auto setTriggerPulseFormGen3Downscale = &PulseFormGenerator<3>::setDownscale;
inline constexpr auto setTriggerPulseFormGen3DownscalePhase = &PulseFormGenerator<3>::setPhase;
inline constexpr auto updateLimitsTriggerPulseFormGen3Downscale = &PulseFormGenerator<3>::updateDownscaleLimit;
inline constexpr auto updateLimitsTriggerPulseFormGen3DownscalePhase = &PulseFormGenerator<3>::updatePhaseLimit;

}  // namespace velq
