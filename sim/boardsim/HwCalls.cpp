// velq_hw's calls into the world: raw writes and reads of a board's register file.
#include "interfaces/Export.h"
#include "sim/boardsim/Guarded.h"
#include "sim/boardsim/World.h"
#include "sim/boardsim/boardsim_backend.h"

using velq::sim::answerCode;
using velq::sim::Call;
using velq::sim::CallFailure;
using velq::sim::guarded;
using velq::sim::HandleKind;
using velq::sim::World;

namespace {

// Serves raw register writes and reads on a simulated board. Each exported function describes
// itself in a Call and passes it to World::serve with a body that finds the board, checks the
// arguments and touches the register. A refusal is thrown as a CallFailure with its error code.
// The outer guarded turns any exception that still escapes into BOARDSIM_ERR_FAILED.
void checkAddress(std::uint32_t address) {
  if (address >= BOARDSIM_REGISTER_LIMIT) {
    throw CallFailure{BOARDSIM_ERR_BAD_ADDRESS, "address outside the register file"};
  }
}

}  // namespace

extern "C" {

VELQ_EXPORT std::int32_t boardsim_call_hwWriteRegister(void* board, std::uint32_t address, std::uint64_t value) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED, [&] {
    Call call{.function = "hwWriteRegister", .handleKind = HandleKind::Board, .handle = board, .address = address};
    call.setValueOf(value);
    World& world = World::instance();
    return world.serve<std::int32_t>(call, answerCode, [&] {
      velq::sim::Board& target = world.board(call);
      // Checked before the write, so an address at or past BOARDSIM_REGISTER_LIMIT leaves the
      // registers untouched.
      checkAddress(address);
      target.writeRegister(address, value);
      return BOARDSIM_OK;
    });
  });
}

VELQ_EXPORT std::int32_t boardsim_call_hwReadRegister(void* board, std::uint32_t address, std::uint64_t* value) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED, [&] {
    Call call{.function = "hwReadRegister", .handleKind = HandleKind::Board, .handle = board, .address = address};
    World& world = World::instance();
    return world.serve<std::int32_t>(call, answerCode, [&] {
      const velq::sim::Board& source = world.board(call);
      checkAddress(address);
      if (value == nullptr) {
        throw CallFailure{BOARDSIM_ERR_NULL_POINTER, "null value pointer"};
      }
      *value = source.readRegister(address);
      // The value is known only after the read, so the call, captured by reference, receives it
      // here; a refused read leaves it without one.
      call.setValueOf(*value);
      return BOARDSIM_OK;
    });
  });
}

}  // extern "C"
