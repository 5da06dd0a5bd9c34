// White balance of the Bayer applets: each colour's gain, 0 to the profile's largest gain, written
// to the camera's coefficient register as the double it is.
#pragma once

#include "applets/common/shapes/CameraContext.h"

namespace velq {

void setScalingFactorRed(const CameraSet& set, double value, bool throwOnError);
void setScalingFactorGreen(const CameraSet& set, double value, bool throwOnError);
void setScalingFactorBlue(const CameraSet& set, double value, bool throwOnError);

}  // namespace velq
