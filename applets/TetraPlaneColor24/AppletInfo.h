// TetraPlaneColor24's information records, answered by its exported Info.
#pragma once

#include "applets/common/registry/InfoRecords.h"

namespace velq::TetraPlaneColor24 {

extern const InfoRecords infoRecords;

}  // namespace velq::TetraPlaneColor24
