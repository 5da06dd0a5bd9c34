// The switch routes that the two-camera link-aggregation applets share: those every family shares,
// the trigger unit's generators and outputs 2 and 3, the two ports, the frame buffer's status and
// the lookup table's source and processing. Each applet's table adds the routes of its own tables.
#pragma once

#include <array>

#include "applets/common/camera/LinkAggregation.h"
#include "applets/common/registry/GetRoutes.h"
#include "applets/common/registry/JoinedTables.h"
#include "applets/common/registry/ParameterIds.h"
#include "applets/common/registry/SetRoutes.h"
#include "applets/common/registry/SharedRoutes.h"

namespace velq::linkAggregation {

inline constexpr std::array<SetterRow, 11> familySetRoutes{{
    {FG_GBE_CAMTYPE, &fromInt32<setGbeCamType>},
    {FG_MTU_SIZE, &fromInt32<setMtuSize>},
    {FG_SWAP_CHANNELS, &fromInt32<setSwapChannels>},
    {FG_CAMERA_WIDTH, &fromInt32<setCameraWidth>},
    {FG_LUT_TYPE, &fromInt32<setLutType>},
    {FG_LUT_SAVE_FILE, &fromText<setLutSaveFile>},
    {FG_LUT_CUSTOM_FILE, &fromText<setLutCustomFile>},
    {FG_PROCESSING_GAIN, &fromDouble<setProcessingGain>},
    {FG_PROCESSING_GAMMA, &fromDouble<setProcessingGamma>},
    {FG_PROCESSING_OFFSET, &fromDouble<setProcessingOffset>},
    {FG_PROCESSING_INVERT, &fromInt32<setProcessingInvert>},
}};

inline constexpr auto readOnlyIds = joined(
    sharedRoutes::readOnlyIds,
    std::array<std::int32_t, 3>{FG_LUT_IMPLEMENTATION_TYPE, FG_LUT_IN_BITS, FG_LUT_OUT_BITS});

inline constexpr std::array<GetterRow, 17> familyGetRoutes = [] {
  using namespace getters;
  using Block = CameraParameterBlock;
  return std::array<GetterRow, 17>{{
      {FG_GBE_CAMTYPE, cached<&Block::gbeCamType>},
      {FG_MTU_SIZE, cached<&Block::mtuSize>},
      {FG_SWAP_CHANNELS, cached<&Block::swapChannels>},
      {FG_CAMERA_WIDTH, cached<&Block::cameraWidth>},
      {FG_CAMSTATUS, getCamStatus},
      {FG_CAMSTATUS_EXTENDED, getCamStatusExtended},
      {FG_FILLLEVEL, getFillLevel},
      {FG_LUT_TYPE, cached<&Block::lutType>},
      {FG_LUT_SAVE_FILE, getLutSaveFile},
      {FG_LUT_CUSTOM_FILE, getLutCustomFile},
      {FG_PROCESSING_GAIN, cached<&Block::processingGain>},
      {FG_PROCESSING_GAMMA, cached<&Block::processingGamma>},
      {FG_PROCESSING_OFFSET, cached<&Block::processingOffset>},
      {FG_PROCESSING_INVERT, cached<&Block::processingInvert>},
      {FG_LUT_IMPLEMENTATION_TYPE, constant<0>},  // full LUT
      {FG_LUT_IN_BITS, fromProfile<&AppletProfile::lutInBits>},
      {FG_LUT_OUT_BITS, fromProfile<&AppletProfile::lutOutBits>},
  }};
}();

// The shared routes followed by the applet's own, as one table.
template <std::size_t ownCount>
constexpr auto setRoutesWith(const std::array<SetterRow, ownCount>& own) {
  return joined(sharedRoutes::imageSetRoutes, sharedRoutes::triggerSetRoutes, sharedRoutes::fourGeneratorSetRoutes,
                familySetRoutes, readOnlyRows(readOnlyIds), own);
}

template <std::size_t ownCount>
constexpr auto getRoutesWith(const std::array<GetterRow, ownCount>& own) {
  return joined(sharedRoutes::imageGetRoutes, sharedRoutes::appletGetRoutes, sharedRoutes::triggerGetRoutes,
                sharedRoutes::fourGeneratorGetRoutes, familyGetRoutes, own);
}

}  // namespace velq::linkAggregation
