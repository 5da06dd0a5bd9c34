// The trigger getters of a camera port that compute their answer (the rate as the generator holds
// it, the monitoring flags, the queue and the software trigger's state) or read a register that
// saving the parameter values also needs by name.
#pragma once

#include <cstddef>
#include <cstdint>

#include "applets/common/design/TriggerUnitRegisters.h"
#include "applets/common/shapes/CameraContext.h"

namespace velq {

void getTriggerFramesPerSecond(const CameraGet& get, void* value);
void getTriggerExceededPeriodLimits(const CameraGet& get, void* value);
void getMissingCameraFrameResponse(const CameraGet& get, void* value);
void getTriggerQueueFillLevel(const CameraGet& get, void* value);
void getSoftwareTriggerQueueFillLevel(const CameraGet& get, void* value);
void getSoftwareTriggerIsBusy(const CameraGet& get, void* value);

// A pulse-form generator's delay and width as the design holds them, 0 to 3.
template <std::size_t generator>
inline constexpr Getter pulseFormGeneratorDelay = &getConvertedRegister<triggerUnit::generatorRoles[generator].delay,
                                                                        std::uint64_t, ticksToMicroseconds, CameraGet>;
template <std::size_t generator>
inline constexpr Getter pulseFormGeneratorWidth = &getConvertedRegister<triggerUnit::generatorRoles[generator].width,
                                                                        std::uint64_t, ticksToMicroseconds, CameraGet>;
inline constexpr Getter getTriggerPulseFormGen0Delay = pulseFormGeneratorDelay<0>;
inline constexpr Getter getTriggerPulseFormGen0Width = pulseFormGeneratorWidth<0>;
inline constexpr Getter getTriggerPulseFormGen1Delay = pulseFormGeneratorDelay<1>;
inline constexpr Getter getTriggerPulseFormGen1Width = pulseFormGeneratorWidth<1>;
inline constexpr Getter getTriggerPulseFormGen2Delay = pulseFormGeneratorDelay<2>;
inline constexpr Getter getTriggerPulseFormGen2Width = pulseFormGeneratorWidth<2>;
inline constexpr Getter getTriggerPulseFormGen3Delay = pulseFormGeneratorDelay<3>;
inline constexpr Getter getTriggerPulseFormGen3Width = pulseFormGeneratorWidth<3>;
inline constexpr Getter getTriggerInDebounce =
    &getConvertedRegister<DesignRegisterRole::TriggerInputDebounce, std::uint32_t, debounceToMicroseconds, CameraGet>;

}  // namespace velq
