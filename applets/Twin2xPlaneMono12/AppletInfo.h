// Twin2xPlaneMono12's information records, answered by its exported Info.
#pragma once

#include "applets/common/registry/InfoRecords.h"

namespace velq::Twin2xPlaneMono12 {

extern const InfoRecords infoRecords;

}  // namespace velq::Twin2xPlaneMono12
