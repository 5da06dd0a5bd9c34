// The lookup-table reads that every applet with a table shares.
#include "applets/common/shapes/GetterShapes.h"

namespace velq {

void getTableEntry(std::span<const std::uint32_t> table, void* value) {
  auto* entry = outputOf<IndexedValue>(value);
  if (entry->index >= table.size()) throw int{AppletError::InvalidParameter};
  loadIndexedValue(table.data(), entry);
}

// The last test is written as a subtraction so that index + count cannot wrap. A block without
// elements to receive a non-empty run is refused as the set refuses it. Element types the records
// do not define copy nothing, as the copy does.
void getTableEntries(std::span<const std::uint32_t> table, void* value) {
  auto* block = outputOf<FieldValueBlock>(value);
  const auto size = static_cast<std::uint32_t>(table.size());
  if (block->index >= size || block->count > size || block->index > size - block->count)
    throw int{AppletError::InvalidParameter};
  if (block->count > 0 && block->values == nullptr) throw int{AppletError::ValueOutOfRange};
  switch (block->valueType) {
    case ValueType::Int64:
    case ValueType::UInt64:
    case ValueType::Double:
      throw int{AppletError::InvalidParameter};
    default:
      loadFieldValues(table.data(), block);
  }
}

}  // namespace velq
