// The region of interest of a camera; each size or offset change republishes the partner's maximum.
#pragma once

#include <cstdint>

#include "applets/common/shapes/CameraContext.h"

namespace velq {

void setWidth(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setHeight(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setXOffset(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setYOffset(const CameraSet& set, std::uint32_t value, bool throwOnError);
void updateLimitsWidth(const CameraSet& set);
void updateLimitsHeight(const CameraSet& set);
void updateLimitsXOffset(const CameraSet& set);
void updateLimitsYOffset(const CameraSet& set);

}  // namespace velq
