// The interface of the board-access library velq_hw: raw register writes and reads on a board.
// A board has a flat register file at addresses 0 to 0x00FFFFFF; unwritten registers read 0.
#pragma once

#include <cstdint>

extern "C" {

// Writes the 64-bit value (a 32-bit value zero-extended); 0 or a negative code.
std::int32_t hwWriteRegister(void* board, std::uint32_t address, std::uint64_t value);
// 0 and the value, or a negative code with the value untouched.
std::int32_t hwReadRegister(void* board, std::uint32_t address, std::uint64_t* value);

}  // extern "C"
