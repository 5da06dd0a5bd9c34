// One call of a stand-in while the world serves it: its arguments as the log and the fault
// matcher see them, what the world resolved them to, and the failure a check can raise.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "sim/boardsim/Handles.h"
#include "sim/boardsim/boardsim.h"

namespace velq::sim {

class Board;
class LoadedDesign;
class RuntimeHandle;

// Thrown by a check inside the world; the world answers the call with the code.
struct CallFailure {
  std::int32_t code;
  const char* note;
};

struct Call {
  const char* function;
  HandleKind handleKind = HandleKind::Runtime;  // the kind the handle argument must be
  const void* handle = nullptr;
  std::int64_t dma = -1;
  std::int32_t id = 0;
  bool idIsParameter = false;  // the id names a runtime parameter, and the world its name
  std::uint32_t address = 0;
  std::int32_t type = 0;
  std::uint32_t index = 0;
  std::uint32_t count = 0;
  std::string_view name{};  // valid while the call runs
  std::array<std::uint8_t, 8> value{};
  std::uint32_t valueSize = 0;

  // Where the call's outcome goes: a runtime call sets its handle's last error number (0 on
  // success), a failed initialisation the error number of Fg_getLastErrorNumber(null).
  enum class ErrorNumber { None, OfHandle, OfInitialisation } errorNumberKind = ErrorNumber::None;

  // Resolved by the world before the call's body runs; null when the handle is no live one.
  Board* board = nullptr;
  const LoadedDesign* design = nullptr;
  RuntimeHandle* runtime = nullptr;

  // The DMA index or port argument, checked against the runtime's DMA count.
  std::uint32_t checkedDma() const {
    if (dma < 0 || dma >= BOARDSIM_DMA_COUNT) {
      throw CallFailure{BOARDSIM_ERR_INVALID_DMA, "DMA index or port outside 0 to 3"};
    }
    return static_cast<std::uint32_t>(dma);
  }

  void setValue(const void* bytes, std::size_t size) {
    valueSize = static_cast<std::uint32_t>(std::min(size, value.size()));
    std::memcpy(value.data(), bytes, valueSize);
  }
  template <typename T>
  void setValueOf(const T& v) {
    setValue(&v, sizeof v);
  }
};

}  // namespace velq::sim
