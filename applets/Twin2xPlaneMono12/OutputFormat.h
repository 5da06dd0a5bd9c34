// Twin2xPlaneMono12's output stage: the 12-bit image leaves as 8 or 16 bits per pixel, the 16-bit
// form aligned to the left or the right.
#pragma once

#include <array>
#include <cstdint>

#include "applets/common/shapes/CameraContext.h"
#include "applets/common/vocabulary/AppletProfile.h"

namespace velq::Twin2xPlaneMono12 {

inline constexpr std::array<EnumEntry, 2> outputFormats{{
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 16bit", 1, "FG_GRAY16"},
}};

void setFormat(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setBitAlignment(const CameraSet& set, std::uint32_t value, bool throwOnError);

}  // namespace velq::Twin2xPlaneMono12
