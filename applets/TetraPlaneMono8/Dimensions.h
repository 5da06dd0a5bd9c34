// TetraPlaneMono8's sizes that its profile and information records state.
#pragma once

#include <cstddef>

namespace velq::TetraPlaneMono8 {

inline constexpr std::size_t cameraCount = 4;
inline constexpr std::size_t lutEntryCount = 256;

}  // namespace velq::TetraPlaneMono8
