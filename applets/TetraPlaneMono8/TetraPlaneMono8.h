// TetraPlaneMono8's binding list, beside what every applet declares ("TetraPlaneMono8Applet.h").
#pragma once

#include "TetraPlaneMono8Applet.h"
#include "applets/common/design/DesignRegisterTable.h"

namespace velq::TetraPlaneMono8 {

// 72 roles, 246 design parameters and 32 board registers of the camera simulator.
extern const DesignRegisterTable designRegisterTable;

}  // namespace velq::TetraPlaneMono8
