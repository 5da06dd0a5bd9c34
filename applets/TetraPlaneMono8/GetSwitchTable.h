// TetraPlaneMono8's get table: the getter of every parameter the applet answers itself.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "applets/common/camera/CameraGetters.h"

namespace velq::TetraPlaneMono8 {

struct GetterRow {
  std::int32_t id;
  Getter get;
};

// The parameter table without the runtime's own parameters and FG_LUT_VALUE, whose form the type
// code picks.
inline constexpr std::size_t getterCount = 85;
extern const std::array<GetterRow, getterCount> getterTable;

// The row of `id`, or null.
const GetterRow* getterOf(std::int32_t id);

}  // namespace velq::TetraPlaneMono8
