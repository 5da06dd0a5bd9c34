// White balance of the Bayer applets: each colour's gain, 0 to the profile's largest gain, written
// to the camera's coefficient register as the double it is, and the Bayer pattern whose setter each
// applet has of its own. As parameters, the gains start neutral and the pattern at red followed by
// green.
#pragma once

#include <cstdint>

#include "applets/common/shapes/CameraContext.h"
#include "applets/common/shapes/OwnParameters.h"
#include "applets/common/vocabulary/ParameterIds.h"

namespace velq {

void setScalingFactorRed(const CameraSet& set, double value, bool throwOnError);
void setScalingFactorGreen(const CameraSet& set, double value, bool throwOnError);
void setScalingFactorBlue(const CameraSet& set, double value, bool throwOnError);

namespace whiteBalance {

using Block = CameraParameterBlock;

template <own::IntegerSetter setBayerInit>
inline constexpr OwnParameter bayerPattern = own::integer<&Block::bayerInit, setBayerInit>(
    {FG_BAYERINIT, "FG_BAYERINIT", "Select the Bayer pattern starting at the top left corner."}, 2);

inline constexpr OwnParameter blueGain = own::real<&Block::scalingFactorBlue, setScalingFactorBlue>(
    {FG_SCALINGFACTOR_BLUE, "FG_SCALINGFACTOR_BLUE", "Blue gain of the Bayer white balancing."}, 1.0);
inline constexpr OwnParameter greenGain = own::real<&Block::scalingFactorGreen, setScalingFactorGreen>(
    {FG_SCALINGFACTOR_GREEN, "FG_SCALINGFACTOR_GREEN", "Green gain of the Bayer white balancing."}, 1.0);
inline constexpr OwnParameter redGain = own::real<&Block::scalingFactorRed, setScalingFactorRed>(
    {FG_SCALINGFACTOR_RED, "FG_SCALINGFACTOR_RED", "Red gain of the Bayer white balancing."}, 1.0);

}  // namespace whiteBalance

}  // namespace velq
