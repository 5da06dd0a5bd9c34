// The parameters of the median-filter applets (TetraPlaneColor24 and TetraPlaneMono16) as their
// documents list them, typed by hand: the median filter between those every area-scan applet has.
// Both applets register this one table.
#pragma once

#include <array>

#include "applets/common/vocabulary/JoinedTables.h"
#include "tests/applets/areascan/AreaScanApplet.h"
#include "tests/applets/common/AreaScanKeyLines.h"

namespace velq::testing::medianFilter {

inline constexpr std::array<DocumentedParameter, 82> documentedParameters = joined(
    areaScanImageParameters, std::array{DocumentedParameter{"FG_MEDIAN", 12200, Access::Writable}},
    areaScanTriggerParameters);

// The lookup-table and processing ids, which neither applet has, then the Bayer-pattern and
// white-balance ids.
inline constexpr std::array<std::int32_t, 15> absentIds{110017, 110021, 300000, 300001, 300002, 300003, 300004, 300005,
                                                        300006, 300007, 300008, 13000,  13010,  13020,  13030};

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

// A port section of a fresh instance with the applet's output format; the filter starts off.
constexpr std::array<const char*, 44> constructorSectionWith(const char* formatLine) {
  return joined(areaScanRegionKeyLines, std::array{formatLine}, areaScanSimulatorKeyLines,
                std::array<const char*, 1>{"FG_MEDIAN=0;"}, areaScanTriggerKeyLines);
}

}  // namespace velq::testing::medianFilter
