// The Twin2xPlaneMosaic8 applet object: two Bayer area-scan cameras on aggregated GigE Vision ports,
// demosaiced to RGB on one design.
#pragma once

#include "applets/common/applet/CameraApplet.h"

namespace velq::Twin2xPlaneMosaic8 {

class FgGxWrapperImpl final : public CameraApplet {
public:
  FgGxWrapperImpl();
};

}  // namespace velq::Twin2xPlaneMosaic8
