// The get routes that the four-camera area-scan applets share; each applet's table adds the routes
// of its own image path. The runtime's own parameters and the description query are answered
// before any table is read.
#pragma once

#include <array>

#include "applets/common/registry/SharedRoutes.h"
#include "applets/common/shapes/GetRoutes.h"
#include "applets/common/trigger/TriggerRoutes.h"
#include "applets/common/vocabulary/JoinedTables.h"
#include "applets/common/vocabulary/ParameterIds.h"

namespace velq::areaScan {

// The buffer status, the image format and the camera simulator of the four-camera designs, and their
// digital outputs.
inline constexpr std::array<GetterRow, 16> familyGetRoutes = [] {
  using namespace getters;
  using Block = CameraParameterBlock;
  using Role = DesignRegisterRole;
  return std::array<GetterRow, 16>{{
      {FG_CAMSTATUS, getCamStatus},
      {FG_CAMSTATUS_EXTENDED, getCamStatusExtended},
      {FG_FILLLEVEL, fromRegister<Role::BufferFillLevel>},
      {FG_GBE_CAMTYPE, cached<&Block::gbeCamType>},
      {FG_DIGIO_OUTPUT, cached<&Block::digIoOutput>},
      {FG_GEN_ENABLE, cached<&Block::genEnable>},
      {FG_GEN_PASSIVE, getGenPassive},
      {FG_GEN_ACTIVE, getGenActive},
      {FG_GEN_WIDTH, cached<&Block::genWidth>},
      {FG_GEN_LINE_WIDTH, getGenLineWidth},
      {FG_GEN_HEIGHT, cached<&Block::genHeight>},
      {FG_GEN_LINE_GAP, cached<&Block::genLineGap>},
      {FG_GEN_FREQ, cached<&Block::genFreq>},
      {FG_GEN_ACCURACY, cached<&Block::genAccuracy>},
      {FG_GEN_ROLL, cached<&Block::genRoll>},
      {FG_GEN_START, cached<&Block::genStart>},
  }};
}();

inline constexpr auto sharedGetRoutes = joined(sharedRoutes::imageGetRoutes, sharedRoutes::appletGetRoutes,
                                               triggerRoutes::getRoutes, familyGetRoutes);
static_assert(sharedGetRoutes.size() == 74);

template <std::size_t ownCount>
constexpr auto getRoutesWith(const std::array<GetterRow, ownCount>& own) {
  return joined(sharedGetRoutes, own);
}

}  // namespace velq::areaScan
