// How the runtime reads and writes a caller's value by its type code: scalars of 4 or 8 bytes
// kept in 8-byte cells, and table elements through IndexedValue and FieldValueBlock records.
#pragma once

#include <cstdint>
#include <vector>

#include "sim/boardsim/Call.h"

namespace velq::sim {

bool isTableType(std::int32_t type);
// Bytes a scalar of the type code takes at the caller's pointer; fails for any other code.
std::uint32_t scalarWidth(std::int32_t type);
// The cell a scalar write keeps: type 1 is sign-extended, type 2 zero-extended.
std::uint64_t readScalar(const void* value, std::int32_t type);
// Writes the low scalarWidth(type) bytes of the cell.
void writeScalar(void* value, std::int32_t type, std::uint64_t cell);

// Table access by a type code for which isTableType holds; the table grows as written.
void storeTableElements(std::vector<std::uint64_t>& table, const void* value, Call& call);
void loadTableElements(const std::vector<std::uint64_t>& table, void* value, Call& call);

}  // namespace velq::sim
