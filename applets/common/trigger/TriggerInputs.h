// The trigger input, queue, statistics and digital-output parameters of a camera port.
#pragma once

#include <cstdint>

#include "applets/common/shapes/CameraContext.h"

namespace velq {

// The value is rounded to the nearest 48 ns unit, so 0.1 microseconds is written as 2; all cameras
// share the register, so the last set wins.
void setTriggerInDebounce(const CameraSet& set, double value, bool throwOnError);
void setTriggerInSrc(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerInPolarity(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerInBypassSrc(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerInDownscale(const CameraSet& set, std::uint32_t value, bool throwOnError);
// The highest phase follows the cached downscale, so a larger downscale must be set first; phase 0
// is written as 1.
void setTriggerInDownscalePhase(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerInStatsPulseCountClear(const CameraSet& set, std::uint32_t value, bool throwOnError);
// Reads the register and writes the opposite, 0 becoming 1 and anything else 0.
void setTriggerInStatsMinMaxFrequencyClear(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerMultiplyPulses(const CameraSet& set, std::uint32_t value, bool throwOnError);
// Turning the queue on sets the settled rate again before enabling it, because turning it off left
// the generator at a 10-tick period.
void setTriggerQueueMode(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerQueueFillLevelEventOnThreshold(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerQueueFillLevelEventOffThreshold(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerExceededPeriodLimitsClear(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerOutStatsSource(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerOutStatsPulseCountClear(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setMissingCameraFrameResponseClear(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerOutputEventSelect(const CameraSet& set, std::uint32_t value, bool throwOnError);
// Both outputs are written on each set: value 2 inverts trigger camera 3's and leaves trigger
// camera 1's uninverted.
void setDigIoOutput(const CameraSet& set, std::uint32_t value, bool throwOnError);
void updateLimitsTriggerInDownscale(const CameraSet& set);
void updateLimitsTriggerInDownscalePhase(const CameraSet& set);

}  // namespace velq
