// TetraPlaneMono8's design-register binding list: 72 roles, 246 design parameters and 32 board
// registers of the camera simulator.
#pragma once

#include "applets/common/design/DesignRegisterTable.h"

namespace velq::TetraPlaneMono8 {

extern const DesignRegisterTable designRegisterTable;

}  // namespace velq::TetraPlaneMono8
