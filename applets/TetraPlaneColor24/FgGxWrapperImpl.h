// The TetraPlaneColor24 applet object: four RGB area-scan cameras with 24-bit colour output on one design.
#pragma once

#include "applets/common/applet/CameraApplet.h"

namespace velq::TetraPlaneColor24 {

class FgGxWrapperImpl final : public CameraApplet {
public:
  FgGxWrapperImpl();
};

}  // namespace velq::TetraPlaneColor24
