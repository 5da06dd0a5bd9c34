// The design name of a register, from its role's name form and the camera.
#pragma once

#include <cstdint>
#include <string>

#include "applets/common/design/DesignRegisterTable.h"

namespace velq {

// `camera` is ignored for a shared role; `triggerProcess` only names trigger-unit registers.
std::string designRegisterName(const DesignRegisterRow& row, std::uint32_t camera, std::uint32_t triggerProcess);

}  // namespace velq
