// TetraPlaneColor24's binding list and its own setter, beside what every applet declares
// ("TetraPlaneColor24Applet.h").
#pragma once

#include <cstdint>

#include "TetraPlaneColor24Applet.h"
#include "applets/common/design/DesignRegisterTable.h"
#include "applets/common/shapes/CameraContext.h"

namespace velq::TetraPlaneColor24 {

// 73 roles: the area-scan roles and a median box per colour channel of each camera.
extern const DesignRegisterTable designRegisterTable;

// The median filter of a camera, one box per colour channel, all switched by the one parameter: on
// or off; the off flag is written to the red, green and blue boxes in that order. A failed write
// leaves the boxes before it with the new flag, those after it untouched and the block with the old
// value.
void setMedian(const CameraSet& set, std::uint32_t value, bool throwOnError);

}  // namespace velq::TetraPlaneColor24
