// Twin2xPlaneMosaic8's Bayer pattern: the pattern at the top left corner of the camera image, from
// which the code its demosaicing and white balance are told follows with the region's offsets.
#pragma once

#include <cstdint>

#include "applets/common/shapes/CameraContext.h"

namespace velq::Twin2xPlaneMosaic8 {

// A failed write leaves the block's FG_BAYERINIT as it was, while the pattern the code is derived
// from is the new one.
void setBayerInit(const CameraSet& set, std::uint32_t value, bool throwOnError);
// Derives the code again from the pattern after an offset changed; a failed write is thrown.
void followOffsets(const CameraSet& set);

}  // namespace velq::Twin2xPlaneMosaic8
