// The TetraScanMono16 applet object: four grayscale line-scan cameras with 16-bit output on one design.
#pragma once

#include "applets/common/applet/CameraApplet.h"

namespace velq::TetraScanMono16 {

class FgGxWrapperImpl final : public CameraApplet {
public:
  FgGxWrapperImpl();
};

}  // namespace velq::TetraScanMono16
