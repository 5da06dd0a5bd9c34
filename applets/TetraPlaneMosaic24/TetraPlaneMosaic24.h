// TetraPlaneMosaic24's binding list and its own setter, beside what every applet declares
// ("TetraPlaneMosaic24Applet.h").
#pragma once

#include <cstdint>

#include "TetraPlaneMosaic24Applet.h"
#include "applets/common/design/DesignRegisterTable.h"
#include "applets/common/shapes/CameraContext.h"

namespace velq::TetraPlaneMosaic24 {

// 75 roles, 258 design parameters and 32 board registers of the camera simulator.
extern const DesignRegisterTable designRegisterTable;

// The Bayer pattern of a camera, which its demosaicing filter and its white balance both take: one
// of the four patterns, written to the filter first, then to the white balance. A failed second
// write leaves the filter with the new pattern and the block with the old one.
void setBayerInit(const CameraSet& set, std::uint32_t value, bool throwOnError);

}  // namespace velq::TetraPlaneMosaic24
