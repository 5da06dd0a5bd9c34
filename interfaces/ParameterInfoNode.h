// The parameter-description record handed to hosts by Fg_getParameterInfo. The frame-grabber
// runtime describes its own parameters in records of exactly this layout, so it is fixed to the
// byte: 128 bytes, little-endian, natural alignment, 64-bit pointers.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velq {

// Codes that say how the 40-byte type part of a ParameterInfoNode is to be read; nothing in the
// record enforces the match, so a reader tests the code before touching the union. The numbers are
// explicit and have gaps (2, 4 and 10 are absent) because they are part of the binary layout:
// renumbering them would change what existing records mean.
enum class ParameterInfoType : std::int32_t {
  Group = 0,
  UInt32 = 1,
  Enumeration = 3,
  String = 5,
  Double = 6,
  IntegerArray = 7,
  DoubleArray = 8,
  UInt64 = 9,
  Int32 = 11,
  Int64 = 12,
  IntegerArrayAlt = 13,  // a second integer-array code with the layout of IntegerArray
};

// Declared ahead because GroupInfo points to nodes while the node itself contains a GroupInfo.
struct ParameterInfoNode;

struct GroupInfo {
  std::int32_t childCount;
  // Reserved fields carry their byte offset in the whole record; this one spells out the gap
  // before the 8-byte aligned pointer.
  std::int32_t reserved44;
  ParameterInfoNode** children;
  std::int32_t nextChildIndex;
};

// Limits, step and current-value slot of a scalar parameter, laid out by the width of T.
template <typename T>
struct ScalarInfo {
  T min;
  T max;
  T inc;
  // With a 4-byte T the value lands at 40 + 3 * 4 = 52, with an 8-byte T at 40 + 3 * 8 = 64, so
  // reading through the wrong width picks up other fields.
  T value;
};

template <typename T>
struct ArrayInfo {
  T min;
  T max;
  // Stays 64 bits wide for either T: two 4-byte limits put it at 48, two 8-byte limits at 56.
  std::uint64_t count;
  T value;
};

struct EnumerationInfo {
  std::int32_t entryCount;
  std::int32_t reserved44;
  char** entryNames;
  std::int32_t* entryValues;
  std::int32_t value;
  std::int32_t reserved68;
  // Ends at byte 80 of the record and so fills the type part completely; another field here would
  // push the links out of place.
  char** entrySymbols;
};

struct StringInfo {
  std::int32_t zero;
  std::int32_t reserved44;
  char* filter;
};

// Plain data without constructor or destructor: copying a node copies only the addresses of its
// texts, children and neighbours, and destroying it frees none of them.
struct ParameterInfoNode {
  ParameterInfoType type;
  std::int32_t index;
  char* displayName;
  char* name;
  std::int32_t access;
  std::int32_t level;
  std::int32_t exported;
  std::int32_t id;
  union {
    GroupInfo group;
    ScalarInfo<std::uint32_t> u32;
    ScalarInfo<std::int32_t> i32;
    ScalarInfo<std::uint64_t> u64;
    ScalarInfo<std::int64_t> i64;
    ScalarInfo<double> f64;
    ArrayInfo<std::int32_t> intArray;
    ArrayInfo<double> doubleArray;
    EnumerationInfo enumeration;
    StringInfo string;
    // Raw view that spans the whole type part, 40 bytes from offset 40, whichever member is in
    // use.
    unsigned char bytes[40];
  };
  ParameterInfoNode* previous;
  ParameterInfoNode* next;
  std::int32_t depth;
  std::int32_t reserved100;
  char* parentName;
  char* unit;
  std::int32_t port;
  std::int32_t reserved124;
};

static_assert(sizeof(void*) == 8, "the record layout assumes 64-bit pointers");
// The size matters as well as the offsets, since it is the stride between nodes stored side by
// side.
static_assert(sizeof(ParameterInfoNode) == 128);
static_assert(offsetof(ParameterInfoNode, type) == 0);
static_assert(offsetof(ParameterInfoNode, index) == 4);
static_assert(offsetof(ParameterInfoNode, displayName) == 8);
static_assert(offsetof(ParameterInfoNode, name) == 16);
static_assert(offsetof(ParameterInfoNode, access) == 24);
static_assert(offsetof(ParameterInfoNode, level) == 28);
static_assert(offsetof(ParameterInfoNode, exported) == 32);
static_assert(offsetof(ParameterInfoNode, id) == 36);
static_assert(offsetof(ParameterInfoNode, group) == 40);
static_assert(offsetof(ParameterInfoNode, previous) == 80);
static_assert(offsetof(ParameterInfoNode, next) == 88);
static_assert(offsetof(ParameterInfoNode, depth) == 96);
static_assert(offsetof(ParameterInfoNode, parentName) == 104);
static_assert(offsetof(ParameterInfoNode, unit) == 112);
static_assert(offsetof(ParameterInfoNode, port) == 120);

// Offsets of the type parts, counted from the start of the record.
#define VELQ_TYPE_PART_AT(member, field, offset) \
  static_assert(offsetof(ParameterInfoNode, member) + offsetof(decltype(ParameterInfoNode::member), field) == (offset))
// Each check adds the part's offset, 40, to the field's offset inside it: children is 40 + 8 = 48.
VELQ_TYPE_PART_AT(group, childCount, 40);
VELQ_TYPE_PART_AT(group, children, 48);
VELQ_TYPE_PART_AT(group, nextChildIndex, 56);
VELQ_TYPE_PART_AT(u32, min, 40);
VELQ_TYPE_PART_AT(u32, max, 44);
VELQ_TYPE_PART_AT(u32, inc, 48);
VELQ_TYPE_PART_AT(u32, value, 52);
// The value alone suffices here, as i32 shares its template and element width with u32.
VELQ_TYPE_PART_AT(i32, value, 52);
VELQ_TYPE_PART_AT(u64, min, 40);
VELQ_TYPE_PART_AT(u64, max, 48);
VELQ_TYPE_PART_AT(u64, inc, 56);
VELQ_TYPE_PART_AT(u64, value, 64);
VELQ_TYPE_PART_AT(i64, value, 64);
VELQ_TYPE_PART_AT(f64, min, 40);
VELQ_TYPE_PART_AT(f64, max, 48);
VELQ_TYPE_PART_AT(f64, inc, 56);
VELQ_TYPE_PART_AT(f64, value, 64);
VELQ_TYPE_PART_AT(intArray, min, 40);
VELQ_TYPE_PART_AT(intArray, max, 44);
VELQ_TYPE_PART_AT(intArray, count, 48);
VELQ_TYPE_PART_AT(intArray, value, 56);
VELQ_TYPE_PART_AT(doubleArray, min, 40);
VELQ_TYPE_PART_AT(doubleArray, max, 48);
VELQ_TYPE_PART_AT(doubleArray, count, 56);
VELQ_TYPE_PART_AT(doubleArray, value, 64);
VELQ_TYPE_PART_AT(enumeration, entryCount, 40);
VELQ_TYPE_PART_AT(enumeration, entryNames, 48);
VELQ_TYPE_PART_AT(enumeration, entryValues, 56);
VELQ_TYPE_PART_AT(enumeration, value, 64);
VELQ_TYPE_PART_AT(enumeration, entrySymbols, 72);
VELQ_TYPE_PART_AT(string, zero, 40);
VELQ_TYPE_PART_AT(string, filter, 48);
#undef VELQ_TYPE_PART_AT

}  // namespace velq
