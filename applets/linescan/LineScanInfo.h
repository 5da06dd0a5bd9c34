// The information records of a line-scan applet: the answers the three applets share around each
// one's own texts and per-port constant.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "applets/common/registry/InfoRecords.h"
#include "applets/linescan/LineScanSymbols.h"

namespace velq::lineScan {

// Request 4704's answer, the same for each of the four ports.
template <std::int32_t number>
inline constexpr std::array<std::int32_t, 4> everyPort{number, number, number, number};

// The icon answers at every index.
inline constexpr InfoRecords familyInfoRecords{
    .productLine = "Framewell:Line",
    .version = "3.0.2.2",
    .iconAtEveryIndex = true,
};

template <const AppletProfile& profile, std::int32_t portNumber>
constexpr InfoRecords infoRecordsOf(const AppletTexts& texts) {
  return recordsOf(familyInfoRecords, profile, texts, everyPort<portNumber>, &enumValuesOf<profile>);
}

}  // namespace velq::lineScan
