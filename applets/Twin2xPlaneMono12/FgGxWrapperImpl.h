// The Twin2xPlaneMono12 applet object: two 12-bit grayscale area-scan cameras on aggregated GigE
// Vision ports on one design.
#pragma once

#include "applets/common/applet/CameraApplet.h"

namespace velq::Twin2xPlaneMono12 {

class FgGxWrapperImpl final : public CameraApplet {
public:
  FgGxWrapperImpl();
};

}  // namespace velq::Twin2xPlaneMono12
