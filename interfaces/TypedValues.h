// The typed values the frame-grabber runtime grabcore5 takes and hands out: the type codes of a
// typed get or set and the records of table parameters, fixed to the byte.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velq {

// Value type codes of a get or set.
namespace ValueType {
inline constexpr std::int32_t Int32 = 1;
inline constexpr std::int32_t UInt32 = 2;
inline constexpr std::int32_t Int64 = 3;
inline constexpr std::int32_t UInt64 = 4;
inline constexpr std::int32_t Double = 5;
inline constexpr std::int32_t FieldValues = 4096;
inline constexpr std::int32_t IndexedValue = 4098;
}  // namespace ValueType

// One table entry (type code 4098).
struct IndexedValue {
  std::uint32_t value;
  std::uint32_t index;
};
static_assert(sizeof(IndexedValue) == 8);
static_assert(offsetof(IndexedValue, value) == 0);
static_assert(offsetof(IndexedValue, index) == 4);

// A run of table entries (type code 4096); `values` points to 32-bit elements for value types 1
// and 2, to 64-bit elements for 3, 4 and 5.
struct FieldValueBlock {
  std::uint32_t valueType;
  std::uint32_t index;
  std::uint32_t count;
  std::uint32_t padding;
  void* values;
};
static_assert(sizeof(FieldValueBlock) == 24);
static_assert(offsetof(FieldValueBlock, valueType) == 0);
static_assert(offsetof(FieldValueBlock, index) == 4);
static_assert(offsetof(FieldValueBlock, count) == 8);
static_assert(offsetof(FieldValueBlock, values) == 16);

// A 64-bit table entry; no parameter uses it.
struct IndexedValue64 {
  std::uint64_t value;
  std::uint32_t index;
};
static_assert(offsetof(IndexedValue64, index) == 8);

}  // namespace velq
