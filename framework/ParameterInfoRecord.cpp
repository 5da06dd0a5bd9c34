// Allocation and release of ParameterInfoNode records with their texts and arrays.
#include "framework/ParameterInfoRecord.h"

#include <cstring>

namespace velq {

OwnedText copyText(const char* text) {
  if (text == nullptr) {
    return nullptr;
  }
  const std::size_t size = std::strlen(text) + 1;
  OwnedText copy(new char[size]);
  std::memcpy(copy.get(), text, size);
  return copy;
}

ParameterInfoRecord makeParameterInfoRecord(ParameterInfoType type, std::int32_t port) {
  // Value-initialisation zeroes the whole record, padding and unused type-part bytes included.
  ParameterInfoRecord record(new ParameterInfoNode());
  record->type = type;
  record->port = port;
  return record;
}

void ParameterInfoRecordDeleter::operator()(ParameterInfoNode* node) const noexcept {
  delete[] node->displayName;
  delete[] node->name;
  delete[] node->parentName;
  delete[] node->unit;
  switch (node->type) {
    case ParameterInfoType::Group:
      // The children are records of their own; only the array of pointers belongs to the group.
      delete[] node->group.children;
      break;
    case ParameterInfoType::String:
      delete[] node->string.filter;
      break;
    case ParameterInfoType::Enumeration: {
      const EnumerationInfo& entries = node->enumeration;
      for (std::int32_t i = 0; i < entries.entryCount; ++i) {
        delete[] entries.entryNames[i];
        delete[] entries.entrySymbols[i];
      }
      delete[] entries.entryNames;
      delete[] entries.entryValues;
      delete[] entries.entrySymbols;
      break;
    }
    default:
      break;
  }
  delete node;
}

}  // namespace velq
