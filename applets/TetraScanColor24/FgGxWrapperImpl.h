// The TetraScanColor24 applet object: four RGB line-scan cameras with 24-bit colour output on one design.
#pragma once

#include "applets/common/applet/CameraApplet.h"

namespace velq::TetraScanColor24 {

class FgGxWrapperImpl final : public CameraApplet {
public:
  FgGxWrapperImpl();
};

}  // namespace velq::TetraScanColor24
