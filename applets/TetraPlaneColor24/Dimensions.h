// TetraPlaneColor24's size that its profile and information records state.
#pragma once

#include <cstddef>

namespace velq::TetraPlaneColor24 {

inline constexpr std::size_t cameraCount = 4;

}  // namespace velq::TetraPlaneColor24
