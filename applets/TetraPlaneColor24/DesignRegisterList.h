// TetraPlaneColor24's design-register binding list: 73 roles, 250 design parameters and 32 board
// registers of the camera simulator.
#pragma once

#include "applets/common/design/DesignRegisterTable.h"

namespace velq::TetraPlaneColor24 {

extern const DesignRegisterTable designRegisterTable;

}  // namespace velq::TetraPlaneColor24
