// The information records the four-camera area-scan applets answer alike: their product line and
// version, the icon at index 0 only and the answers of requests 1045 and 2816. Each applet's records
// are these with its own texts, port numbers and symbols.
#pragma once

#include <cstdint>
#include <span>

#include "applets/common/registry/AreaScanSymbols.h"
#include "applets/common/registry/InfoRecords.h"

namespace velq::areaScan {

inline constexpr InfoRecords familyInfoRecords{
    .productLine = "Framewell:Area",
    .version = "3.0.2.2",
    .answer2816 = 1,
};

template <const AppletProfile& profile, const auto& ownEnumTables>
constexpr InfoRecords infoRecordsOf(const AppletTexts& texts, std::span<const std::int32_t> portNumbers) {
  return recordsOf(familyInfoRecords, profile, texts, portNumbers, &enumValuesOf<profile, ownEnumTables>);
}

}  // namespace velq::areaScan
