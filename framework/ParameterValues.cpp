// Copies between the host's table value records and an applet's tables.
#include "framework/ParameterValues.h"

#include <cstring>

namespace velq {
namespace {

// Width in bytes of one element of a field block's array; 0 for a value type without elements.
std::size_t elementWidth(std::uint32_t valueType) {
  // Signed, unsigned and floating types of equal size share a width because the copies move raw
  // bytes without converting them.
  switch (valueType) {
    case ValueType::Int32:
    case ValueType::UInt32:
      return sizeof(std::uint32_t);
    case ValueType::Int64:
    case ValueType::UInt64:
    case ValueType::Double:
      return sizeof(std::uint64_t);
    default:
      return 0;
  }
}

}  // namespace

void storeIndexedValue(std::uint32_t* array, const IndexedValue* entry) {
  if (entry != nullptr) array[entry->index] = entry->value;
}

void loadIndexedValue(const std::uint32_t* array, IndexedValue* entry) {
  // The host sets index beforehand and receives value; the index is left unchanged.
  if (entry != nullptr) entry->value = array[entry->index];
}

void storeIndexedValue64(std::uint64_t* array, const IndexedValue64* entry) {
  if (entry != nullptr) array[entry->index] = entry->value;
}

void loadIndexedValue64(const std::uint64_t* array, IndexedValue64* entry) {
  if (entry != nullptr) entry->value = array[entry->index];
}

void storeFieldValues(void* array, const FieldValueBlock* block) {
  if (block == nullptr) return;
  const std::size_t width = elementWidth(block->valueType);
  // Leaving early on a zero count keeps memcpy from being called with null pointers, which it does
  // not allow even for zero bytes.
  if (width == 0 || block->count == 0) return;
  // Index and count are in elements: for Int32, index 3 and count 2 copy 8 bytes to byte offset
  // 12, while for Double they copy 16 bytes to offset 24.
  std::memcpy(static_cast<unsigned char*>(array) + block->index * width, block->values, block->count * width);
}

void loadFieldValues(const void* array, FieldValueBlock* block) {
  if (block == nullptr) return;
  const std::size_t width = elementWidth(block->valueType);
  if (width == 0 || block->count == 0) return;
  // The block's values must point to room for count elements, as the table is copied straight into
  // it.
  std::memcpy(block->values, static_cast<const unsigned char*>(array) + block->index * width, block->count * width);
}

}  // namespace velq
