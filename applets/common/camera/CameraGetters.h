// The camera getters that compute their answer (derived values, status composites, the
// lookup table); each is written once and takes the camera through its context.
#pragma once

#include "applets/common/camera/CameraParameterBlock.h"
#include "applets/common/camera/GetterShapes.h"

namespace velq {

using CameraGet = CameraGetContext<CameraParameterBlock>;
using Getter = void (*)(const CameraGet& get, void* value);

void getGenLineWidth(const CameraGet& get, void* value);
void getGenActive(const CameraGet& get, void* value);
void getGenPassive(const CameraGet& get, void* value);
void getTriggerFramesPerSecond(const CameraGet& get, void* value);
void getTriggerExceededPeriodLimits(const CameraGet& get, void* value);
void getMissingCameraFrameResponse(const CameraGet& get, void* value);
void getTriggerQueueFillLevel(const CameraGet& get, void* value);
void getSoftwareTriggerQueueFillLevel(const CameraGet& get, void* value);
void getSoftwareTriggerIsBusy(const CameraGet& get, void* value);
void getCamStatusExtended(const CameraGet& get, void* value);
void getCamStatus(const CameraGet& get, void* value);
void getDmaStatus(const CameraGet& get, void* value);
void getHapFile(const CameraGet& get, void* value);
void getLutValue(const CameraGet& get, void* value);
void getLutValueRange(const CameraGet& get, void* value);

// Register reads that saving the parameter values also needs by name.
inline constexpr Getter getTriggerPulseFormGen0Delay =
    &getConvertedRegister<DesignRegisterRole::PulseFormGenerator0Delay, std::uint64_t, ticksToMicroseconds, CameraGet>;
inline constexpr Getter getTriggerPulseFormGen0Width =
    &getConvertedRegister<DesignRegisterRole::PulseFormGenerator0Width, std::uint64_t, ticksToMicroseconds, CameraGet>;
inline constexpr Getter getTriggerPulseFormGen1Delay =
    &getConvertedRegister<DesignRegisterRole::PulseFormGenerator1Delay, std::uint64_t, ticksToMicroseconds, CameraGet>;
inline constexpr Getter getTriggerPulseFormGen1Width =
    &getConvertedRegister<DesignRegisterRole::PulseFormGenerator1Width, std::uint64_t, ticksToMicroseconds, CameraGet>;
inline constexpr Getter getTriggerInDebounce =
    &getConvertedRegister<DesignRegisterRole::TriggerInputDebounce, std::uint32_t, debounceToMicroseconds, CameraGet>;
inline constexpr Getter getLutCustomFile = &getCachedText<&CameraParameterBlock::lutCustomFile, CameraGet>;
inline constexpr Getter getLutSaveFile = &getCachedText<&CameraParameterBlock::lutSaveFile, CameraGet>;

}  // namespace velq
