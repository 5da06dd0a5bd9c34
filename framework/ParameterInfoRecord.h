// Ownership of one ParameterInfoNode: a record owns every text and array its fields point to, and
// its deleter frees them with it. Fields stay plain pointers because hosts read the record directly.
#pragma once

#include <cstdint>
#include <memory>

#include "interfaces/ParameterInfoNode.h"

namespace velq {

using OwnedText = std::unique_ptr<char[]>;

// The record's own copy of a text, terminating zero included; a null text stays null.
OwnedText copyText(const char* text);

struct ParameterInfoRecordDeleter {
  void operator()(ParameterInfoNode* node) const noexcept;
};

using ParameterInfoRecord = std::unique_ptr<ParameterInfoNode, ParameterInfoRecordDeleter>;

// A record of the given type and port with every other byte zero.
ParameterInfoRecord makeParameterInfoRecord(ParameterInfoType type, std::int32_t port);

// Hands an owning field of a record its new allocation and frees the one it held.
template <typename Element>
void replaceOwned(Element*& field, std::unique_ptr<Element[]> owned) noexcept {
  delete[] field;
  field = owned.release();
}

}  // namespace velq
