// The TetraScanMono8 applet object: four grayscale line-scan cameras with 8-bit output on one design.
#pragma once

#include "applets/common/applet/CameraApplet.h"

namespace velq::TetraScanMono8 {

class FgGxWrapperImpl final : public CameraApplet {
public:
  FgGxWrapperImpl();
};

}  // namespace velq::TetraScanMono8
