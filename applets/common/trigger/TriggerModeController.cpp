// The trigger-mode controller of a camera port. A change of the area-trigger mode
// or of the trigger state runs a fixed sequence of steps on the port's trigger unit, chosen by the
// old and the new (mode, state) pair, and then renews the access flags of the port's trigger
// parameter descriptions. The steps note what they leave in the block's record of the unit, so that
// the set after one that a design write cut short can leave the unit as the plain way to its pair
// would. Also the software trigger.
#include "applets/common/trigger/TriggerModeController.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>

#include "applets/common/design/TriggerUnitRegisters.h"
#include "applets/common/shapes/DescriptionUpdates.h"
#include "applets/common/shapes/Setter.h"
#include "applets/common/trigger/TriggerGenerators.h"
#include "applets/common/trigger/TriggerGetters.h"
#include "applets/common/trigger/TriggerModes.h"
#include "applets/common/trigger/TriggerOutputs.h"
#include "applets/common/trigger/TriggerParameterIds.h"
#include "applets/common/trigger/TriggerPartWay.h"
#include "applets/common/vocabulary/ParameterEnums.h"
#include "applets/common/vocabulary/ParameterIds.h"
#include "framework/AppletError.h"
#include "framework/ParameterValues.h"
#include "framework/PreciseDelay.h"

namespace velq {
namespace {

using Role = DesignRegisterRole;
using namespace TriggerMode;
using namespace TriggerState;

// Prime readies the trigger generator as a start does but leaves it held; GroundFromCache leaves
// the camera trigger and the outputs as re-application and then grounding do, whatever the state.
// Queue0 disables the generator's queue, which only start-up does on its own.
enum class Step : std::uint8_t {
  Hold, Prime, Start, Rearm, Clear, Ground, GroundFromCache, Reapply, Ext0, Ext1, Slave0, Slave1, Pfg0, Pfg1, Queue0
};

// A transition's steps in order: a cell's (at most six), with room for the steps that put right
// what the cell leaves undone (fewer than eight).
struct Steps {
  static constexpr std::size_t cellCapacity = 6;
  static constexpr std::size_t capacity = cellCapacity + 8;
  constexpr Steps() = default;
  constexpr Steps(std::initializer_list<Step> list) : count(list.size()) {
    if (list.size() > cellCapacity) throw "a transition has at most six steps";
    std::copy(list.begin(), list.end(), steps.begin());
  }
  const Step* begin() const { return steps.data(); }
  const Step* end() const { return steps.data() + count; }
  // `added` goes in before the first step that `pred` picks, or last.
  template <typename Pred>
  void insertBefore(Pred pred, const Steps& added) {
    makeRoom(added.count);
    Step* const at = std::find_if(steps.data(), steps.data() + count, pred);
    std::move_backward(at, steps.data() + count, steps.data() + count + added.count);
    std::copy(added.begin(), added.end(), at);
    count += added.count;
  }
  void prepend(const Steps& added) {
    insertBefore([](Step) { return true; }, added);
  }
  void push(Step step) {
    makeRoom(1);
    steps[count++] = step;
  }
  void append(const Steps& added) {
    for (const Step step : added) push(step);
  }
  // The tables add at most seven steps to a cell; a transition that would pass the capacity is a
  // fault of the tables and is refused rather than written past the end.
  void makeRoom(std::size_t added) const {
    if (count + added > capacity) throw int{AppletError::Failed};
  }

