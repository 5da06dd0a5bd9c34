// TetraPlaneMono16's size that its profile and information records state.
#pragma once

#include <cstddef>

namespace velq::TetraPlaneMono16 {

inline constexpr std::size_t cameraCount = 4;

}  // namespace velq::TetraPlaneMono16
