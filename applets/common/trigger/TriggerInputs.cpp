// The trigger input, queue, statistics and digital-output parameters of a camera
// port: each checked, cached and written to the port's trigger unit.
#include "applets/common/trigger/TriggerInputs.h"

#include <span>

#include "applets/common/shapes/DescriptionUpdates.h"
#include "applets/common/shapes/Setter.h"
#include "applets/common/trigger/TriggerGenerators.h"
#include "applets/common/trigger/TriggerGetters.h"
#include "applets/common/trigger/TriggerModeController.h"
#include "applets/common/trigger/TriggerModes.h"
#include "applets/common/vocabulary/ParameterEnums.h"
#include "applets/common/vocabulary/ParameterIds.h"
#include "framework/ParameterValues.h"
#include "framework/Truncation.h"

namespace velq {
namespace {

using Block = CameraParameterBlock;
using Role = DesignRegisterRole;

constexpr double shortestDebounce = 0.096;  // microseconds
constexpr double longestDebounce = 3.024;
constexpr std::uint32_t largestPulseMultiple = 65535;
constexpr std::uint32_t lowestFillLevel = 2;
constexpr std::uint32_t highestFillLevel = 2047;
constexpr std::uint32_t queueOn = 1;
constexpr std::uint32_t queuedPulses = 2040;
// Without the queue the generator passes a pulse after a period of 10 ticks.
constexpr std::uint32_t unqueuedPeriod = 10;
constexpr std::uint32_t clearCommand = 2;
constexpr std::uint32_t constantLevel = 3;
constexpr std::uint32_t largestDigitalOutput = 3;
struct DigitalOutput {
  std::uint32_t triggerCamera;
  std::uint32_t bit;
};
constexpr DigitalOutput digitalOutputs[] = {{1, 0}, {3, 1}};

// A value from a table, written as it is.
void setChoice(const CameraSet& set, std::uint32_t Block::*field, std::span<const EnumEntry> table, Role role,
               std::uint32_t value, bool throwOnError) {
  applySetting(set.block.*field, value, checkTable(value, table), throwOnError,
               [&] { writeRegister(set, role, value); });
}

// A value from a range, written as it is.
void setLevel(const CameraSet& set, std::uint32_t Block::*field, std::uint32_t low, std::uint32_t high, Role role,
              std::uint32_t value, bool throwOnError) {
  applySetting(set.block.*field, value, checkRange(value, low, high), throwOnError,
               [&] { writeRegister(set, role, value); });
}

// A clear command: FG_APPLY is cached and the register receives the clear value.
void applyClear(const CameraSet& set, std::uint32_t Block::*field, Role role, std::uint32_t value,
                bool throwOnError) {
  applySetting(set.block.*field, value, checkTable(value, enums::apply), throwOnError,
               [&] { writeRegister(set, role, clearCommand); });
}

std::span<const EnumEntry> pulseGeneratorsOf(const CameraSet& set) {
  return std::span<const EnumEntry>{enums::pulseGenerators}.first(set.profile.pulseFormGeneratorCount);
}

}  // namespace

// One debounce register serves every camera; each camera caches what it asked for, and the
// register holds the last camera's value.
void setTriggerInDebounce(const CameraSet& set, double value, bool throwOnError) {
  // The register counts units of 48 ns.
  applySetting(set.block.triggerInDebounce, value, checkRange(value, shortestDebounce, longestDebounce), throwOnError,
               [&] {
                 writeRegister(set, Role::TriggerInputDebounce, truncateTo<std::uint32_t>(value * 1000 / 48 + 0.5));
               });
}

void setTriggerInSrc(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setChoice(set, &Block::triggerInSrc, enums::triggerInputSources, Role::InputSelect, value, throwOnError);
}
void setTriggerInPolarity(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setChoice(set, &Block::triggerInPolarity, enums::triggerInputPolarities, Role::InputPolarity, value, throwOnError);
}
void setTriggerInBypassSrc(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setChoice(set, &Block::triggerInBypassSrc, enums::triggerInputSources, Role::InputBypassSelect, value, throwOnError);
}
void setTriggerOutStatsSource(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setChoice(set, &Block::triggerOutStatsSource, pulseGeneratorsOf(set), Role::OutputStatisticsSelect, value,
            throwOnError);
}
void setTriggerOutputEventSelect(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setChoice(set, &Block::triggerOutputEventSelect, pulseGeneratorsOf(set), Role::OutputEventSelect, value,
            throwOnError);
}

// The on and off levels are checked each on its own, not against each other.
void setTriggerQueueFillLevelEventOnThreshold(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setLevel(set, &Block::triggerQueueFillLevelEventOnThreshold, lowestFillLevel, highestFillLevel,
           Role::HysteresisOnLevel, value, throwOnError);
}
void setTriggerQueueFillLevelEventOffThreshold(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setLevel(set, &Block::triggerQueueFillLevelEventOffThreshold, lowestFillLevel, highestFillLevel,
           Role::HysteresisOffLevel, value, throwOnError);
}

void setTriggerInStatsPulseCountClear(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applyClear(set, &Block::triggerInStatsPulseCountClear, Role::InputStatisticsClearPulses, value, throwOnError);
}
void setTriggerExceededPeriodLimitsClear(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applyClear(set, &Block::triggerExceededPeriodLimitsClear, Role::ClearOverride, value, throwOnError);
}
void setTriggerOutStatsPulseCountClear(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applyClear(set, &Block::triggerOutStatsPulseCountClear, Role::OutputStatisticsClearPulses, value, throwOnError);
}
void setMissingCameraFrameResponseClear(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applyClear(set, &Block::missingCameraFrameResponseClear, Role::MissingFrameClear, value, throwOnError);
}

// The minimum and maximum are cleared by toggling their register.
void setTriggerInStatsMinMaxFrequencyClear(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(set.block.triggerInStatsMinMaxFrequencyClear, value, checkTable(value, enums::apply), throwOnError,
               [&] {
                 std::uint32_t current = 0;
                 set.registers.read(Role::InputStatisticsClearMinMax, set.camera, &current, set.camera,
                                    ValueType::UInt32, true);
                 writeRegister(set, Role::InputStatisticsClearMinMax, current == 0 ? 1 : 0);
               });
}

// The downscaler passes one of every `downscale` input pulses; the phase picks which, counted from 1
// in its register.
void setTriggerInDownscale(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  const std::uint32_t lowest = boundAbove(set.block.triggerInDownscalePhase, 1);
  const std::int32_t validation = checkRange(value, lowest, set.profile.largestTriggerInputDownscale);
  applySetting(
      set.block.triggerInDownscale, value, validation, throwOnError,
      [&] { writeRegister(set, Role::InputDownscale, value); }, [&] { updateLimitsTriggerInDownscalePhase(set); });
}

void setTriggerInDownscalePhase(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  const std::uint32_t highest = boundBelow(set.block.triggerInDownscale, 1);
  applySetting(
      set.block.triggerInDownscalePhase, value, checkRange(value, 0u, highest), throwOnError,
      [&] { writeRegister(set, Role::InputDownscalePhase, value + 1); },
      [&] { updateLimitsTriggerInDownscale(set); });
}

void updateLimitsTriggerInDownscale(const CameraSet& set) {
  publishMinimum(set.runtime, set.camera, FG_TRIGGERIN_DOWNSCALE, boundAbove(set.block.triggerInDownscalePhase, 1));
}
void updateLimitsTriggerInDownscalePhase(const CameraSet& set) {
  publishMaximum(set.runtime, set.camera, FG_TRIGGERIN_DOWNSCALE_PHASE, boundBelow(set.block.triggerInDownscale, 1));
}

// Growing, the sequence's downscale goes first so that it never falls below its selected pulse;
// shrinking, the selected pulse goes first.
void setTriggerMultiplyPulses(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  const bool growing = set.block.triggerMultiplyPulses < value;
  applySetting(set.block.triggerMultiplyPulses, value, checkRange(value, 1u, largestPulseMultiple), throwOnError,
               [&] {
                 writeRegister(set, growing ? Role::SequenceDownscale : Role::SequenceSelectedPulse, value);
                 writeRegister(set, growing ? Role::SequenceSelectedPulse : Role::SequenceDownscale, value);
                 writeRegister(set, Role::GeneratorsClearDownscale, clearCommand);
               });
}

// In the generator mode the queue mode is only recorded. Turned on, the generator runs at the
// port's rate again and queues up to 2040 pulses; turned off, it passes each pulse at once.
void setTriggerQueueMode(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(
      set.block.triggerQueueMode, value, checkTable(value, enums::onOff), throwOnError,
      [&] {
        if (set.block.areaTriggerMode == TriggerMode::Generator) return;
        if (value != queueOn) {
          set.block.triggerRouting.periodOfRate = 0;  // the shortest period, not the rate's
          writeRegister(set, Role::GeneratorMinimumPeriod, unqueuedPeriod);
          writeRegister(set, Role::QueueFullValue, 1);
          writeRegister(set, Role::QueueEnabled, 0);
          return;
        }
        double rate = 0;
        getTriggerFramesPerSecond(readBackOf(set), &rate);
        setTriggerFramesPerSecond(set, rate, true);
        writeRegister(set, Role::QueueFullValue, queuedPulses);
        writeRegister(set, Role::QueueEnabled, 1);
      },
      [&] { updateLimitsSendSoftwareTrigger(set); });
}

// Bit 0 drives output 1 of trigger camera 1, bit 1 that of trigger camera 3, whichever port sets it:
// the constant level, inverted for a set bit.
void setDigIoOutput(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(set.block.digIoOutput, value, checkRange(value, 0u, largestDigitalOutput), throwOnError, [&] {
    for (const DigitalOutput& output : digitalOutputs) {
      const std::uint32_t level = (value >> output.bit) & 1u;
      set.registers.write(Role::TriggerOutputSelect1, output.triggerCamera, &constantLevel, set.camera,
                          ValueType::UInt32, true);
      set.registers.write(Role::TriggerOutputSelect1Polarity, output.triggerCamera, &level, set.camera,
                          ValueType::UInt32, true);
    }
  });
}

}  // namespace velq
