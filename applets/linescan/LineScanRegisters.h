// The design-register binding list of the line-scan designs, the same in all three: 48 design
// parameters of the four camera paths and the 32 board registers of the camera simulator.
#pragma once

#include "applets/common/design/DesignRegisterTable.h"

namespace velq::lineScan {

extern const DesignRegisterTable designRegisterTable;

}  // namespace velq::lineScan
