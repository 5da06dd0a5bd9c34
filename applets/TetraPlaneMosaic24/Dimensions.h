// TetraPlaneMosaic24's size that fixes the layout of its applet object; its profile states the same
// number from here.
#pragma once

#include <cstddef>

namespace velq::TetraPlaneMosaic24 {

inline constexpr std::size_t cameraCount = 4;

}  // namespace velq::TetraPlaneMosaic24
