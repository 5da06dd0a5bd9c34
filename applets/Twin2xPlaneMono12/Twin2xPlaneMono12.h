// Twin2xPlaneMono12's binding list and output stage, beside what every applet declares
// ("Twin2xPlaneMono12Applet.h").
#pragma once

#include <cstdint>

#include "Twin2xPlaneMono12Applet.h"
#include "applets/common/design/DesignRegisterTable.h"
#include "applets/common/shapes/CameraContext.h"

namespace velq::Twin2xPlaneMono12 {

// 178 design parameters of its two camera paths and of the trigger unit; no board registers.
extern const DesignRegisterTable designRegisterTable;

// Its output stage: the 12-bit image leaves as 8 or 16 bits per pixel, the 16-bit form aligned to
// the left or the right.
void setFormat(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setBitAlignment(const CameraSet& set, std::uint32_t value, bool throwOnError);

}  // namespace velq::Twin2xPlaneMono12
