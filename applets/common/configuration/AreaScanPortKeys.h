// The configuration keys that the four-camera area-scan applets share, in file order: the image
// format, region of interest and camera simulator lead each port section, the trigger unit and the
// digital outputs end it, and each applet's own keys stand between them.
#pragma once

#include <array>

#include "applets/common/camera/CameraSimulator.h"
#include "applets/common/camera/ImageFormat.h"
#include "applets/common/camera/RegionOfInterest.h"
#include "applets/common/shapes/PortKeys.h"
#include "applets/common/trigger/TriggerPortKeys.h"
#include "applets/common/vocabulary/JoinedTables.h"

namespace velq::areaScan {

inline constexpr std::array<portKeys::PortKey, 16> leadingPortKeys = [] {
  using namespace portKeys;
  return std::array<PortKey, 16>{{
      integer("FG_TIMEOUT", &Block::timeout, setTimeout),
      integer("FG_GBE_CAMTYPE", &Block::gbeCamType, setGbeCamType),
      integer("FG_WIDTH", &Block::width, setWidth),
      integer("FG_HEIGHT", &Block::height, setHeight),
      integer("FG_XOFFSET", &Block::xOffset, setXOffset),
      integer("FG_YOFFSET", &Block::yOffset, setYOffset),
      integer("FG_FORMAT", &Block::format, setFormat),
      integer("FG_BITALIGNMENT", &Block::bitAlignment, setBitAlignment),
      integer("FG_GEN_ENABLE", &Block::genEnable, setGenEnable),
      integer("FG_GEN_START", &Block::genStart, setGenStart),
      integer("FG_GEN_WIDTH", &Block::genWidth, setGenWidth),
      integer("FG_GEN_HEIGHT", &Block::genHeight, setGenHeight),
      integer("FG_GEN_LINE_GAP", &Block::genLineGap, setGenLineGap),
      real("FG_GEN_FREQ", &Block::genFreq, setGenFreq),
      integer("FG_GEN_ACCURACY", &Block::genAccuracy, setGenAccuracy),
      integer("FG_GEN_ROLL", &Block::genRoll, setGenRoll),
  }};
}();

// The digital outputs stand last; loading leaves them as they are.
inline constexpr std::array<portKeys::PortKey, 1> digitalOutputKeys = [] {
  using namespace portKeys;
  return std::array<PortKey, 1>{{
      savedOnly("FG_DIGIO_OUTPUT", &Block::digIoOutput),
  }};
}();

inline constexpr auto trailingPortKeys =
    joined(triggerKeys::modeInputAndGenerators, triggerKeys::cameraTriggerAndOutputs,
           triggerKeys::statisticsAndOutputEvent, digitalOutputKeys);
static_assert(trailingPortKeys.size() == 27);

template <std::size_t ownCount>
constexpr auto portKeysWith(const std::array<portKeys::PortKey, ownCount>& own) {
  return joined(leadingPortKeys, own, trailingPortKeys);
}

}  // namespace velq::areaScan
