// The set routes that the four-camera area-scan applets share: the region of interest, the camera
// simulator, the trigger unit and the digital outputs, and the read-only ids of the status and
// runtime parameters. Each applet's table adds the routes of its own image path.
#pragma once

#include <array>

#include "applets/common/camera/CameraSimulator.h"
#include "applets/common/registry/SharedRoutes.h"
#include "applets/common/shapes/SetRoutes.h"
#include "applets/common/trigger/TriggerInputs.h"
#include "applets/common/trigger/TriggerRoutes.h"
#include "applets/common/vocabulary/JoinedTables.h"
#include "applets/common/vocabulary/ParameterIds.h"

namespace velq::areaScan {

// The camera format and the camera simulator of the four-camera designs, which the line-scan
// designs share.
inline constexpr std::array<SetterRow, 9> cameraSimulatorRoutes{{
    {FG_GBE_CAMTYPE, &fromInt32<setGbeCamType>},
    {FG_GEN_ENABLE, &fromInt32<setGenEnable>},
    {FG_GEN_WIDTH, &fromInt32<setGenWidth>},
    {FG_GEN_HEIGHT, &fromInt32<setGenHeight>},
    {FG_GEN_LINE_GAP, &fromInt32<setGenLineGap>},
    {FG_GEN_FREQ, &fromDouble<setGenFreq>},
    {FG_GEN_ACCURACY, &fromInt32<setGenAccuracy>},
    {FG_GEN_ROLL, &fromInt32<setGenRoll>},
    {FG_GEN_START, &fromInt32<setGenStart>},
}};

// With the area-scan designs' digital outputs.
inline constexpr auto familyWritableRoutes =
    joined(cameraSimulatorRoutes, std::array<SetterRow, 1>{{{FG_DIGIO_OUTPUT, &fromInt32<setDigIoOutput>}}});

inline constexpr auto sharedWritableRoutes =
    joined(sharedRoutes::imageSetRoutes, triggerRoutes::setRoutes, familyWritableRoutes);

inline constexpr auto sharedReadOnlyIds =
    joined(sharedRoutes::readOnlyIds, std::array<std::int32_t, 3>{FG_GEN_PASSIVE, FG_GEN_ACTIVE, FG_GEN_LINE_WIDTH});
static_assert(sharedWritableRoutes.size() == 49 && sharedReadOnlyIds.size() == 33);

// The shared routes followed by the applet's own, as one table.
template <std::size_t ownCount>
constexpr auto setRoutesWith(const std::array<SetterRow, ownCount>& own) {
  return joined(sharedWritableRoutes, readOnlyRows(sharedReadOnlyIds), own);
}

}  // namespace velq::areaScan
