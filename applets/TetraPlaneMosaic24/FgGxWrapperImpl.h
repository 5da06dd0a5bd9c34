// The TetraPlaneMosaic24 applet object: four Bayer area-scan cameras demosaiced to RGB on one design.
#pragma once

#include "applets/common/applet/CameraApplet.h"

namespace velq::TetraPlaneMosaic24 {

class FgGxWrapperImpl final : public CameraApplet {
public:
  FgGxWrapperImpl();
};

}  // namespace velq::TetraPlaneMosaic24
