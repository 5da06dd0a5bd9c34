// Twin2xPlaneMosaic8's size that its profile and information records state.
#pragma once

#include <cstddef>

namespace velq::Twin2xPlaneMosaic8 {

inline constexpr std::size_t cameraCount = 2;

}  // namespace velq::Twin2xPlaneMosaic8
