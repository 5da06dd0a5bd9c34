// TetraPlaneMosaic24's own setter: the Bayer pattern of a camera, which its demosaicing filter and
// its white balance both take.
#pragma once

#include <cstdint>

#include "applets/common/shapes/CameraContext.h"

namespace velq::TetraPlaneMosaic24 {

// One of the four patterns; written to the filter first, then to the white balance. A failed
// second write leaves the filter with the new pattern and the block with the old one.
void setBayerInit(const CameraSet& set, std::uint32_t value, bool throwOnError);

}  // namespace velq::TetraPlaneMosaic24
