// TetraScanColor24's information records, answered by its exported Info.
#pragma once

#include "applets/common/registry/InfoRecords.h"

namespace velq::TetraScanColor24 {

extern const InfoRecords infoRecords;

}  // namespace velq::TetraScanColor24
