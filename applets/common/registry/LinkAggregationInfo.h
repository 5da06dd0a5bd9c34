// The information records the two link-aggregation applets answer alike: their product line and
// version, the icon at every index and the answers of requests 1045 and 2816. Each applet's records
// are these with its own texts, port numbers and symbols.
#pragma once

#include <cstdint>
#include <span>

#include "applets/common/registry/InfoRecords.h"
#include "applets/common/registry/LinkAggregationSymbols.h"

namespace velq::linkAggregation {

inline constexpr InfoRecords familyInfoRecords{
    .productLine = "Framewell Extended:LAG:Area",
    .version = "2.4.2.2",
    .iconAtEveryIndex = true,
    .answer1045 = 1,
    .answer2816 = 1,
};

template <const AppletProfile& profile, const auto& ownEnumTables>
constexpr InfoRecords infoRecordsOf(const AppletTexts& texts, std::span<const std::int32_t> portNumbers) {
  return recordsOf(familyInfoRecords, profile, texts, portNumbers, &enumValuesOf<profile, ownEnumTables>);
}

}  // namespace velq::linkAggregation
