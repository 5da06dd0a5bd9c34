// The TetraPlaneMono8 applet object: four grayscale area-scan cameras on one design.
#pragma once

#include "applets/common/applet/CameraApplet.h"

namespace velq::TetraPlaneMono8 {

class FgGxWrapperImpl final : public CameraApplet {
public:
  FgGxWrapperImpl();
};

}  // namespace velq::TetraPlaneMono8
