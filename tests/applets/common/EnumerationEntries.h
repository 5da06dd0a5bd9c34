// The entries of an enumeration node as a host reads them, comparable as a whole.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "interfaces/ParameterInfoNode.h"

namespace velq::testing {

struct Entry {
  std::string displayName;
  std::int32_t value;
  std::string symbol;
  friend bool operator==(const Entry&, const Entry&) = default;
};

inline std::vector<Entry> entriesOf(const ParameterInfoNode& node) {
  std::vector<Entry> entries;
  if (node.type != ParameterInfoType::Enumeration) return entries;
  const EnumerationInfo& e = node.enumeration;
  for (std::int32_t i = 0; i < e.entryCount; ++i)
    entries.push_back({e.entryNames[i], e.entryValues[i], e.entrySymbols[i] != nullptr ? e.entrySymbols[i] : ""});
  return entries;
}

}  // namespace velq::testing
