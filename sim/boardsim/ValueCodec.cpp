// Value widths by type code and the two table records, checked before anything is copied.
#include "sim/boardsim/ValueCodec.h"

#include <cstddef>
#include <cstring>

#include "interfaces/TypedValues.h"
#include "sim/boardsim/boardsim.h"

namespace velq::sim {
namespace {

// The elements a table access reaches. An IndexedValue is a run of one 32-bit element: its
// `value` field.
struct TableRun {
  // Index and count are in elements, not bytes.
  std::uint32_t index;
  std::uint32_t count;
  std::int32_t elementType;
  std::uint8_t* elements;
};

TableRun tableRunOf(const void* value, Call& call) {
  TableRun run{};
  // Storing and loading share this helper, hence the cast. Storing only reads through the pointer;
  // loading writes through it.
  auto* record = static_cast<std::uint8_t*>(const_cast<void*>(value));
  if (call.type == ValueType::IndexedValue) {
    IndexedValue entry{};
    std::memcpy(&entry, record, sizeof entry);
    // The element pointer goes into the caller's record, not the local copy, so that a load puts
    // its answer where the caller sees it.
    run = {entry.index, 1, ValueType::UInt32, record + offsetof(IndexedValue, value)};
  } else {
    FieldValueBlock block{};
    std::memcpy(&block, record, sizeof block);
    run = {block.index, block.count, static_cast<std::int32_t>(block.valueType),
           static_cast<std::uint8_t*>(block.values)};
  }
  // Set before the checks below, so a rejected access is still logged with its index and count.
  call.index = run.index;
  call.count = run.count;
  static_cast<void>(scalarWidth(run.elementType));  // refuses an unknown element type
  // The sum is taken in 64 bits because a 32-bit one could wrap: index 0xFFFFFFFF with count 1
  // would become 0 and pass. Index 65535 with count 1 is the last element allowed; count 2 is
  // refused.
  if (std::uint64_t{run.index} + run.count > BOARDSIM_TABLE_LIMIT) {
    throw CallFailure{BOARDSIM_ERR_OUT_OF_RANGE, "table index beyond the table"};
  }
  if (run.elements == nullptr && run.count != 0) {
    throw CallFailure{BOARDSIM_ERR_NULL_POINTER, "null element array"};
  }
  return run;
}

}  // namespace

bool isTableType(std::int32_t type) { return type == ValueType::FieldValues || type == ValueType::IndexedValue; }

std::uint32_t scalarWidth(std::int32_t type) {
  switch (type) {
    case ValueType::Int32:
    case ValueType::UInt32:
      return 4;
    case ValueType::Int64:
    case ValueType::UInt64:
    case ValueType::Double:
      return 8;
    default:
      throw CallFailure{BOARDSIM_ERR_UNKNOWN_TYPE, "unknown value type code"};
  }
}

std::uint64_t readScalar(const void* value, std::int32_t type) {
  if (scalarWidth(type) == 8) {
    std::uint64_t cell = 0;
    std::memcpy(&cell, value, sizeof cell);
    return cell;
  }
  // For example, Int32 -1 fills the cell with 0xFFFFFFFFFFFFFFFF, so a later Int64 read still
  // answers -1; the same four bytes as UInt32 give 0x00000000FFFFFFFF.
  if (type == ValueType::Int32) {
    std::int32_t signedValue = 0;
    std::memcpy(&signedValue, value, sizeof signedValue);
    return static_cast<std::uint64_t>(std::int64_t{signedValue});
  }
  std::uint32_t unsignedValue = 0;
  std::memcpy(&unsignedValue, value, sizeof unsignedValue);
  return unsignedValue;
}

void writeScalar(void* value, std::int32_t type, std::uint64_t cell) {
  if (scalarWidth(type) == 8) {
    std::memcpy(value, &cell, sizeof cell);
    return;
  }
  const auto low = static_cast<std::uint32_t>(cell);
  std::memcpy(value, &low, sizeof low);
}

void storeTableElements(std::vector<std::uint64_t>& table, const void* value, Call& call) {
  const TableRun run = tableRunOf(value, call);
  if (run.count == 0) {
    return;
  }
  const std::uint32_t width = scalarWidth(run.elementType);
  call.setValue(run.elements, width);
  // The table grows but never shrinks, and skipped elements become 0: two elements written at
  // index 10 of an empty table make its size 12, with 0 to 9 zero.
  if (table.size() < std::size_t{run.index} + run.count) {
    table.resize(std::size_t{run.index} + run.count);
  }
  for (std::uint32_t i = 0; i < run.count; ++i) {
    table[std::size_t{run.index} + i] = readScalar(run.elements + std::size_t{i} * width, run.elementType);
  }
}

void loadTableElements(const std::vector<std::uint64_t>& table, void* value, Call& call) {
  const TableRun run = tableRunOf(value, call);
  if (run.count == 0) {
    return;
  }
  const std::uint32_t width = scalarWidth(run.elementType);
  for (std::uint32_t i = 0; i < run.count; ++i) {
    const std::size_t element = std::size_t{run.index} + i;
    // Elements past the end of the table read as 0, and reading does not grow it.
    writeScalar(run.elements + std::size_t{i} * width, run.elementType, element < table.size() ? table[element] : 0);
  }
  // Recorded after the loop, because only then does the caller's array hold the answer.
  call.setValue(run.elements, width);
}

}  // namespace velq::sim
