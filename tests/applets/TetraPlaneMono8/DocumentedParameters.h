// TetraPlaneMono8's parameters as its documents list them, typed by hand: the parameter table in
// index order, its median, lookup-table and processing parameters between those every area-scan
// applet has, and the ids the switches know beyond the table.
#pragma once

#include <array>
#include <cstdint>

#include "applets/common/vocabulary/JoinedTables.h"
#include "tests/applets/common/AreaScanDocumentedParameters.h"

namespace velq::testing::mono8 {

// The median filter, the lookup table and the processing values.
inline constexpr std::array<DocumentedParameter, 12> imageProcessingParameters{{
    {"FG_MEDIAN", 12200, Access::Writable},
    {"FG_LUT_TYPE", 110017, Access::Writable},
    {"FG_LUT_IMPLEMENTATION_TYPE", 300006, Access::ReadOnly},
    {"FG_LUT_IN_BITS", 300007, Access::ReadOnly},
    {"FG_LUT_OUT_BITS", 300008, Access::ReadOnly},
    {"FG_LUT_VALUE", 300001, Access::Writable},
    {"FG_LUT_CUSTOM_FILE", 300000, Access::Writable},
    {"FG_LUT_SAVE_FILE", 110021, Access::Writable},
    {"FG_PROCESSING_OFFSET", 300004, Access::Writable},
    {"FG_PROCESSING_GAIN", 300002, Access::Writable},
    {"FG_PROCESSING_GAMMA", 300003, Access::Writable},
    {"FG_PROCESSING_INVERT", 300005, Access::Writable},
}};

inline constexpr std::array<DocumentedParameter, 93> documentedParameters =
    joined(areaScanImageParameters, imageProcessingParameters, areaScanTriggerParameters);

// The parameter-description query: read-only, and registered under no name.
inline constexpr std::int32_t parameterDescriptionId = 24114;

// Read from the runtime with the caller's DMA index and type code.
inline constexpr std::array<std::int32_t, 7> runtimeParameterIds{601, 3050, 3060, 3070, 3080, 3090, 5210};

}  // namespace velq::testing::mono8
