// The configuration keys that the two-camera link-aggregation applets share, in file order: the
// camera with its two ports, the region of interest, the image format and the lookup table's source
// lead each port section, the trigger unit with four outputs and four pulse-form generators ends it,
// and each applet's own keys stand between them.
#pragma once

#include <array>

#include "applets/common/camera/ImageFormat.h"
#include "applets/common/camera/LinkAggregation.h"
#include "applets/common/camera/RegionOfInterest.h"
#include "applets/common/configuration/LookupTablePortKeys.h"
#include "applets/common/shapes/PortKeys.h"
#include "applets/common/trigger/TriggerPortKeys.h"
#include "applets/common/vocabulary/JoinedTables.h"

namespace velq::linkAggregation {

inline constexpr std::array<portKeys::PortKey, 9> cameraPortKeys = [] {
  using namespace portKeys;
  return std::array<PortKey, 9>{{
      integer("FG_TIMEOUT", &Block::timeout, setTimeout),
      integer("FG_GBE_CAMTYPE", &Block::gbeCamType, setGbeCamType),
      integer("FG_MTU_SIZE", &Block::mtuSize, setMtuSize),
      integer("FG_SWAP_CHANNELS", &Block::swapChannels, setSwapChannels),
      integer("FG_CAMERA_WIDTH", &Block::cameraWidth, setCameraWidth),
      integer("FG_WIDTH", &Block::width, setWidth),
      integer("FG_HEIGHT", &Block::height, setHeight),
      integer("FG_XOFFSET", &Block::xOffset, setXOffset),
      integer("FG_YOFFSET", &Block::yOffset, setYOffset),
  }};
}();

// The output format as the designs keep it that write none of it.
inline constexpr std::array<portKeys::PortKey, 2> imageFormatKeys = [] {
  using namespace portKeys;
  return std::array<PortKey, 2>{{
      integer("FG_FORMAT", &Block::format, setFormat),
      integer("FG_BITALIGNMENT", &Block::bitAlignment, setBitAlignment),
  }};
}();

inline constexpr auto trailingPortKeys =
    joined(triggerKeys::modeInputAndGenerators, triggerKeys::generatorsTwoAndThree, triggerKeys::cameraTriggerAndOutputs,
           triggerKeys::outputsTwoAndThree, triggerKeys::statisticsAndOutputEvent);
static_assert(trailingPortKeys.size() == 36);

// The applet's output-format keys follow the region of interest, its own keys the lookup table's.
template <std::size_t formatCount, std::size_t ownCount>
constexpr auto portKeysWith(const std::array<portKeys::PortKey, formatCount>& imageFormat,
                            const std::array<portKeys::PortKey, ownCount>& own) {
  return joined(cameraPortKeys, imageFormat, lookupTableKeys::sourceAndProcessing, own, trailingPortKeys);
}

}  // namespace velq::linkAggregation
