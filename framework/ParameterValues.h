// The copies between the table records a host passes and an applet's own tables. They check no
// bounds: their callers check index and count first.
#pragma once

#include <cstdint>

#include "interfaces/TypedValues.h"

namespace velq {

void storeIndexedValue(std::uint32_t* array, const IndexedValue* entry);
void loadIndexedValue(const std::uint32_t* array, IndexedValue* entry);
void storeIndexedValue64(std::uint64_t* array, const IndexedValue64* entry);
void loadIndexedValue64(const std::uint64_t* array, IndexedValue64* entry);

// The array's element width follows the block's value type; other value types copy nothing.
void storeFieldValues(void* array, const FieldValueBlock* block);
void loadFieldValues(const void* array, FieldValueBlock* block);

}  // namespace velq
