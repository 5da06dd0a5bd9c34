// TetraPlaneMono8's size that its profile states.
#pragma once

#include <cstddef>

namespace velq::TetraPlaneMono8 {

inline constexpr std::size_t lutEntryCount = 256;

}  // namespace velq::TetraPlaneMono8
