// The trigger outputs of a camera port: the camera trigger and the profile's outputs (two or four);
// a source set while the trigger is stopped asynchronously is only cached.
#pragma once

#include <cstdint>

#include "applets/common/shapes/CameraContext.h"

namespace velq {

void setCameraActionCommandSource(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerOutSelect0(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerOutSelect1(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerOutSelect2(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerOutSelect3(const CameraSet& set, std::uint32_t value, bool throwOnError);
// Grounds the profile's outputs (reapply clear) or applies the cached sources again; failures are
// thrown.
void resetTriggerOutputs(const CameraSet& set, bool reapply);
// The camera trigger on its cached source and every output grounded with its cached source's
// invert, whatever the trigger state; failures are thrown.
void groundOnCachedSources(const CameraSet& set);

}  // namespace velq
