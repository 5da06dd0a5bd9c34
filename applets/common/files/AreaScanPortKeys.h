// The configuration keys that the four-camera area-scan applets share, in file order: the image
// format, region of interest and camera simulator lead each port section, the trigger unit and the
// digital outputs end it, and each applet's own keys stand between them.
#pragma once

#include <array>

#include "applets/common/files/PortKeys.h"
#include "applets/common/registry/JoinedTables.h"

namespace velq::areaScan {

// Each row ties a key name to a CameraParameterBlock member and, here, to the setter that applies
// its value; FG_GEN_FREQ alone goes through real, the other fifteen through integer. The table is
// built at compile time by a lambda called on the spot, so the using-directive for portKeys ends
// with the lambda and its short helper names stay out of areaScan. portKeysWith puts these rows
// first.
inline constexpr std::array<portKeys::PortKey, 16> leadingPortKeys = [] {
  using namespace portKeys;
  // The order of the rows is the order of the keys in the file, so moving a row changes the file's
  // layout. The size must follow the list: a surplus row does not compile, while a missing one can
  // leave a blank entry at the end.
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
inline constexpr std::array<portKeys::PortKey, 27> trailingPortKeys = [] {
  using namespace portKeys;
  // Order matters when the setters run from top to bottom. A phase must stay below its downscale,
  // so from downscale 1 and phase 0 the pair 4 and 3 is accepted only with the downscale first.
  // The frame rate and the downscale also come before delay and width, which are checked against
  // them: at 1000 Hz the period is 1000 microseconds, and a delay of 2000 fits with downscale 4,
  // as 500, but not with downscale 1.
  return std::array<PortKey, 27>{{
      appliedOnly("FG_AREATRIGGERMODE", &Block::areaTriggerMode, setAreaTriggerMode),
      appliedOnly("FG_TRIGGERSTATE", &Block::triggerState, setTriggerState),
      measured("FG_TRIGGER_FRAMESPERSECOND", &Block::triggerFramesPerSecond, getTriggerFramesPerSecond,
               setTriggerFramesPerSecond),
      measured("FG_TRIGGERIN_DEBOUNCE", &Block::triggerInDebounce, getTriggerInDebounce, setTriggerInDebounce),
      integer("FG_TRIGGERIN_SRC", &Block::triggerInSrc, setTriggerInSrc),
      integer("FG_TRIGGERIN_POLARITY", &Block::triggerInPolarity, setTriggerInPolarity),
      integer("FG_TRIGGERIN_DOWNSCALE", &Block::triggerInDownscale, setTriggerInDownscale),
      integer("FG_TRIGGERIN_DOWNSCALE_PHASE", &Block::triggerInDownscalePhase, setTriggerInDownscalePhase),
      integer("FG_TRIGGERIN_BYPASS_SRC", &Block::triggerInBypassSrc, setTriggerInBypassSrc),
      integer("FG_TRIGGER_MULTIPLY_PULSES", &Block::triggerMultiplyPulses, setTriggerMultiplyPulses),
      integer("FG_TRIGGERQUEUE_MODE", &Block::triggerQueueMode, setTriggerQueueMode),
      integer("FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD", &Block::triggerQueueFillLevelEventOnThreshold,
              setTriggerQueueFillLevelEventOnThreshold),
      integer("FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", &Block::triggerQueueFillLevelEventOffThreshold,
              setTriggerQueueFillLevelEventOffThreshold),
      integer("FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE", &Block::triggerPulseFormGen0Downscale,
              setTriggerPulseFormGen0Downscale),
      integer("FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE", &Block::triggerPulseFormGen0DownscalePhase,
              setTriggerPulseFormGen0DownscalePhase),
      measured("FG_TRIGGER_PULSEFORMGEN0_DELAY", &Block::triggerPulseFormGen0Delay, getTriggerPulseFormGen0Delay,
               setTriggerPulseFormGen0Delay),
      measured("FG_TRIGGER_PULSEFORMGEN0_WIDTH", &Block::triggerPulseFormGen0Width, getTriggerPulseFormGen0Width,
               setTriggerPulseFormGen0Width),
      integer("FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", &Block::triggerPulseFormGen1Downscale,
              setTriggerPulseFormGen1Downscale),
      integer("FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE", &Block::triggerPulseFormGen1DownscalePhase,
              setTriggerPulseFormGen1DownscalePhase),
      measured("FG_TRIGGER_PULSEFORMGEN1_DELAY", &Block::triggerPulseFormGen1Delay, getTriggerPulseFormGen1Delay,
               setTriggerPulseFormGen1Delay),
      measured("FG_TRIGGER_PULSEFORMGEN1_WIDTH", &Block::triggerPulseFormGen1Width, getTriggerPulseFormGen1Width,
               setTriggerPulseFormGen1Width),
      integer("FG_CAMERA_ACTION_COMMAND_SOURCE", &Block::cameraActionCommandSource, setCameraActionCommandSource),
      integer("FG_TRIGGEROUT_SELECT0", &Block::triggerOutSelect0, setTriggerOutSelect0),
      integer("FG_TRIGGEROUT_SELECT1", &Block::triggerOutSelect1, setTriggerOutSelect1),
      integer("FG_TRIGGEROUT_STATS_SOURCE", &Block::triggerOutStatsSource, setTriggerOutStatsSource),
      integer("FG_TRIGGER_OUTPUT_EVENT_SELECT", &Block::triggerOutputEventSelect, setTriggerOutputEventSelect),
      savedOnly("FG_DIGIO_OUTPUT", &Block::digIoOutput),
  }};
}();

// The length of the applet's table is deduced from the argument, so the joined table's size is
// known at compile time and the result can initialise a constexpr table.
template <std::size_t ownCount>
constexpr auto portKeysWith(const std::array<portKeys::PortKey, ownCount>& own) {
  // With five own keys the result has 16 + 5 + 27 = 48 entries: the own keys take indices 16 to 20
  // and FG_DIGIO_OUTPUT stays last at 47. The own table should hold only keys that neither shared
  // table has, since all three are passed on as they are.
  return joined(leadingPortKeys, own, trailingPortKeys);
}

}  // namespace velq::areaScan
