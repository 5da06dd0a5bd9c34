// The TetraPlaneMono16 applet object: four grayscale area-scan cameras with 16-bit output on one design.
#pragma once

#include "applets/common/applet/CameraApplet.h"

namespace velq::TetraPlaneMono16 {

class FgGxWrapperImpl final : public CameraApplet {
public:
  FgGxWrapperImpl();
};

}  // namespace velq::TetraPlaneMono16
