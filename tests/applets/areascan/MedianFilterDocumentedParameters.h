// The parameters of the median-filter applets (TetraPlaneColor24 and TetraPlaneMono16) as their
// documents list them: TetraPlaneMono8's table without its lookup table and processing, the median
// filter staying in its place. Both applets register this one table.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "tests/applets/areascan/AreaScanApplet.h"
#include "tests/applets/areascan/TetraPlaneMono8Row.h"

namespace velq::testing::medianFilter {

// The lookup-table and processing ids, which neither applet has, then the Bayer-pattern and
// white-balance ids.
inline constexpr std::array<std::int32_t, 15> absentIds{110017, 110021, 300000, 300001, 300002, 300003, 300004, 300005,
                                                        300006, 300007, 300008, 13000,  13010,  13020,  13030};
inline constexpr auto lookupTableAndProcessingIds = std::span(absentIds).first(11);

inline constexpr auto documentedParameters = [] {
  std::array<DocumentedParameter, 82> rows{};
  std::size_t next = 0;
  for (const DocumentedParameter& parameter : mono8::documentedParameters)
    if (std::ranges::find(lookupTableAndProcessingIds, parameter.id) == lookupTableAndProcessingIds.end())
      rows.at(next++) = parameter;
  return rows;
}();
static_assert(documentedParameters.back().name != nullptr, "every row taken");

// The median filter, on and off by port.
inline constexpr std::array<PortValues, 1> ownConfigurationValues{{
    {"FG_MEDIAN", 12200, ValueForm::Integer, {1, 0, 1, 1}},
}};

inline constexpr std::array<const char*, 7> categories{
    "Camera", "ROI", "Trigger", "Noise Filter", "Output Format", "Camera Simulator", "Miscellaneous",
};

inline constexpr std::array<NodeCount, 5> nodesByType{{
    {ParameterInfoType::Group, 19},
    {ParameterInfoType::UInt32, 39},
    {ParameterInfoType::Enumeration, 25},
    {ParameterInfoType::Double, 10},
    {ParameterInfoType::String, 1},
}};

// A port section of an instance made without the default set: TetraPlaneMono8's without the lookup
// table and processing keys, with the applet's output format.
constexpr std::array<const char*, 44> constructorSectionWith(const char* formatLine) {
  std::array<const char*, 44> lines{};
  std::size_t next = 0;
  for (const std::string_view line : mono8::constructorSection) {
    if (line.starts_with("FG_LUT_") || line.starts_with("FG_PROCESSING_")) continue;
    lines.at(next++) = line.starts_with("FG_FORMAT=") ? formatLine : line.data();
  }
  if (next != lines.size()) throw "a key missing";
  return lines;
}

}  // namespace velq::testing::medianFilter
