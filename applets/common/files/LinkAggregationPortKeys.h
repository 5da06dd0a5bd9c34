// The configuration keys that the two-camera link-aggregation applets share, in file order: the
// camera with its two ports, the region of interest, the image format and the lookup table's source
// lead each port section, the trigger unit with four outputs and four pulse-form generators ends it,
// and each applet's own keys stand between them.
#pragma once

#include <array>

#include "applets/common/camera/LinkAggregation.h"
#include "applets/common/files/PortKeys.h"
#include "applets/common/files/TriggerPortKeys.h"
#include "applets/common/registry/JoinedTables.h"

namespace velq::linkAggregation {

// The lookup table's file and processing values reach the tables through FG_LUT_TYPE's setter.
inline constexpr std::array<portKeys::PortKey, 17> leadingPortKeys = [] {
  using namespace portKeys;
  return std::array<PortKey, 17>{{
      integer("FG_TIMEOUT", &Block::timeout, setTimeout),
      integer("FG_GBE_CAMTYPE", &Block::gbeCamType, setGbeCamType),
      integer("FG_MTU_SIZE", &Block::mtuSize, setMtuSize),
      integer("FG_SWAP_CHANNELS", &Block::swapChannels, setSwapChannels),
      integer("FG_CAMERA_WIDTH", &Block::cameraWidth, setCameraWidth),
      integer("FG_WIDTH", &Block::width, setWidth),
      integer("FG_HEIGHT", &Block::height, setHeight),
      integer("FG_XOFFSET", &Block::xOffset, setXOffset),
      integer("FG_YOFFSET", &Block::yOffset, setYOffset),
      integer("FG_FORMAT", &Block::format, setFormat),
      integer("FG_BITALIGNMENT", &Block::bitAlignment, setBitAlignment),
      integer("FG_LUT_TYPE", &Block::lutType, setLutType),
      text("FG_LUT_CUSTOM_FILE", &Block::lutCustomFile),
      storedOnly("FG_PROCESSING_OFFSET", &Block::processingOffset),
      storedOnly("FG_PROCESSING_GAIN", &Block::processingGain),
      storedOnly("FG_PROCESSING_GAMMA", &Block::processingGamma),
      storedOnly("FG_PROCESSING_INVERT", &Block::processingInvert),
  }};
}();

inline constexpr auto trailingPortKeys =
    joined(triggerKeys::modeInputAndGenerators, triggerKeys::generatorsTwoAndThree, triggerKeys::cameraTriggerAndOutputs,
           triggerKeys::outputsTwoAndThree, triggerKeys::statisticsAndOutputEvent);
static_assert(trailingPortKeys.size() == 36);

template <std::size_t ownCount>
constexpr auto portKeysWith(const std::array<portKeys::PortKey, ownCount>& own) {
  return joined(leadingPortKeys, own, trailingPortKeys);
}

}  // namespace velq::linkAggregation
