// TetraPlaneMono8's sizes that fix the layout of its applet object; its profile states the same
// numbers from here.
#pragma once

#include <cstddef>

namespace velq::TetraPlaneMono8 {

inline constexpr std::size_t cameraCount = 4;
inline constexpr std::size_t lutEntryCount = 256;

}  // namespace velq::TetraPlaneMono8
