// The camera getters that compute their answer (derived values, status composites, the
// lookup table); each is written once and takes the camera through its context.
#pragma once

#include "applets/common/shapes/CameraContext.h"

namespace velq {

void getGenLineWidth(const CameraGet& get, void* value);
void getGenActive(const CameraGet& get, void* value);
void getGenPassive(const CameraGet& get, void* value);
void getCamStatusExtended(const CameraGet& get, void* value);
void getCamStatus(const CameraGet& get, void* value);
void getDmaStatus(const CameraGet& get, void* value);
void getHapFile(const CameraGet& get, void* value);
void getLutValue(const CameraGet& get, void* value);
void getLutValueRange(const CameraGet& get, void* value);

// The lookup table's file names, which saving the parameter values also needs by name.
inline constexpr Getter getLutCustomFile = &getCachedText<&CameraParameterBlock::lutCustomFile, CameraGet>;
inline constexpr Getter getLutSaveFile = &getCachedText<&CameraParameterBlock::lutSaveFile, CameraGet>;

}  // namespace velq
