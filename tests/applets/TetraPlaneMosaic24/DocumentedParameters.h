// TetraPlaneMosaic24's parameters as its documents list them, typed by hand: the parameter table in
// index order, its Bayer pattern and white-balance gains between those every area-scan applet has.
#pragma once

#include <algorithm>
#include <array>

#include "applets/common/vocabulary/JoinedTables.h"
#include "tests/applets/common/AreaScanDocumentedParameters.h"

namespace velq::testing::mosaic24 {

inline constexpr std::array<DocumentedParameter, 4> bayerParameters{{
    {"FG_BAYERINIT", 13020, Access::Writable},
    {"FG_SCALINGFACTOR_BLUE", 13010, Access::Writable},
    {"FG_SCALINGFACTOR_GREEN", 13030, Access::Writable},
    {"FG_SCALINGFACTOR_RED", 13000, Access::Writable},
}};

inline constexpr std::array<DocumentedParameter, 85> documentedParameters =
    joined(areaScanImageParameters, bayerParameters, areaScanTriggerParameters);

// The documents count 53 writable ids and 33 read-only ones, the unnamed 24114 among the latter.
static_assert(std::ranges::count(documentedParameters, Access::Writable, &DocumentedParameter::access) == 53);
static_assert(std::ranges::count(documentedParameters, Access::ReadOnly, &DocumentedParameter::access) == 32);

}  // namespace velq::testing::mosaic24
