// TetraPlaneColor24's own setter: the median filter of a camera, one box per colour channel, all
// switched by the one parameter.
#pragma once

#include <cstdint>

#include "applets/common/shapes/CameraContext.h"

namespace velq::TetraPlaneColor24 {

// On or off; the off flag is written to the red, green and blue boxes in that order. A failed write
// leaves the boxes before it with the new flag, those after it untouched and the block with the old
// value.
void setMedian(const CameraSet& set, std::uint32_t value, bool throwOnError);

}  // namespace velq::TetraPlaneColor24
