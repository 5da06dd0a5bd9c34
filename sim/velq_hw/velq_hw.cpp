// velq_hw's exports: each forwards to the simulated world.
#include "interfaces/velq_hw.h"

#include "interfaces/Export.h"
#include "sim/boardsim/Guarded.h"
#include "sim/boardsim/boardsim.h"
#include "sim/boardsim/boardsim_backend.h"

using velq::sim::guarded;

// Passes register writes and reads to the simulation through guarded, with BOARDSIM_ERR_FAILED as
// the value for failure. The result is a status, so a read delivers its 64-bit value through the
// pointer and not as the return value.
VELQ_EXTERN_C_EXPORT std::int32_t hwWriteRegister(void* board, std::uint32_t address, std::uint64_t value) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED,
                               [&] { return boardsim_call_hwWriteRegister(board, address, value); });
}

VELQ_EXTERN_C_EXPORT std::int32_t hwReadRegister(void* board, std::uint32_t address, std::uint64_t* value) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED,
                               [&] { return boardsim_call_hwReadRegister(board, address, value); });
}
