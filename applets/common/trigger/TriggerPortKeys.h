// The configuration keys of a trigger unit, in file order, in pieces that each family joins: the
// modes, rate, input side and first two pulse-form generators; generators 2 and 3; the camera
// trigger and the first two outputs; outputs 2 and 3; the statistics source and the output event.
#pragma once

#include <array>

#include "applets/common/shapes/PortKeys.h"
#include "applets/common/trigger/TriggerGenerators.h"
#include "applets/common/trigger/TriggerGetters.h"
#include "applets/common/trigger/TriggerInputs.h"
#include "applets/common/trigger/TriggerModeController.h"
#include "applets/common/trigger/TriggerOutputs.h"

namespace velq::triggerKeys {

// Lists the settings of a trigger unit that have a configuration key, as compile-time tables that
// bind the key's text to a block member and to the setter for it. An integer entry needs just
// those three; a measured entry names a getter as well. Readings, clears and
// FG_SENDSOFTWARETRIGGER have no key, since they are states or single actions rather than
// settings. Each table is the result of a lambda called on the spot, which keeps the short names
// of portKeys out of this namespace. The order of the entries is the order of the keys, so a new
// key goes where the file has it.
inline constexpr std::array<portKeys::PortKey, 21> modeInputAndGenerators = [] {
  using namespace portKeys;
  // The six measured entries are the values that the set routes take as doubles: the rate, the
  // debounce time, and the delay and width of generators 0 and 1. The rate names
  // getSavedTriggerFramesPerSecond, while the get route uses getTriggerFramesPerSecond, so do not
  // replace one with the other. The 21 stands in the variable's type as well, and both must change
  // together or the result does not convert.
  return std::array<PortKey, 21>{{
      integer("FG_AREATRIGGERMODE", &Block::areaTriggerMode, setAreaTriggerMode),
      integer("FG_TRIGGERSTATE", &Block::triggerState, setTriggerState),
      measured("FG_TRIGGER_FRAMESPERSECOND", &Block::triggerFramesPerSecond, getSavedTriggerFramesPerSecond,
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
  }};
}();

// Kept apart from the first table so that a unit with two generators has no keys for generators 2
// and 3.
inline constexpr std::array<portKeys::PortKey, 8> generatorsTwoAndThree = [] {
  using namespace portKeys;
  // The entries follow the pattern of generators 0 and 1. In a copied entry the generator number
  // has to change in the key, the member, the setter and, for a measured entry, the getter.
  return std::array<PortKey, 8>{{
      integer("FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE", &Block::triggerPulseFormGen2Downscale,
              setTriggerPulseFormGen2Downscale),
      integer("FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE", &Block::triggerPulseFormGen2DownscalePhase,
              setTriggerPulseFormGen2DownscalePhase),
      measured("FG_TRIGGER_PULSEFORMGEN2_DELAY", &Block::triggerPulseFormGen2Delay, getTriggerPulseFormGen2Delay,
               setTriggerPulseFormGen2Delay),
      measured("FG_TRIGGER_PULSEFORMGEN2_WIDTH", &Block::triggerPulseFormGen2Width, getTriggerPulseFormGen2Width,
               setTriggerPulseFormGen2Width),
      integer("FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE", &Block::triggerPulseFormGen3Downscale,
              setTriggerPulseFormGen3Downscale),
      integer("FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", &Block::triggerPulseFormGen3DownscalePhase,
              setTriggerPulseFormGen3DownscalePhase),
      measured("FG_TRIGGER_PULSEFORMGEN3_DELAY", &Block::triggerPulseFormGen3Delay, getTriggerPulseFormGen3Delay,
               setTriggerPulseFormGen3Delay),
      measured("FG_TRIGGER_PULSEFORMGEN3_WIDTH", &Block::triggerPulseFormGen3Width, getTriggerPulseFormGen3Width,
               setTriggerPulseFormGen3Width),
  }};
}();

// Starts a new piece because the keys of generators 2 and 3, where a unit has them, come before
// the camera trigger.
inline constexpr std::array<portKeys::PortKey, 3> cameraTriggerAndOutputs = [] {
  using namespace portKeys;
  // The member holds the chosen source even while an asynchronously stopped trigger keeps it from
  // being applied.
  return std::array<PortKey, 3>{{
      integer("FG_CAMERA_ACTION_COMMAND_SOURCE", &Block::cameraActionCommandSource, setCameraActionCommandSource),
      integer("FG_TRIGGEROUT_SELECT0", &Block::triggerOutSelect0, setTriggerOutSelect0),
      integer("FG_TRIGGEROUT_SELECT1", &Block::triggerOutSelect1, setTriggerOutSelect1),
  }};
}();

// For units with four outputs; it belongs between output 1 and the statistics source, so it cannot
// simply be added at the end.
inline constexpr std::array<portKeys::PortKey, 2> outputsTwoAndThree = [] {
  using namespace portKeys;
  return std::array<PortKey, 2>{{
      integer("FG_TRIGGEROUT_SELECT2", &Block::triggerOutSelect2, setTriggerOutSelect2),
      integer("FG_TRIGGEROUT_SELECT3", &Block::triggerOutSelect3, setTriggerOutSelect3),
  }};
}();

// Two of the six parameters in the matching row piece: the other four are two readings and their
// clears.
inline constexpr std::array<portKeys::PortKey, 2> statisticsAndOutputEvent = [] {
  using namespace portKeys;
  return std::array<PortKey, 2>{{
      integer("FG_TRIGGEROUT_STATS_SOURCE", &Block::triggerOutStatsSource, setTriggerOutStatsSource),
      integer("FG_TRIGGER_OUTPUT_EVENT_SELECT", &Block::triggerOutputEventSelect, setTriggerOutputEventSelect),
  }};
}();

}  // namespace velq::triggerKeys
