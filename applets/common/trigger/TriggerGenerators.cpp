// The trigger generator and the pulse-form generators of a camera port (two or four). The
// design counts 16 ns ticks; the host gives a rate in Hz and delays and widths in microseconds.
// Every delay and width, divided by its generator's downscale, must stay below the trigger period;
// the checks read delays and widths back from the design, so they see what the hardware holds.
#include "applets/common/trigger/TriggerGenerators.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "applets/common/design/TriggerUnitRegisters.h"
#include "applets/common/shapes/DescriptionUpdates.h"
#include "applets/common/shapes/Setter.h"
#include "applets/common/trigger/TriggerGetters.h"
#include "applets/common/trigger/TriggerParameterIds.h"
#include "applets/common/vocabulary/ParameterIds.h"
#include "framework/ConfigFileParser.h"
#include "framework/ParameterValues.h"
#include "framework/Truncation.h"

namespace velq {
namespace {

using Block = CameraParameterBlock;
using Role = DesignRegisterRole;

// The rates of a period of 2^32 ticks (just below the exact quotient) and of one of 10 ticks; the
// range is judged on their periods (below).
constexpr double slowestRate = 0.01455191522836685;
constexpr double fastestRate = 6250000.0;
constexpr double longestDelay = 34000000.0;
constexpr double shortestWidth = 1.0;
constexpr double longestWidth = 68000000.0;
constexpr std::uint32_t largestDownscale = 7;
// The generator's period register counts 9 ticks fewer than the period.
constexpr std::uint64_t periodTicksNotCounted = 9;

// A rate's period in whole ticks, truncated: 0 for a negative or infinite rate or one that is not a
// number, the largest count for zero.
constexpr std::uint64_t periodTicks(double rate) { return truncateTo<std::uint64_t>(1.0 / (rate * 16.0 * 1e-9)); }

// A rate is judged on the period its settled value writes, the 10 ticks of the fastest rate up to
// the 2^32 of the slowest: what the getter answers, that settled value, 0.014551915228366848 for
// the slowest rate, is then taken back to the same period register as the rate itself.
constexpr std::uint64_t shortestPeriodTicks = periodTicks(fastestRate);
constexpr std::uint64_t longestPeriodTicks = periodTicks(slowestRate);
static_assert(shortestPeriodTicks == 10 && longestPeriodTicks == std::uint64_t{1} << 32,
              "period registers of 1 to 4294967287");

struct GeneratorFields {
  std::uint32_t Block::*downscale;
  std::uint32_t Block::*phase;
  double Block::*delay;
  double Block::*width;
  triggerUnit::GeneratorRoles roles;
  Getter readDelay;
  Getter readWidth;
  bool roundsWidth;  // generator 0 rounds its width to ticks as every delay is rounded; the others truncate
  PulseFormGeneratorParameters nodes;
};

constexpr std::array<GeneratorFields, triggerUnit::largestGeneratorCount> generators{{
    {&Block::triggerPulseFormGen0Downscale, &Block::triggerPulseFormGen0DownscalePhase,
     &Block::triggerPulseFormGen0Delay, &Block::triggerPulseFormGen0Width, triggerUnit::generatorRoles[0],
     getTriggerPulseFormGen0Delay, getTriggerPulseFormGen0Width, true, pulseFormGeneratorParameters[0]},
    {&Block::triggerPulseFormGen1Downscale, &Block::triggerPulseFormGen1DownscalePhase,
     &Block::triggerPulseFormGen1Delay, &Block::triggerPulseFormGen1Width, triggerUnit::generatorRoles[1],
     getTriggerPulseFormGen1Delay, getTriggerPulseFormGen1Width, false, pulseFormGeneratorParameters[1]},
    {&Block::triggerPulseFormGen2Downscale, &Block::triggerPulseFormGen2DownscalePhase,
     &Block::triggerPulseFormGen2Delay, &Block::triggerPulseFormGen2Width, triggerUnit::generatorRoles[2],
     getTriggerPulseFormGen2Delay, getTriggerPulseFormGen2Width, false, pulseFormGeneratorParameters[2]},
    {&Block::triggerPulseFormGen3Downscale, &Block::triggerPulseFormGen3DownscalePhase,
     &Block::triggerPulseFormGen3Delay, &Block::triggerPulseFormGen3Width, triggerUnit::generatorRoles[3],
     getTriggerPulseFormGen3Delay, getTriggerPulseFormGen3Width, false, pulseFormGeneratorParameters[3]},
}};

// The applet's generators, the first pulseFormGeneratorCount of the table.
std::span<const GeneratorFields> generatorsOf(const AppletProfile& profile) {
  return std::span{generators}.first(std::min<std::size_t>(profile.pulseFormGeneratorCount, generators.size()));
}

// Microseconds to ticks, rounded to the nearest tick or truncated. A truncated product that lies a
// hair below a whole count is that count: a width read back from the design (ticks x 0.016) comes
// through decimal text and double arithmetic a few units in the last place short of its ticks, and
// must write them again. A value of 12 significant digits that is no whole count lies at least
// 1e-12 (relative) from one, far beyond the margin, and is truncated as it stands.
constexpr double wholeTickMargin = 4 * std::numeric_limits<double>::epsilon();
constexpr std::uint32_t toTicks(double microseconds, bool rounded) {
  const double ticks = microseconds * 1000.0 * 0.0625;
  return truncateTo<std::uint32_t>(rounded ? ticks + 0.5 : ticks + ticks * wholeTickMargin);
}

// A rounding generator takes widths of 1.0 to 68000000.0 microseconds. A truncating one judges the
// ticks a width writes, the 62 of 1.0 up to those of 68000000.0, so that every width its getter
// answers (0.992 for the 62 ticks of 1.0) is taken back.
constexpr std::uint32_t fewestTruncatedTicks = toTicks(shortestWidth, false);
constexpr std::uint32_t mostTruncatedTicks = toTicks(longestWidth, false);
std::int32_t checkWidth(double value, std::uint32_t ticks, bool rounded) {
  return rounded ? checkRange(value, shortestWidth, longestWidth)
                 : checkRange(ticks, fewestTruncatedTicks, mostTruncatedTicks);
}

// What the design holds of a generator, read back in microseconds: the delay first, then the width.
struct ReadBack {
  double delay;
  double width;
};
ReadBack readBack(const CameraGet& get, const GeneratorFields& generator) {
  ReadBack held{};
  generator.readDelay(get, &held.delay);
  generator.readWidth(get, &held.width);
  return held;
}

// The period in microseconds of a settled rate, what the trigger is judged on when it starts; a
// rate, and every delay, width and downscale at the stored one, is judged on it too.
double periodAt(double settled) { return 1000000.0 / settled; }
double storedPeriod(const CameraSet& set) { return periodAt(settledRate(set.block.triggerFramesPerSecond)); }

// A generator fits a period (microseconds) when its delay and its width, each divided by its
// downscale, stay strictly below it; they are not added. A quotient that is not a number bounds nothing.
bool fitsPeriod(double period, double delay, double width, double downscale) {
  double bound = 0.0;
  for (const double quotient : {width / downscale, delay / downscale})
    if (quotient > bound) bound = quotient;
  return period > bound;
}

// A delay or a width is judged on the ticks it writes, as its getter then answers them and as every
// later check of the period reads them back: a value is taken exactly when the trigger can start
// with it, and a value that writes the ticks of one taken is taken too.
void setGeneratorDelay(const CameraSet& set, const GeneratorFields& generator, double value, bool throwOnError) {
  const std::uint32_t ticks = toTicks(value, true);
  applySetting(set.block.*generator.delay, value, checkRange(value, 0.0, longestDelay), throwOnError, [&] {
    const ReadBack held = readBack(readBackOf(set), generator);
    if (!fitsPeriod(storedPeriod(set), ticksToMicroseconds(ticks), held.width, set.block.*generator.downscale))
      throw int{AppletError::TriggerTimingConflict};
    writeRegister(set, generator.roles.delay, ticks);
  });
}

void setGeneratorWidth(const CameraSet& set, const GeneratorFields& generator, double value, bool throwOnError) {
  const std::uint32_t ticks = toTicks(value, generator.roundsWidth);
  applySetting(set.block.*generator.width, value, checkWidth(value, ticks, generator.roundsWidth), throwOnError, [&] {
    const ReadBack held = readBack(readBackOf(set), generator);
    if (!fitsPeriod(storedPeriod(set), held.delay, ticksToMicroseconds(ticks), set.block.*generator.downscale))
      throw int{AppletError::TriggerTimingConflict};
    writeRegister(set, generator.roles.width, ticks);
  });
}

// Downscale and phase move together: the phase stays below the downscale. Loading may leave
// either at any value in the block, so the bounds saturate rather than wrap.
std::uint32_t lowestDownscale(const CameraSet& set, const GeneratorFields& generator) {
  return boundAbove(set.block.*generator.phase, 1);
}
std::uint32_t highestPhase(const CameraSet& set, const GeneratorFields& generator) {
  return boundBelow(set.block.*generator.downscale, 1);
}
void publishPhaseLimit(const CameraSet& set, const GeneratorFields& generator) {
  publishMaximum(set.runtime, set.camera, generator.nodes.phase, highestPhase(set, generator));
}
void publishDownscaleLimit(const CameraSet& set, const GeneratorFields& generator) {
  publishMinimum(set.runtime, set.camera, generator.nodes.downscale, lowestDownscale(set, generator));
}

void setGeneratorDownscale(const CameraSet& set, const GeneratorFields& generator, std::uint32_t value,
                           bool throwOnError) {
  applySetting(
      set.block.*generator.downscale, value, checkRange(value, lowestDownscale(set, generator), largestDownscale),
      throwOnError,
      [&] {
        const ReadBack held = readBack(readBackOf(set), generator);
        if (!fitsPeriod(storedPeriod(set), held.delay, held.width, value))
          throw int{AppletError::DownscaleTimingConflict};
        writeRegister(set, generator.roles.downscale, value);
      },
      [&] { publishPhaseLimit(set, generator); });
}

// The phase picks which of the downscaled pulses passes; the register counts it from 1.
void setGeneratorPhase(const CameraSet& set, const GeneratorFields& generator, std::uint32_t value, bool throwOnError) {
  applySetting(
      set.block.*generator.phase, value, checkRange(value, 0u, highestPhase(set, generator)), throwOnError,
      [&] { writeRegister(set, generator.roles.phase, value + 1); },
      [&] { publishDownscaleLimit(set, generator); });
}

// A settled rate is in range when its period is.
std::int32_t checkRateRange(double settled) {
  return checkRange(periodTicks(settled), shortestPeriodTicks, longestPeriodTicks);
}

// Whether the trigger can start at a settled rate with what the design holds of every generator;
// every generator is read back before any is judged.
bool rateFits(const CameraGet& get, double settled) {
  const std::span<const GeneratorFields> own = generatorsOf(get.profile);
  std::array<ReadBack, generators.size()> held{};
  for (std::size_t n = 0; n < own.size(); ++n) held[n] = readBack(get, own[n]);
  const double period = periodAt(settled);
  for (std::size_t n = 0; n < own.size(); ++n)
    if (!fitsPeriod(period, held[n].delay, held[n].width, get.block.*own[n].downscale)) return false;
  return true;
}

// The settled rate's period written to the generator, noted as the stored rate's once written: a
// write that fails may leave any period.
void writePeriod(const CameraSet& set, double settled) {
  std::uint32_t& noted = set.block.triggerRouting.periodOfRate;
  noted = 0;
  const auto counted = static_cast<std::uint32_t>(periodTicks(settled) - periodTicksNotCounted);
  writeRegister(set, Role::GeneratorMinimumPeriod, counted);
  noted = 1;
}

}  // namespace

// The settled value is what is judged, written and stored, so that a start, which writes the stored
// rate again, writes what the first set did.
void setTriggerFramesPerSecond(const CameraSet& set, double rate, bool throwOnError) {
  const double settled = settledRate(rate);
  applySetting(set.block.triggerFramesPerSecond, settled, checkRateRange(settled), throwOnError, [&] {
    if (!rateFits(readBackOf(set), settled)) throw int{AppletError::TriggerTimingConflict};
    writePeriod(set, settled);
  });
}

void checkStoredRateFits(const CameraSet& set) {
  if (!rateFits(readBackOf(set), settledRate(set.block.triggerFramesPerSecond)))
    throw int{AppletError::TriggerTimingConflict};
}

void writeStoredRatePeriod(const CameraSet& set) {
  const double settled = settledRate(set.block.triggerFramesPerSecond);
  writePeriod(set, settled);
  set.block.triggerFramesPerSecond = settled;
}

// A file keeps 12 significant digits. Where those of the settled rate lie beyond what the delays,
// widths and downscales allow (a rate within a rounding of the highest they allow), the next such
// value below, the nearest that a load takes back, is saved. Where neither is taken (the design
// holds a width that the stored rate does not fit either), the nearest stays: the rate is not
// lowered for nothing.
void getSavedTriggerFramesPerSecond(const CameraGet& get, void* value) {
  const auto taken = [&](double kept) {
    const double settled = settledRate(kept);
    return checkRateRange(settled) == valueAccepted && rateFits(get, settled);
  };
  const double nearest = Fg_ConfigFileParser::keptDouble(settledRate(get.block.triggerFramesPerSecond));
  const double below = Fg_ConfigFileParser::keptDoubleBelow(nearest);
  *outputOf<double>(value) = !taken(nearest) && taken(below) ? below : nearest;
}

template <std::size_t generator>
void PulseFormGenerator<generator>::setDelay(const CameraSet& set, double value, bool throwOnError) {
  setGeneratorDelay(set, generators[generator], value, throwOnError);
}
template <std::size_t generator>
void PulseFormGenerator<generator>::setWidth(const CameraSet& set, double value, bool throwOnError) {
  setGeneratorWidth(set, generators[generator], value, throwOnError);
}
template <std::size_t generator>
void PulseFormGenerator<generator>::setDownscale(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setGeneratorDownscale(set, generators[generator], value, throwOnError);
}
template <std::size_t generator>
void PulseFormGenerator<generator>::setPhase(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setGeneratorPhase(set, generators[generator], value, throwOnError);
}
template <std::size_t generator>
void PulseFormGenerator<generator>::updateDownscaleLimit(const CameraSet& set) {
  publishDownscaleLimit(set, generators[generator]);
}
template <std::size_t generator>
void PulseFormGenerator<generator>::updatePhaseLimit(const CameraSet& set) {
  publishPhaseLimit(set, generators[generator]);
}

template struct PulseFormGenerator<0>;
template struct PulseFormGenerator<1>;
template struct PulseFormGenerator<2>;
template struct PulseFormGenerator<3>;

}  // namespace velq
