// TetraScanMono16's information records, answered by its exported Info.
#pragma once

#include "applets/common/registry/InfoRecords.h"

namespace velq::TetraScanMono16 {

extern const InfoRecords infoRecords;

}  // namespace velq::TetraScanMono16
