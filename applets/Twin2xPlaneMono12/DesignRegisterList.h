// Twin2xPlaneMono12's design-register binding list: 178 design parameters of its two camera paths
// and of the trigger unit; no board registers.
#pragma once

#include "applets/common/design/DesignRegisterTable.h"

namespace velq::Twin2xPlaneMono12 {

extern const DesignRegisterTable designRegisterTable;

}  // namespace velq::Twin2xPlaneMono12
