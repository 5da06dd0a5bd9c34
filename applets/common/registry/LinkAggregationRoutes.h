// The switch routes that the two-camera link-aggregation applets share: those every family shares,
// the trigger unit's generators and outputs 2 and 3, the two ports, the frame buffer's status and
// the lookup table's source and processing. Each applet's table adds the routes of its output format
// and of its own tables.
#pragma once

#include <array>

#include "applets/common/camera/LinkAggregation.h"
#include "applets/common/registry/SharedRoutes.h"
#include "applets/common/shapes/GetRoutes.h"
#include "applets/common/shapes/SetRoutes.h"
#include "applets/common/trigger/TriggerRoutes.h"
#include "applets/common/vocabulary/JoinedTables.h"
#include "applets/common/vocabulary/ParameterIds.h"

namespace velq::linkAggregation {

inline constexpr std::array<SetterRow, 4> familySetRoutes{{
    {FG_GBE_CAMTYPE, &fromInt32<setGbeCamType>},
    {FG_MTU_SIZE, &fromInt32<setMtuSize>},
    {FG_SWAP_CHANNELS, &fromInt32<setSwapChannels>},
    {FG_CAMERA_WIDTH, &fromInt32<setCameraWidth>},
}};

inline constexpr auto readOnlyIds = joined(sharedRoutes::readOnlyIds, sharedRoutes::lookupTableReadOnlyIds);

inline constexpr std::array<GetterRow, 7> familyGetRoutes = [] {
  using namespace getters;
  using Block = CameraParameterBlock;
  return std::array<GetterRow, 7>{{
      {FG_GBE_CAMTYPE, cached<&Block::gbeCamType>},
      {FG_MTU_SIZE, cached<&Block::mtuSize>},
      {FG_SWAP_CHANNELS, cached<&Block::swapChannels>},
      {FG_CAMERA_WIDTH, cached<&Block::cameraWidth>},
      {FG_CAMSTATUS, getCamStatus},
      {FG_CAMSTATUS_EXTENDED, getCamStatusExtended},
      {FG_FILLLEVEL, getFillLevel},
  }};
}();

// The shared routes followed by the applet's routes of its output format and its own, as one table.
template <std::size_t formatCount, std::size_t ownCount>
constexpr auto setRoutesWith(const std::array<SetterRow, formatCount>& imageFormat,
                             const std::array<SetterRow, ownCount>& own) {
  return joined(sharedRoutes::regionAndTimeoutSetRoutes, imageFormat, triggerRoutes::setRoutes,
                triggerRoutes::fourGeneratorSetRoutes, familySetRoutes, sharedRoutes::lookupTableSetRoutes,
                readOnlyRows(readOnlyIds), own);
}

template <std::size_t ownCount>
constexpr auto getRoutesWith(const std::array<GetterRow, ownCount>& own) {
  return joined(sharedRoutes::imageGetRoutes, sharedRoutes::appletGetRoutes, triggerRoutes::getRoutes,
                triggerRoutes::fourGeneratorGetRoutes, familyGetRoutes, sharedRoutes::lookupTableGetRoutes, own);
}

}  // namespace velq::linkAggregation
