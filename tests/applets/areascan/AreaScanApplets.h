// The applets of the four-camera area-scan engine, one row each.
#pragma once

#include <array>

#include "tests/applets/areascan/TetraPlaneColor24Row.h"
#include "tests/applets/areascan/TetraPlaneMono16Row.h"
#include "tests/applets/areascan/TetraPlaneMono8Row.h"
#include "tests/applets/areascan/TetraPlaneMosaic24Row.h"

namespace velq::testing {

inline constexpr std::array<AreaScanApplet, 4> areaScanApplets{mono8::row, mosaic24::row, color24::row,
                                                                mono16::row};

}  // namespace velq::testing
