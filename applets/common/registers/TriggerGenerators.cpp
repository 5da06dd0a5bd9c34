// The trigger generator and the two pulse-form generators of a camera port. The
// design counts 16 ns ticks; the host gives a rate in Hz and delays and widths in microseconds.
// Every delay and width, divided by its generator's downscale, must stay below the trigger period;
// the checks read delays and widths back from the design, so they see what the hardware holds.
#include <array>

#include "applets/common/camera/CameraGetters.h"
#include "applets/common/camera/CameraSetters.h"
#include "applets/common/camera/Setter.h"
#include "applets/common/registry/DescriptionUpdates.h"
#include "applets/common/registry/ParameterIds.h"
#include "framework/ParameterValues.h"
#include "framework/Truncation.h"

namespace velq {
namespace {

using Block = CameraParameterBlock;
using Role = DesignRegisterRole;

// A period of 2^32 ticks (just below the exact quotient) up to one of 10 ticks.
constexpr double slowestRate = 0.01455191522836685;
constexpr double fastestRate = 6250000.0;
constexpr double longestDelay = 34000000.0;
constexpr double shortestWidth = 1.0;
constexpr double longestWidth = 68000000.0;
constexpr std::uint32_t largestDownscale = 7;
// The generator's period register counts 9 ticks fewer than the period.
constexpr std::uint64_t periodTicksNotCounted = 9;

struct PulseFormGenerator {
  std::uint32_t Block::*downscale;
  std::uint32_t Block::*phase;
  double Block::*delay;
  double Block::*width;
  Role downscaleRegister;
  Role phaseRegister;
  Role delayRegister;
  Role widthRegister;
  Getter readDelay;
  Getter readWidth;
  bool roundsWidth;  // generator 1 truncates its width to ticks, the delays and generator 0 round
  std::int32_t downscaleNode;
  std::int32_t phaseNode;
};

constexpr std::array<PulseFormGenerator, 2> generators{{
    {&Block::triggerPulseFormGen0Downscale, &Block::triggerPulseFormGen0DownscalePhase,
     &Block::triggerPulseFormGen0Delay, &Block::triggerPulseFormGen0Width, Role::PulseFormGenerator0Downscale,
     Role::PulseFormGenerator0DownscalePhase, Role::PulseFormGenerator0Delay, Role::PulseFormGenerator0Width,
     getTriggerPulseFormGen0Delay, getTriggerPulseFormGen0Width, true, FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE,
     FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE},
    {&Block::triggerPulseFormGen1Downscale, &Block::triggerPulseFormGen1DownscalePhase,
     &Block::triggerPulseFormGen1Delay, &Block::triggerPulseFormGen1Width, Role::PulseFormGenerator1Downscale,
     Role::PulseFormGenerator1DownscalePhase, Role::PulseFormGenerator1Delay, Role::PulseFormGenerator1Width,
     getTriggerPulseFormGen1Delay, getTriggerPulseFormGen1Width, false, FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE,
     FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE},
}};

void writeRegister(const CameraSet& set, Role role, std::uint32_t value) {
  set.registers.write(role, set.camera, &value, set.camera, ValueType::UInt32, true);
}

std::uint32_t toTicks(double microseconds, bool rounded) {
  return truncateTo<std::uint32_t>(microseconds * 1000.0 * 0.0625 + (rounded ? 0.5 : 0.0));
}

// What the design holds of a generator, read back in microseconds: the delay first, then the width.
struct ReadBack {
  double delay;
  double width;
};
ReadBack readBack(const CameraSet& set, const PulseFormGenerator& generator) {
  const CameraGet get = readBackOf(set);
  ReadBack held{};
  generator.readDelay(get, &held.delay);
  generator.readWidth(get, &held.width);
  return held;
}

// The period of the stored rate, after its round trip through the tick period.
double storedPeriod(const CameraSet& set) { return 1000000.0 / rateThroughTicks(set.block.triggerFramesPerSecond); }

// A generator fits a period (microseconds) when its delay and its width, each divided by its
// downscale, stay strictly below it; they are not added. A quotient that is not a number bounds nothing.
bool fitsPeriod(double period, double delay, double width, double downscale) {
  double bound = 0.0;
  for (const double quotient : {width / downscale, delay / downscale})
    if (quotient > bound) bound = quotient;
  return period > bound;
}

void setDelay(const CameraSet& set, const PulseFormGenerator& generator, double value, bool throwOnError) {
  applySetting(set.block.*generator.delay, value, checkRange(value, 0.0, longestDelay), throwOnError, [&] {
    const ReadBack held = readBack(set, generator);
    if (!fitsPeriod(storedPeriod(set), value, held.width, set.block.*generator.downscale))
      throw int{AppletError::TriggerTimingConflict};
    writeRegister(set, generator.delayRegister, toTicks(value, true));
  });
}

void setWidth(const CameraSet& set, const PulseFormGenerator& generator, double value, bool throwOnError) {
  applySetting(set.block.*generator.width, value, checkRange(value, shortestWidth, longestWidth), throwOnError, [&] {
    const ReadBack held = readBack(set, generator);
    if (!fitsPeriod(storedPeriod(set), held.delay, value, set.block.*generator.downscale))
      throw int{AppletError::TriggerTimingConflict};
    writeRegister(set, generator.widthRegister, toTicks(value, generator.roundsWidth));
  });
}

// Downscale and phase move together: the phase stays below the downscale. Loading may leave
// either at any value in the block, so the bounds saturate rather than wrap.
std::uint32_t lowestDownscale(const CameraSet& set, const PulseFormGenerator& generator) {
  return boundAbove(set.block.*generator.phase, 1);
}
std::uint32_t highestPhase(const CameraSet& set, const PulseFormGenerator& generator) {
  return boundBelow(set.block.*generator.downscale, 1);
}
void updatePhaseLimit(const CameraSet& set, const PulseFormGenerator& generator) {
  publishMaximum(set.runtime, set.camera, generator.phaseNode, highestPhase(set, generator));
}
void updateDownscaleLimit(const CameraSet& set, const PulseFormGenerator& generator) {
  publishMinimum(set.runtime, set.camera, generator.downscaleNode, lowestDownscale(set, generator));
}

void setDownscale(const CameraSet& set, const PulseFormGenerator& generator, std::uint32_t value, bool throwOnError) {
  applySetting(
      set.block.*generator.downscale, value, checkRange(value, lowestDownscale(set, generator), largestDownscale),
      throwOnError,
      [&] {
        const ReadBack held = readBack(set, generator);
        if (!fitsPeriod(storedPeriod(set), held.delay, held.width, value))
          throw int{AppletError::DownscaleTimingConflict};
        writeRegister(set, generator.downscaleRegister, value);
      },
      [&] { updatePhaseLimit(set, generator); });
}

// The phase picks which of the downscaled pulses passes; the register counts it from 1.
void setPhase(const CameraSet& set, const PulseFormGenerator& generator, std::uint32_t value, bool throwOnError) {
  applySetting(
      set.block.*generator.phase, value, checkRange(value, 0u, highestPhase(set, generator)), throwOnError,
      [&] { writeRegister(set, generator.phaseRegister, value + 1); },
      [&] { updateDownscaleLimit(set, generator); });
}

}  // namespace

void setTriggerFramesPerSecond(const CameraSet& set, double rate, bool throwOnError) {
  applySetting(set.block.triggerFramesPerSecond, rate, checkRange(rate, slowestRate, fastestRate), throwOnError, [&] {
    // Every generator is read back before any is judged.
    std::array<ReadBack, generators.size()> held{};
    for (std::size_t n = 0; n < generators.size(); ++n) held[n] = readBack(set, generators[n]);
    for (std::size_t n = 0; n < generators.size(); ++n)
      if (!fitsPeriod(1000000.0 / rate, held[n].delay, held[n].width, set.block.*generators[n].downscale))
        throw int{AppletError::TriggerTimingConflict};
    const std::uint64_t ticks = truncateTo<std::uint64_t>(1.0 / (rate * 16.0 * 1e-9)) - periodTicksNotCounted;
    writeRegister(set, Role::GeneratorMinimumPeriod, static_cast<std::uint32_t>(ticks));
  });
}

void setTriggerPulseFormGen0Delay(const CameraSet& set, double value, bool throwOnError) {
  setDelay(set, generators[0], value, throwOnError);
}
void setTriggerPulseFormGen1Delay(const CameraSet& set, double value, bool throwOnError) {
  setDelay(set, generators[1], value, throwOnError);
}
void setTriggerPulseFormGen0Width(const CameraSet& set, double value, bool throwOnError) {
  setWidth(set, generators[0], value, throwOnError);
}
void setTriggerPulseFormGen1Width(const CameraSet& set, double value, bool throwOnError) {
  setWidth(set, generators[1], value, throwOnError);
}
void setTriggerPulseFormGen0Downscale(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setDownscale(set, generators[0], value, throwOnError);
}
void setTriggerPulseFormGen1Downscale(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setDownscale(set, generators[1], value, throwOnError);
}
void setTriggerPulseFormGen0DownscalePhase(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setPhase(set, generators[0], value, throwOnError);
}
void setTriggerPulseFormGen1DownscalePhase(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setPhase(set, generators[1], value, throwOnError);
}

void updateLimitsTriggerPulseFormGen0Downscale(const CameraSet& set) { updateDownscaleLimit(set, generators[0]); }
void updateLimitsTriggerPulseFormGen1Downscale(const CameraSet& set) { updateDownscaleLimit(set, generators[1]); }
void updateLimitsTriggerPulseFormGen0DownscalePhase(const CameraSet& set) { updatePhaseLimit(set, generators[0]); }
void updateLimitsTriggerPulseFormGen1DownscalePhase(const CameraSet& set) { updatePhaseLimit(set, generators[1]); }

}  // namespace velq
