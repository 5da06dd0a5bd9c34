// Twin2xPlaneMono12's size that its profile and information records state.
#pragma once

#include <cstddef>

namespace velq::Twin2xPlaneMono12 {

inline constexpr std::size_t cameraCount = 2;

}  // namespace velq::Twin2xPlaneMono12
