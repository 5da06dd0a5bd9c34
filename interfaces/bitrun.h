// The interface of the design-image library bitrun: loading a design image and describing the
// design's registers and events. Design handles are opaque; texts and records it hands out stay
// valid while the design is loaded.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// An event of the loaded design, as hapGetEventRecord hands it out.
struct HapEventRecord {
  std::int32_t index;       // the record's number, from 0
  std::int32_t reserved4;
  const char* name;         // NUL-terminated event name
  std::int32_t reserved16;
  std::int32_t registered;  // 1: the event is registered under its own name
};

// Null for a null or malformed image.
void* hapLoadFromMemory(const void* image, std::uint64_t length, std::int32_t flag);
// Opens the file as named (relative to the current folder); null when missing or malformed.
void* hapLoadFromFile(const char* fileName, std::int32_t p1, std::int32_t p2);
// 0, or a negative code for a design that is not loaded (also one released before).
std::int32_t hapRelease(void* design);
std::int32_t hapGetRegisterCount(void* design);
// Registers are numbered from 1; null outside.
const char* hapGetRegisterName(void* design, std::int32_t index);
// -1 for a name the design does not have.
std::int32_t hapGetRegisterAddress(void* design, const char* name);
// Width in bits; -1 for an address without a register.
std::int32_t hapGetRegisterWidth(void* design, std::int32_t address);
// 1 writable, 0 read-only or no register at the address.
std::int32_t hapIsRegisterWritable(void* design, std::int32_t address);
// A HapEventRecord, from 0; null past the last.
const void* hapGetEventRecord(void* design, std::int32_t index);

}  // extern "C"

static_assert(sizeof(void*) == 8, "the event record assumes 64-bit pointers");
static_assert(sizeof(HapEventRecord) == 24);
static_assert(offsetof(HapEventRecord, name) == 8);
static_assert(offsetof(HapEventRecord, registered) == 20);