  std::array<Step, capacity> steps{};
  std::size_t count = 0;
};

struct StateChange {
  std::uint32_t mode;
  std::uint32_t from;
  std::uint32_t to;
  Steps steps;
};

struct ModeChange {
  std::uint32_t from;
  std::uint32_t to;
  std::uint32_t state;
  Steps steps;
};

using enum Step;
constexpr std::uint32_t G = Generator, E = External, S = Software, Y = Synchronized;
constexpr std::uint32_t A = Active, AS = AsyncStop, SS = SyncStop;

// Cells without steps are left out: a pair that finds no row runs no step.
constexpr std::array<StateChange, 19> stateChanges{{
    {G, A, AS, {Ground, Hold}},
    {G, A, SS, {Hold}},
    {G, AS, A, {Clear, Reapply, Start}},
    {G, SS, A, {Clear, Start}},
    {G, SS, AS, {Ground}},
    {E, A, AS, {Ground, Ext0}},
    {E, A, SS, {Ext0}},
    {E, AS, A, {Rearm, Clear, Reapply, Ext1}},
    {E, SS, A, {Ground, Rearm, Clear, Reapply, Ext1}},
    {E, SS, AS, {Ground}},
    {S, A, AS, {Ground}},
    {S, AS, A, {Rearm, Clear, Reapply}},
    {S, SS, A, {Ground, Rearm, Clear, Reapply}},
    {S, SS, AS, {Ground}},
    {Y, A, AS, {Ground, Pfg0}},
    {Y, A, SS, {Pfg0}},
    {Y, AS, A, {Clear, Reapply, Pfg1}},
    {Y, SS, A, {Ground, Clear, Reapply, Pfg1}},
    {Y, SS, AS, {Ground}},
}};

constexpr std::array<ModeChange, 22> modeChanges{{
    {G, E, A, {Ground, Rearm, Clear, Reapply, Ext1}},
    {G, S, A, {Ground, Rearm, Clear, Reapply}},
    {G, Y, A, {Ground, Slave1, Clear, Reapply, Pfg1}},
    {G, Y, AS, {Slave1, Pfg0}},
    {G, Y, SS, {Ground, Slave1, Pfg0}},
    {E, G, A, {Ext0, Ground, Clear, Reapply, Start}},
    {E, G, AS, {Hold}},
    {E, G, SS, {Hold}},
    {E, S, A, {Ext0, Ground, Rearm, Clear, Reapply}},
    {E, Y, A, {Ext0, Ground, Clear, Reapply, Pfg1}},
    {E, Y, AS, {Slave1, Pfg0}},
    {E, Y, SS, {Ground, Slave1, Pfg0}},
    {S, G, A, {Ground, Clear, Reapply, Start}},
    {S, G, AS, {Hold}},
    {S, G, SS, {Hold}},
    {S, E, A, {Ground, Rearm, Clear, Reapply, Ext1}},
    {S, Y, A, {Ground, Slave1, Clear, Reapply, Pfg1}},
    {S, Y, AS, {Slave1, Pfg0}},
    {S, Y, SS, {Ground, Slave1, Pfg0}},
    {Y, G, A, {Ground, Slave0, Clear, Reapply, Start}},
    {Y, E, A, {Ground, Slave0, Rearm, Clear, Reapply, Ext1}},
    {Y, S, A, {Ground, Slave0, Rearm, Clear, Reapply}},
}};

// The trigger parameters whose descriptions the controller renews, in this order: these, the
// parameters of each pulse-form generator, the camera trigger's and each output's source, and the
// missing-frame clear.
constexpr std::array<std::int32_t, 15> leadingTriggerParameters{
    FG_AREATRIGGERMODE, FG_TRIGGERSTATE, FG_TRIGGER_FRAMESPERSECOND, FG_TRIGGER_EXCEEDED_PERIOD_LIMITS_CLEAR,
    FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD, FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD,
    FG_TRIGGER_OUTPUT_EVENT_SELECT, FG_TRIGGERIN_DEBOUNCE, FG_TRIGGERIN_SRC, FG_TRIGGERIN_POLARITY,
    FG_SENDSOFTWARETRIGGER, FG_TRIGGERIN_DOWNSCALE, FG_TRIGGERIN_DOWNSCALE_PHASE, FG_TRIGGER_MULTIPLY_PULSES,
    FG_TRIGGERQUEUE_MODE};
constexpr std::int32_t readWrite = 7;
constexpr std::int32_t readOnly = 1;

constexpr std::uint32_t queueOn = 1;
constexpr std::uint32_t largestQueuedBurst = 2040;
constexpr PreciseDelay pulseSpacing{0, 160};

std::size_t generatorCount(const CameraSet& set) {
  return std::min<std::size_t>(set.profile.pulseFormGeneratorCount, triggerUnit::largestGeneratorCount);
}
std::size_t outputCount(const CameraSet& set) {
  return std::min<std::size_t>(set.profile.triggerOutputCount, triggerUnit::largestOutputCount);
}

// The trigger generator readied at the stored rate, its queue on or off, and left held; the rate is
// stored again as its settled value.
void primeGenerator(const CameraSet& set, std::uint32_t queue) {
  writeRegister(set, Role::GeneratorsClearQueuePulse, 1);
  writeRegister(set, Role::GeneratorsEnableQueue, queue);
  writeStoredRatePeriod(set);
  writeRegister(set, Role::PulseFormGeneratorsEnable, 1);
}
void restartGenerator(const CameraSet& set, std::uint32_t queue) {
  primeGenerator(set, queue);
  writeRegister(set, Role::GeneratorsClearQueuePulse, 0);
}

void perform(const CameraSet& set, Step step) {
  switch (step) {
    case Hold: return writeRegister(set, Role::GeneratorsClearQueuePulse, 1);
    case Prime: return primeGenerator(set, 0);
    case Start: return restartGenerator(set, 0);
    case Rearm:
      writeRegister(set, Role::DownscaleClear, 2);
      restartGenerator(set, 1);
      return writeRegister(set, Role::GeneratorsClearDownscale, 2);
    case Clear:
      writeRegister(set, Role::MissingFrameResetMissing, 2);
      for (std::size_t k = 0; k < generatorCount(set); ++k)
        writeRegister(set, triggerUnit::generatorRoles[k].clearDownscale, 2);
      return;
    case Ground: return resetTriggerOutputs(set, false);
    case GroundFromCache: return groundOnCachedSources(set);
    case Reapply: return resetTriggerOutputs(set, true);
    case Ext0: return writeRegister(set, Role::TriggerModeSelectExternal, 0);
    case Ext1: return writeRegister(set, Role::TriggerModeSelectExternal, 1);
    case Slave0: return writeRegister(set, Role::SynchronizeSlaveMode, 0);
    case Slave1: return writeRegister(set, Role::SynchronizeSlaveMode, 1);
    case Pfg0: return writeRegister(set, Role::PulseFormGeneratorsEnable, 0);
    case Pfg1: return writeRegister(set, Role::PulseFormGeneratorsEnable, 1);
    case Queue0: return writeRegister(set, Role::GeneratorsEnableQueue, 0);
  }
}

// The generator readied: its queue as given, the stored rate's period, the pulse-form generators
// enabled; held or released.
TriggerRouting readied(TriggerRouting routing, std::uint32_t queue, std::uint32_t held) {
  routing.queueEnable = queue;
  routing.periodOfRate = 1;
  routing.pulseFormGeneratorsEnable = 1;
  routing.generatorHeld = held;
  return routing;
}

// What a step leaves of the port's trigger unit (the clears are pulses and leave no setting).
TriggerRouting routedBy(TriggerRouting routing, Step step) {
  switch (step) {
    case Clear: break;
    case Hold: routing.generatorHeld = 1; break;
    case Prime: return readied(routing, 0, 1);
    case Start: return readied(routing, 0, 0);
    case Rearm: return readied(routing, 1, 0);
    case Pfg1: routing.pulseFormGeneratorsEnable = 1; break;
    case Pfg0: routing.pulseFormGeneratorsEnable = 0; break;
    // Grounding keeps the inverts, those of the cached sources only where the outputs were on them.
    case Ground:
      routing.outputs = routing.outputs == onCachedSources || routing.outputs == outputsGrounded ? outputsGrounded
                                                                                                 : unknownRouting;
      break;
    case GroundFromCache:
      routing.cameraTrigger = onCachedSources;
      routing.outputs = outputsGrounded;
      break;
    // Re-application runs in no asynchronous stop, where the sources are only cached.
    case Reapply:
      routing.cameraTrigger = onCachedSources;
      routing.outputs = onCachedSources;
      break;
    case Ext0: routing.externalSelect = 0; break;
    case Ext1: routing.externalSelect = 1; break;
    case Slave0: routing.slaveMode = 0; break;
    case Slave1: routing.slaveMode = 1; break;
    case Queue0: routing.queueEnable = 0; break;
  }
  return routing;
}

// The settings of the record that steps write.
constexpr std::uint32_t TriggerRouting::*writtenSettings[] = {
    &TriggerRouting::cameraTrigger, &TriggerRouting::outputs,
    &TriggerRouting::externalSelect, &TriggerRouting::slaveMode,
    &TriggerRouting::pulseFormGeneratorsEnable, &TriggerRouting::generatorHeld,
    &TriggerRouting::queueEnable, &TriggerRouting::periodOfRate};

// A record whose every setting holds `value`.
TriggerRouting recordOf(std::uint32_t value) {
  TriggerRouting routing;
  for (const auto setting : writtenSettings) routing.*setting = value;
  return routing;
}

// What a step whose write was refused may have left: whatever it writes, as `routedBy` tells (a
// setting it changes from unknown or from 1), is unknown.
TriggerRouting unknownAfter(TriggerRouting routing, Step step) {
  const TriggerRouting unknown = recordOf(unknownRouting);
  const TriggerRouting ones = recordOf(1);
  const TriggerRouting fromUnknown = routedBy(unknown, step);
  const TriggerRouting fromOnes = routedBy(ones, step);
  for (const auto setting : writtenSettings)
    if (fromUnknown.*setting != unknown.*setting || fromOnes.*setting != ones.*setting)
      routing.*setting = unknownRouting;
  return routing;
}

// A step, then its effect noted in the block.
void run(const CameraSet& set, Step step) {
  writeOrMarkPartWay(
      set, [&](const CameraSet& counted) { perform(counted, step); },
      [&](TriggerRouting& routing) { routing = unknownAfter(routing, step); });
  set.block.triggerRouting = routedBy(set.block.triggerRouting, step);
}

// What a run of steps leaves.
TriggerRouting routedByAll(TriggerRouting routing, const Steps& steps) {
  for (const Step step : steps) routing = routedBy(routing, step);
  return routing;
}

// What the plain way to a pair leaves: from start-up the mode set, then the active state, then the
// stop. Active, every output on its cached source, the external trigger selected in the external
// mode; stopped asynchronously the outputs grounded (the camera trigger stays on its source); the
// slave mode in the synchronized mode, whose pulse-form generators a stop disables; the generator
// released with its queue in the external and software modes, held by a stop in the generator mode,
// without its queue. The synchronized mode's own generator is left as it is: that mode takes the
// master's pulses.
constexpr TriggerRouting plainRouting(std::uint32_t mode, std::uint32_t state) {
  const bool stopped = state != Active;
  return {.cameraTrigger = onCachedSources,
          .outputs = state == AsyncStop ? outputsGrounded : onCachedSources,
          .externalSelect = mode == External && !stopped ? 1u : 0u,
          .slaveMode = mode == Synchronized ? 1u : 0u,
          .pulseFormGeneratorsEnable = mode == Synchronized && stopped ? 0u : 1u,
          .generatorHeld = mode == Generator && stopped ? 1u : 0u,
          .queueEnable = mode == Generator ? 0u : 1u,
          .periodOfRate = 1};
}

// The settings of the record that a start of the generator writes.
constexpr std::uint32_t TriggerRouting::*generatorSettings[] = {
    &TriggerRouting::generatorHeld, &TriggerRouting::queueEnable, &TriggerRouting::periodOfRate,
    &TriggerRouting::pulseFormGeneratorsEnable};

bool generatorAsPlain(const TriggerRouting& routing, const TriggerRouting& plain) {
  return std::ranges::all_of(generatorSettings, [&](const auto setting) { return routing.*setting == plain.*setting; });
}

// The step that starts the mode's generator: with its queue in the external and software modes.
constexpr Step generatorStart(std::uint32_t mode) { return mode == Generator ? Start : Rearm; }

// The steps that take `routing` to an active port's in `mode`: the slave select off, which only
// stops the master's pulses and goes first; those that route, which go before the first step that
// lets pulses out; and those that let them out, which go last.
struct RoutingSteps {
  Steps stopping;
  Steps routing;
  Steps releasing;
};
RoutingSteps routingSteps(const TriggerRouting& routing, std::uint32_t mode) {
  const TriggerRouting needed = plainRouting(mode, Active);
  RoutingSteps added;
  if (routing.slaveMode != needed.slaveMode)
    needed.slaveMode == 1 ? added.routing.push(Slave1) : added.stopping.push(Slave0);
  if (routing.externalSelect != needed.externalSelect)
    (needed.externalSelect == 1 ? added.releasing : added.routing).push(needed.externalSelect == 1 ? Ext1 : Ext0);
  if (routing.cameraTrigger != needed.cameraTrigger || routing.outputs != needed.outputs) added.routing.push(Reapply);
  if (routing.pulseFormGeneratorsEnable != needed.pulseFormGeneratorsEnable) added.releasing.push(Pfg1);
  return added;
}

// The steps that stop the pulses of `mode` in `routing`: the generator held in the generator mode,
// the external trigger deselected, the master's pulses kept out (the slave select off in the modes
// that do not take them, the pulse-form generators off in the synchronized mode).
Steps pulseStopSteps(const TriggerRouting& routing, std::uint32_t mode) {
  Steps added;
  if (mode == Generator && routing.generatorHeld != 1) added.push(Hold);
  if (routing.externalSelect != 0) added.push(Ext0);
  if (mode != Synchronized && routing.slaveMode != 0) added.push(Slave0);
  if (mode == Synchronized && routing.pulseFormGeneratorsEnable != 0) added.push(Pfg0);
  return added;
}

// The steps that take `routing`, its mode's pulses stopped, to the plain way's stopped pair: the
// slave select, then the outputs, on their sources in a synchronous stop, grounded with the
// camera trigger on its source in an asynchronous one; then the generator readied where it stays
// held, and started where the mode leaves it running, behind the external trigger's deselect.
Steps stopSteps(const TriggerRouting& routing, std::uint32_t mode, std::uint32_t state) {
  const TriggerRouting plain = plainRouting(mode, state);
  Steps added = pulseStopSteps(routing, mode);
  // The pulse stops turned the select off in every other mode.
  if (mode == Synchronized && routedByAll(routing, added).slaveMode != 1) added.push(Slave1);
  const TriggerRouting stopped = routedByAll(routing, added);
  if (stopped.cameraTrigger != plain.cameraTrigger || stopped.outputs != plain.outputs)
    added.push(plain.outputs == outputsGrounded ? GroundFromCache : Reapply);
  if (mode != Synchronized && !generatorAsPlain(routedByAll(routing, added), plain))
    added.push(mode == Generator ? Prime : Rearm);
  return added;
}

constexpr bool startsGenerator(Step step) { return step == Start || step == Rearm; }

// The steps that let pulses out: the routing is set before them.
constexpr bool releasesPulses(Step step) { return step == Start || step == Rearm || step == Ext1 || step == Pfg1; }
// The steps that put a signal on the camera trigger or an output, or the master's pulses on the
// pulse-form generators; a grounding only takes signals off.
constexpr bool routes(Step step) { return step == Reapply || step == GroundFromCache || step == Slave1; }

const Steps* stepsOf(std::uint32_t oldMode, std::uint32_t oldState, std::uint32_t newMode, std::uint32_t newState) {
  if (oldMode == newMode) {
    for (const StateChange& change : stateChanges)
      if (change.mode == newMode && change.from == oldState && change.to == newState) return &change.steps;
  } else if (oldState == newState) {
    for (const ModeChange& change : modeChanges)
      if (change.from == oldMode && change.to == newMode && change.state == newState) return &change.steps;
  }
  return nullptr;
}

// A cell's steps as they stand; a pair without a cell runs none unless the port was interrupted.
// Into the active state, the generator's start where the mode's generator is not as a start leaves
// it, and the steps that the cell, after the path that led to the old pair, leaves undone of the
// routing: the slave select turned off first, those that route before the first step that lets
// pulses out (no cell unroutes after it), those that let pulses out last; a path that already
// routes right adds none. An interrupted port that routes into the synchronized mode has its
// pulse-form generators off first, so that no pulses of the master pass while it routes, and on
// last. Into a stop, an interrupted port has the new mode's pulses stopped before the cell and then
// takes the steps that leave it as the plain way would.
Steps transitionOf(const CameraSet& set, const Steps* cell, std::uint32_t newMode, std::uint32_t newState) {
  const TriggerRouting& noted = set.block.triggerRouting;
  if (cell == nullptr && !noted.interrupted) return {};
  Steps transition = cell != nullptr ? *cell : Steps{};
  if (newState != Active) {
    if (!noted.interrupted) return transition;
    Steps repaired = pulseStopSteps(noted, newMode);
    repaired.append(transition);
    repaired.append(stopSteps(routedByAll(noted, repaired), newMode, newState));
    return repaired;
  }
  if (newMode != Synchronized &&
      !generatorAsPlain(routedByAll(noted, transition), plainRouting(newMode, Active)))
    transition.push(generatorStart(newMode));
  const RoutingSteps added = routingSteps(routedByAll(noted, transition), newMode);
  transition.insertBefore(releasesPulses, added.routing);
  transition.append(added.releasing);
  transition.prepend(added.stopping);
  if (noted.interrupted && newMode == Synchronized && noted.pulseFormGeneratorsEnable != 0 &&
      std::ranges::any_of(transition, routes)) {
    transition.prepend({Pfg0});
    if (routedByAll(noted, transition).pulseFormGeneratorsEnable != 1) transition.push(Pfg1);
  }
  return transition;
}

// A change planned and judged before anything is written: its transition's steps, or the refusal.
// Only a change into the active state that starts the generator is judged: it is refused (-2079)
// where the stored rate does not fit the delays and widths. No stop judges the rate, so a stop
// always gets to put a port right.
Steps judgedTransition(const CameraSet& set, std::uint32_t oldMode, std::uint32_t oldState, std::uint32_t newMode,
                       std::uint32_t newState) {
  Steps transition = transitionOf(set, stepsOf(oldMode, oldState, newMode, newState), newMode, newState);
  if (newState == Active && std::ranges::any_of(transition, startsGenerator)) checkStoredRateFits(set);
  return transition;
}

// The steps in order; the port is whole once every one has run.
void carryOut(const CameraSet& set, const Steps& transition) {
  for (const Step step : transition) run(set, step);
  set.block.triggerRouting.interrupted = false;
}

void updateTriggerParameterAccess(const CameraSet& set) {
  const auto readWriteOf = [&](std::int32_t id) { publishAccess(set.runtime, set.camera, id, readWrite); };
  for (const std::int32_t id : leadingTriggerParameters) readWriteOf(id);
  for (std::size_t k = 0; k < generatorCount(set); ++k) {
    const PulseFormGeneratorParameters& generator = pulseFormGeneratorParameters[k];
    for (const std::int32_t id : {generator.downscale, generator.phase, generator.delay, generator.width})
      readWriteOf(id);
  }
  readWriteOf(FG_CAMERA_ACTION_COMMAND_SOURCE);
  for (std::size_t k = 0; k < outputCount(set); ++k) readWriteOf(triggerOutputSelectParameters[k]);
  readWriteOf(FG_MISSING_CAMERA_FRAME_RESPONSE_CLEAR);
}

// Software triggers are not taken in the external mode.
void updateTriggerParameterAccessExternal(const CameraSet& set) {
  updateTriggerParameterAccess(set);
  publishAccess(set.runtime, set.camera, FG_SENDSOFTWARETRIGGER, readOnly);
}

std::uint32_t largestBurst(const CameraSet& set) {
  return set.block.triggerQueueMode == queueOn ? largestQueuedBurst : 1;
}

}  // namespace

// Start-up takes nothing for granted of what an earlier instance left in the port's trigger unit:
// the outputs grounded and the generator held, then the external and slave selects and the
// pulse-form generators turned off and the queue disabled, as a fresh board holds them, and only
// then, with no pulses to pass, the cached sources applied.
void initTriggerOutputs(const CameraSet& set) {
  Steps startUp{Ground, Hold, Ext0};
  if (set.camera != 0) startUp.push(Slave0);  // the first port has no slave select
  startUp.append({Pfg0, Queue0, Reapply});
  carryOut(set, startUp);
}

void markTriggerNotReadied(const CameraSet& set) {
  TriggerRouting& routing = set.block.triggerRouting;
  routing = recordOf(unknownRouting);
  if (set.camera == 0) routing.slaveMode = 0;  // the first port has no slave select to write
  routing.interrupted = true;
}

void changeTriggerMode(const CameraSet& set, std::uint32_t oldMode, std::uint32_t oldState, std::uint32_t newMode,
                       std::uint32_t newState) {
  carryOut(set, judgedTransition(set, oldMode, oldState, newMode, newState));
  if (newMode == External) updateTriggerParameterAccessExternal(set);
  else if (newMode == Generator || newMode == Software || newMode == Synchronized) updateTriggerParameterAccess(set);
}

void setAreaTriggerMode(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  const std::uint32_t oldMode = set.block.areaTriggerMode;
  const std::span<const EnumEntry> modes =
      set.camera == 0 ? std::span<const EnumEntry>{enums::firstPortTriggerModes} : enums::otherPortTriggerModes;
  applySetting(set.block.areaTriggerMode, value, checkTable(value, modes), throwOnError, [&] {
    changeTriggerMode(set, oldMode, set.block.triggerState, value, set.block.triggerState);
  });
}

void setTriggerState(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  const std::uint32_t oldState = set.block.triggerState;
  applySetting(set.block.triggerState, value, checkTable(value, enums::triggerStates), throwOnError, [&] {
    changeTriggerMode(set, set.block.areaTriggerMode, oldState, set.block.areaTriggerMode, value);
  });
}

// A burst of pulses with a short pause after each; with the queue off the generator takes one
// pulse at a time and must not be busy.
void setSendSoftwareTrigger(const CameraSet& set, std::uint32_t count, bool throwOnError) {
  const std::int32_t validation = checkRange(count, 1u, largestBurst(set));
  applySetting(set.block.sendSoftwareTrigger, count, validation, throwOnError, [&] {
    if (set.block.areaTriggerMode != Software) throw int{AppletError::WrongTriggerMode};
    if (set.block.triggerState != Active) throw int{AppletError::WrongTriggerState};
    if (set.block.triggerQueueMode != queueOn) {
      std::uint32_t busy = 0;
      getSoftwareTriggerIsBusy(readBackOf(set), &busy);
      if (busy == 1) throw int{AppletError::SoftwareTriggerBusy};
    }
    for (std::uint32_t pulse = 0; pulse < count; ++pulse) {
      writeRegister(set, Role::SoftwareTrigger, 2);
      pulseSpacing.wait();
    }
  });
}

void updateLimitsSendSoftwareTrigger(const CameraSet& set) {
  publishMaximum(set.runtime, set.camera, FG_SENDSOFTWARETRIGGER, largestBurst(set));
}

}  // namespace velq
