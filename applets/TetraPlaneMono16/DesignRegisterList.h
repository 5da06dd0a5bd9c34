// TetraPlaneMono16's design-register binding list: 71 roles, 242 design parameters and 32 board
// registers of the camera simulator.
#pragma once

#include "applets/common/design/DesignRegisterTable.h"

namespace velq::TetraPlaneMono16 {

extern const DesignRegisterTable designRegisterTable;

}  // namespace velq::TetraPlaneMono16
