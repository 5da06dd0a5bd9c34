// TetraPlaneMono16's binding list, beside what every applet declares ("TetraPlaneMono16Applet.h").
#pragma once

#include "TetraPlaneMono16Applet.h"
#include "applets/common/design/DesignRegisterTable.h"

namespace velq::TetraPlaneMono16 {

// 71 roles: the area-scan roles and one median register per camera.
extern const DesignRegisterTable designRegisterTable;

}  // namespace velq::TetraPlaneMono16
