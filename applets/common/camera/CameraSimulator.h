// The image generator of a camera path; frequency and accuracy republish each other's minimum.
#pragma once

#include <cstdint>

#include "applets/common/shapes/CameraContext.h"

namespace velq {

// Declares the setters through which a camera's image generator is switched on and shaped, each
// taking the camera's context, the new value and a throwOnError flag, with the frequency alone
// passed as a double; two further functions take no value and update the limits.
void setGenEnable(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setGenStart(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setGenWidth(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setGenHeight(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setGenLineGap(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setGenFreq(const CameraSet& set, double value, bool throwOnError);
void setGenAccuracy(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setGenRoll(const CameraSet& set, std::uint32_t value, bool throwOnError);
void updateLimitsGenAccuracy(const CameraSet& set);
void updateLimitsGenFreq(const CameraSet& set);

}  // namespace velq
