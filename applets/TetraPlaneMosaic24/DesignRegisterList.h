// TetraPlaneMosaic24's design-register binding list: 75 roles, 258 design parameters and 32 board
// registers of the camera simulator.
#pragma once

#include "applets/common/design/DesignRegisterTable.h"

namespace velq::TetraPlaneMosaic24 {

extern const DesignRegisterTable designRegisterTable;

}  // namespace velq::TetraPlaneMosaic24
