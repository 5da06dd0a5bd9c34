// A design write that fails inside a change of mode or state, or inside a source's set, leaves the
// port part way and the set answers the fault; the next set of the mode or the state that succeeds,
// an equal one too, leaves the port as the plain way to its pair (from start-up the mode, the
// active state, then the stop) leaves it: every setting a change writes holds the plain way's
// value. So, active, the port is routed by its mode with its generator running (the synchronized
// mode takes the master's pulses); stopped asynchronously, its outputs are grounded; stopped, its
// mode's pulses are stopped (the generator held, the external trigger deselected or the pulse-form
// generators off). On the way no pulses are let out: into a stop, nothing is routed while the
// mode's pulses can pass; into the active state, nothing once they are let out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/applets/common/ConfigurationLines.h"
#include "tests/family/TriggerRoutingSession.h"
#include "tests/family/TriggerUnitParameters.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {
namespace {

using namespace trigger;

// What the simulated board's write answers when a fault is injected into it.
constexpr std::int64_t boardFault = -1;
// More writes than any change makes.
constexpr std::int64_t mostWrites = 64;
// A width of 4 ms, within the 125 ms period of the start-up rate.
constexpr double fittingWidth = 4000.0;

// How a stopped port's mode stops its pulses; the register's other value lets them out. The
// software mode sends none unless active.
struct PulseStop {
  std::uint32_t mode;
  const char* unitRegister;
  std::uint64_t value;
};
constexpr PulseStop pulseStops[] = {
    {generatorMode, generatorHoldRegister, 1},
    {externalMode, externalSelectRegister, 0},
    {synchronizedMode, generatorsEnableRegister, 0},
};
const PulseStop* pulseStopOf(std::uint32_t mode) {
  for (const PulseStop& stop : pulseStops)
    if (stop.mode == mode) return &stop;
  return nullptr;
}

struct Transition {
  Pair from;
  Pair to;
};

// Every change into and out of the active state: each mode's four, and every change of mode while active.
std::vector<Transition> transitionsThroughActive(std::uint32_t port) {
  std::vector<Transition> found;
  for (const std::uint32_t mode : modesOf(port)) {
    for (const std::uint32_t stop : {asyncStop, syncStop}) {
      found.push_back({{mode, active}, {mode, stop}});
      found.push_back({{mode, stop}, {mode, active}});
    }
    for (const std::uint32_t other : modesOf(port))
      if (other != mode) found.push_back({{mode, active}, {other, active}});
  }
  return found;
}

using PlainSettings = std::map<std::pair<std::uint32_t, std::uint32_t>, Routing>;

class TriggerFailedStepTest : public TriggerRoutingSession {
protected:
  void TearDown() override { boardsim_fault_clear(); }

  std::int32_t setPair(const Pair& pair, std::uint32_t port) {
    if (const std::int32_t code = set(areaTriggerModeId, pair.mode, port); code != 0) return code;
    return set(triggerStateId, pair.state, port);
  }
  // The one set that takes `from` to `to`, or its equal set in `from`.
  std::int32_t change(const Transition& transition, std::uint32_t port, bool toTarget = true) {
    const Pair& pair = toTarget ? transition.to : transition.from;
    return transition.from.mode != transition.to.mode ? set(areaTriggerModeId, pair.mode, port)
                                                      : set(triggerStateId, pair.state, port);
  }
  static void failWrite(std::int64_t occurrence) {
    ASSERT_EQ(boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_OCCURRENCE, occurrence, nullptr, 0,
                                 boardFault),
              0);
  }

  // What the documents give of the port at `pair`, with the start-up sources.
  void expectPortAs(const Pair& pair, std::uint32_t port) {
    EXPECT_EQ(get(areaTriggerModeId, port), pair.mode);
    EXPECT_EQ(get(triggerStateId, port), pair.state);
    if (pair.state == active) {
      EXPECT_EQ(routing(port), activeRouting(port, pair.mode));
      if (pair.mode != synchronizedMode) {
        EXPECT_EQ(unitValue(port, generatorHoldRegister), 0u) << "the generator is held";
      }
      return;
    }
    if (pair.state == asyncStop) {
      for (std::size_t output = 0; output + 1 < row().startUpRoutes.size(); ++output) {
        EXPECT_EQ(unitValue(port, outputSelect(output)), row().constantLevel) << "output " << output << " is not grounded";
      }
    }
    if (const PulseStop* stop = pulseStopOf(pair.mode)) {
      EXPECT_EQ(unitValue(port, stop->unitRegister), stop->value) << "the pulses are not stopped";
    }
  }

  // The write that follows the grounding of every output and then the slave select's.
  std::int64_t writesAfterGroundingAndSlaveSelect() const {
    return static_cast<std::int64_t>(row().startUpRoutes.size() - 1) + 2;
  }

  static std::string outputSelect(std::size_t output) {
    return "TriggerOutput_Select" + std::to_string(output) + "_Select_Select";
  }

  // The plain way to a pair from any pair that some plain way reached: the active state, the mode
  // while active, then the stop.
  void reachPlainly(const Pair& pair, std::uint32_t port) {
    for (const Change& change : {Change{triggerStateId, active}, Change{areaTriggerModeId, pair.mode},
                                 Change{triggerStateId, pair.state}})
      ASSERT_EQ(set(change.id, change.value, port), 0) << shown(pair);
  }
  // What the plain way from start-up leaves of a pair: the mode, the active state, then the stop, on
  // a fresh board and an instance created with `flags`.
  Routing plainWay(const Pair& pair, std::uint32_t port, std::int32_t flags = 0) {
    renewBoard();
    if (create(flags) == nullptr) {
      ADD_FAILURE() << "no instance";
      return {};
    }
    for (const Change& change : plainWayTo(pair)) EXPECT_EQ(set(change.id, change.value, port), 0);
    return settings(port, pair.mode);
  }
  // What the plain way leaves of each pair.
  PlainSettings plainSettings(std::uint32_t port) {
    PlainSettings found;
    for (const std::uint32_t mode : modesOf(port))
      for (const std::uint32_t state : {active, asyncStop, syncStop})
        found[{mode, state}] = plainWay({mode, state}, port);
    createOnFreshBoard();
    return found;
  }

  // The camera trigger's source, then each output's.
  std::vector<std::int32_t> sourceIds() const {
    std::vector<std::int32_t> ids{cameraActionCommandSourceId};
    for (std::int32_t output = 0; output + 1 < static_cast<std::int32_t>(row().startUpRoutes.size()); ++output)
      ids.push_back(triggerOutSelect0Id + output);
    return ids;
  }
  // The plain way's settings with the routing of the cached sources in place of the start-up ones:
  // the camera trigger on its source, each output on its source, or grounded with its invert.
  Routing withCachedSources(Routing expected, const Pair& pair, std::uint32_t port) {
    std::vector<Route> routes;
    for (const std::int32_t id : sourceIds()) routes.push_back(row().sourceRoutes.at(get(id, port)));
    if (pair.state == asyncStop)
      for (std::size_t output = 1; output < routes.size(); ++output) routes[output].select = row().constantLevel;
    putRoutes(expected, routes);
    return expected;
  }

  // The writes since the log was cleared let no pulses out on the way to `pair`, judged on the
  // register that stops the mode's pulses: into the active state, no routing write follows the
  // write that lets them out; into a stop, none lets them out, and nothing but a grounding is
  // routed while they can pass. Pulses that passed before the set are none that it lets out. On a
  // port with a slave select, the master's pulses pass while that select and the pulse-form
  // generators' enable are both on: in any mode nothing but a grounding, or the select turned
  // off, is routed while they pass, those that passed before the set included.
  void expectNoPulsesLetOut(const Pair& pair, std::uint32_t port) {
    const PulseStop* stop = pulseStopOf(pair.mode);
    std::uint64_t gate = gateBefore_;
    Gates master = masterBefore_;
    bool letOut = false;
    for (const UnitWrite& write : unitWrites(port)) {
      const bool masterPassed = master.slave == 1 && master.generators == 1;
      if (write.unitRegister == slaveSelectRegister) master.slave = write.value;
      if (write.unitRegister == generatorsEnableRegister) master.generators = write.value;
      if (stop != nullptr && write.unitRegister == stop->unitRegister) {
        const bool opens = write.value != stop->value && gate == stop->value;
        EXPECT_FALSE(pair.state != active && opens) << "the pulses are let out into the stop";
        letOut = letOut || opens;
        gate = write.value;
        continue;
      }
      if (!routesCameraOrOutput(write) && write.unitRegister != slaveSelectRegister) continue;
      const bool grounds = groundsOutput(write);
      const bool closesMaster = write.unitRegister == slaveSelectRegister && write.value == 0;
      EXPECT_FALSE(masterPassed && !grounds && !closesMaster)
          << write.unitRegister << " is routed while the master's pulses pass";
      if (stop == nullptr) continue;
      if (pair.state == active) {
        EXPECT_FALSE(letOut) << write.unitRegister << " is routed after the pulses were let out";
      } else {
        EXPECT_TRUE(grounds || gate == stop->value) << write.unitRegister << " is routed while the pulses pass";
      }
    }
  }
  // The port whose trigger unit the first write the log holds refused was meant for; the ports count
  // where it holds none, or the first was no port's.
  std::uint32_t refusedPort() const {
    for (std::uint64_t i = 0; i < boardsim_log_count(); ++i) {
      BoardsimLogEntry entry{};
      if (boardsim_log_entry(i, &entry) != 0 || entry.isError == 0) continue;
      for (std::uint32_t port = 0; port < row().ports; ++port)
        if (startsWith(entry.name, unitRegister(port, "").c_str())) return port;
      break;
    }
    return row().ports;
  }
  // The registers that stop the mode's pulses and the master's, as they were before the set whose
  // writes are checked.
  void noteGate(const Pair& pair, std::uint32_t port) {
    const PulseStop* stop = pulseStopOf(pair.mode);
    gateBefore_ = stop != nullptr ? unitValue(port, stop->unitRegister) : 0;
    masterBefore_ = port != 0 ? Gates{unitValue(port, slaveSelectRegister), unitValue(port, generatorsEnableRegister)}
                              : Gates{};
    boardsim_log_clear();
  }

private:
  // The slave select and the pulse-form generators' enable, through which the master's pulses pass.
  struct Gates {
    std::uint64_t slave = 0;
    std::uint64_t generators = 0;
  };
  std::uint64_t gateBefore_ = 0;
  Gates masterBefore_;
};

// The port active in the generator mode; the stop's second write (output 1's grounding) fails, so
// output 0 alone is grounded. The host sets the active state again.
TEST_P(TriggerFailedStepTest, AStopCutShortIsUndoneByTheNextSetOfTheActiveState) {
  constexpr std::uint32_t port = 1;
  ASSERT_EQ(set(triggerStateId, active, port), 0);
  failWrite(2);
  EXPECT_EQ(set(triggerStateId, asyncStop, port), boardFault);
  EXPECT_EQ(get(triggerStateId, port), active);
  ASSERT_EQ(unitValue(port, outputSelect(0)), row().constantLevel);
  EXPECT_EQ(set(triggerStateId, active, port), 0);
  expectPortAs({generatorMode, active}, port);
}

// Output 1 set to INPUT_BYPASS (10) while active; its invert write fails after its select was
// written, and the getter keeps the source it had (NOT_PULSEGEN1, 7). The next set of the active
// state applies the cached sources again.
TEST_P(TriggerFailedStepTest, ASourceWhoseInvertWriteFailedIsAppliedAgainByTheNextSetOfTheActiveState) {
  constexpr std::uint32_t port = 1;
  constexpr std::uint32_t notPulseGen1 = 7;
  constexpr std::uint32_t inputBypass = 10;
  ASSERT_EQ(set(triggerStateId, active, port), 0);
  ASSERT_EQ(boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_NAME, 0,
                               unitRegister(port, "TriggerOutput_Select1_Polarity_Invert").c_str(), 0, boardFault),
            0);
  EXPECT_EQ(set(triggerOutSelect1Id, inputBypass, port), boardFault);
  EXPECT_EQ(get(triggerOutSelect1Id, port), notPulseGen1);
  ASSERT_NE(unitValue(port, outputSelect(1)), row().startUpRoutes[2].select);
  EXPECT_EQ(set(triggerStateId, active, port), 0);
  expectPortAs({generatorMode, active}, port);
}

// The camera trigger's source set to INPUT_BYPASS (10) while active in the external mode; its
// invert write fails, so the camera trigger takes the new select with the old invert. The next set
// stops the trigger asynchronously: the camera trigger carries its cached source again.
TEST_P(TriggerFailedStepTest, ACameraTriggerSourceCutShortIsPutRightByTheNextStop) {
  constexpr std::uint32_t port = 1;
  constexpr std::uint32_t inputBypass = 10;
  ASSERT_EQ(setPair({externalMode, active}, port), 0);
  ASSERT_EQ(boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_NAME, 0,
                               unitRegister(port, "TriggerCamera_SelectTriggerCamera_Polarity_Invert").c_str(), 0,
                               boardFault),
            0);
  EXPECT_EQ(set(cameraActionCommandSourceId, inputBypass, port), boardFault);
  boardsim_fault_clear();
  ASSERT_NE(unitValue(port, "TriggerCamera_SelectTriggerCamera_Select_Select"), row().startUpRoutes[0].select);
  EXPECT_EQ(set(triggerStateId, asyncStop, port), 0);
  expectPortAs({externalMode, asyncStop}, port);
  EXPECT_EQ(unitValue(port, "TriggerCamera_SelectTriggerCamera_Select_Select"), row().startUpRoutes[0].select);
}

// Port 1 active; a change of mode fails at its first write after the outputs' grounding and the
// slave select's write, leaving the select as given; the set of a mode that follows routes without
// letting the master's pulses pass. From the software mode to the synchronized one, the select left
// on, then into the generator mode: the select goes off before anything is routed. From the
// synchronized mode to the software one, the select left off, then the synchronized mode again:
// the pulse-form generators go off before the select goes on and the outputs are routed, and on last.
TEST_P(TriggerFailedStepTest, ARepairRoutesWhileNoPulsesOfTheMasterPass) {
  struct Repair {
    Pair from;
    std::uint32_t refusedMode;
    std::uint64_t slaveSelectLeft;
    std::uint32_t nextMode;
  };
  constexpr std::uint32_t port = 1;
  for (const Repair& repair : {Repair{{softwareMode, active}, synchronizedMode, 1, generatorMode},
                               Repair{{synchronizedMode, active}, softwareMode, 0, synchronizedMode}}) {
    SCOPED_TRACE(::testing::Message() << shown(repair.from) << " to mode " << repair.refusedMode);
    ASSERT_EQ(setPair(repair.from, port), 0);
    failWrite(writesAfterGroundingAndSlaveSelect());
    EXPECT_EQ(set(areaTriggerModeId, repair.refusedMode, port), boardFault);
    boardsim_fault_clear();
    ASSERT_EQ(unitValue(port, slaveSelectRegister), repair.slaveSelectLeft);
    const Pair next{repair.nextMode, active};
    noteGate(next, port);
    EXPECT_EQ(set(areaTriggerModeId, repair.nextMode, port), 0);
    expectPortAs(next, port);
    expectNoPulsesLetOut(next, port);
    createOnFreshBoard();
  }
}

// Every stop and every change of mode while stopped, from the start-up pair (generator mode,
// stopped synchronously): the equal stop, the other stop, then each mode in both stops, back to the
// generator mode.
Sequence stoppedChanges(std::uint32_t port) {
  Sequence changes{{triggerStateId, syncStop}, {triggerStateId, asyncStop}};
  for (const std::uint32_t mode : modesOf(port)) {
    if (mode == generatorMode) continue;
    for (const Change change : {Change{areaTriggerModeId, mode}, Change{triggerStateId, syncStop},
                                Change{triggerStateId, asyncStop}})
      changes.push_back(change);
  }
  changes.push_back({areaTriggerModeId, generatorMode});
  return changes;
}

// A design that holds generator 0's width at 4,000,000,000 ticks (64 s), as an earlier host can
// leave the board, with the start-up rate of 8 Hz: the start is refused before any step and the
// port stays as it was. Every stop and change of mode while stopped is then taken and leaves the
// port as on a board where no start was refused; once the width fits, the start is taken.
TEST_P(TriggerFailedStepTest, AStartTheRateRefusesLeavesThePortAsItWas) {
  for (const std::uint32_t port : testedPorts) {
    SCOPED_TRACE(::testing::Message() << "port " << port);
    const Sequence changes = stoppedChanges(port);
    std::vector<Routing> expected;
    ASSERT_NO_FATAL_FAILURE(createOnBoardWithWidth(port));
    for (const Change& change : changes) {
      ASSERT_EQ(set(change.id, change.value, port), 0);
      expected.push_back(settings(port, get(areaTriggerModeId, port)));
    }

    ASSERT_NO_FATAL_FAILURE(createOnBoardWithWidth(port));
    boardsim_log_clear();
    EXPECT_EQ(set(triggerStateId, active, port), timingConflict);
    EXPECT_TRUE(unitWrites(port).empty()) << "the refused start wrote the trigger unit";
    EXPECT_EQ(get(triggerStateId, port), syncStop);
    Sequence applied;
    for (std::size_t index = 0; index < changes.size(); ++index) {
      applied.push_back(changes[index]);
      ASSERT_EQ(set(changes[index].id, changes[index].value, port), 0) << shown(applied);
      EXPECT_EQ(settings(port, get(areaTriggerModeId, port)), expected[index]) << shown(applied);
    }
    ASSERT_EQ(setDouble(generator0WidthId, fittingWidth, port), 0);
    EXPECT_EQ(set(triggerStateId, active, port), 0);
    expectPortAs({generatorMode, active}, port);
  }
}

// Every set into the active state that starts the generator or rearms it with its queue, on a
// board where generator 0's width or delay was made 64 s behind the instance: a change of the state
// into the active state in the generator, external and software modes, and every change of mode
// while active into one of them, the synchronized mode's too, is refused before any step, writes
// nothing to the trigger unit and leaves the port's mode and state as they were. The synchronized
// mode takes the master's pulses and starts no generator: a set into it while active is taken.
TEST_P(TriggerFailedStepTest, EverySetThatStartsTheGeneratorIsRefusedWhereTheRateDoesNotFit) {
  for (const std::uint32_t port : testedPorts) {
    for (const char* longTime : {generator0WidthRegister, generator0DelayRegister}) {
      for (const Transition& transition : transitionsThroughActive(port)) {
        if (transition.to.state != active) continue;
        SCOPED_TRACE(::testing::Message() << "port " << port << ", " << longTime << " long: "
                                          << shown(transition.from) << " to " << shown(transition.to));
        ASSERT_NO_FATAL_FAILURE(createOnFreshBoard());
        ASSERT_EQ(setPair(transition.from, port), 0);
        ASSERT_NO_FATAL_FAILURE(presetUnitValue(port, longTime, longTicks));
        boardsim_log_clear();
        if (transition.to.mode == synchronizedMode) {
          EXPECT_EQ(change(transition, port), 0);
          expectPortAs(transition.to, port);
          continue;
        }
        EXPECT_EQ(change(transition, port), timingConflict);
        EXPECT_TRUE(unitWrites(port).empty()) << "the refused set wrote the trigger unit";
        EXPECT_EQ(get(areaTriggerModeId, port), transition.from.mode);
        EXPECT_EQ(get(triggerStateId, port), transition.from.state);
      }
    }
  }
}

// The external and the software modes, each active and stopped synchronously.
constexpr Pair externalAndSoftwarePairs[] = {
    {externalMode, active}, {externalMode, syncStop}, {softwareMode, active}, {softwareMode, syncStop}};

// The queue turned on outside the generator mode sets the rate again, judged as a start is: on a
// board where generator 0's width or delay was made 64 s behind the instance, in the external and
// the software modes, stopped or active, it is refused, writes nothing to the trigger unit and
// leaves the queue mode off.
TEST_P(TriggerFailedStepTest, TheQueueTurnedOnIsRefusedWhereTheRateDoesNotFit) {
  for (const std::uint32_t port : testedPorts) {
    for (const char* longTime : {generator0WidthRegister, generator0DelayRegister}) {
      for (const Pair& pair : externalAndSoftwarePairs) {
        SCOPED_TRACE(::testing::Message() << "port " << port << ", " << longTime << " long, " << shown(pair));
        ASSERT_NO_FATAL_FAILURE(createOnFreshBoard());
        ASSERT_EQ(setPair(pair, port), 0);
        ASSERT_EQ(set(triggerQueueModeId, queueOff, port), 0);
        ASSERT_NO_FATAL_FAILURE(presetUnitValue(port, longTime, longTicks));
        boardsim_log_clear();
        EXPECT_EQ(set(triggerQueueModeId, queueOn, port), timingConflict);
        EXPECT_TRUE(unitWrites(port).empty()) << "the refused queue mode wrote the trigger unit";
        EXPECT_EQ(get(triggerQueueModeId, port), queueOff);
      }
    }
  }
}

// An asynchronous stop in the external or the software mode, from the active state or from the
// synchronous stop the mode was set in, that the board cuts short at output 1's grounding; then a
// width the rate does not fit made on the board. The next stop puts the port right, rearming the
// generator that a port never active still holds, and is taken, since no stop judges the rate; it
// leaves the port as the plain way. The port is whole then: the equal stop and the change to the
// synchronous stop write nothing to the trigger unit.
TEST_P(TriggerFailedStepTest, AStopThatPutsAPortRightIsTakenWhereTheRateDoesNotFitAndLeavesItWhole) {
  for (const std::uint32_t port : testedPorts) {
    const PlainSettings plain = plainSettings(port);
    for (const Pair& from : externalAndSoftwarePairs) {
      const std::uint32_t mode = from.mode;
      SCOPED_TRACE(::testing::Message() << "port " << port << ", from " << shown(from));
      ASSERT_NO_FATAL_FAILURE(createOnFreshBoard());
      ASSERT_EQ(setPair(from, port), 0);
      ASSERT_NO_FATAL_FAILURE(failWrite(2));
      EXPECT_EQ(set(triggerStateId, asyncStop, port), boardFault);
      boardsim_fault_clear();
      ASSERT_NO_FATAL_FAILURE(presetUnitValue(port, generator0WidthRegister, longTicks));
      EXPECT_EQ(set(triggerStateId, asyncStop, port), 0);
      expectPortAs({mode, asyncStop}, port);
      EXPECT_EQ(settings(port, mode), plain.at({mode, asyncStop}));
      for (const std::uint32_t state : {asyncStop, syncStop}) {
        boardsim_log_clear();
        EXPECT_EQ(set(triggerStateId, state, port), 0);
        EXPECT_TRUE(unitWrites(port).empty()) << "the set of state " << state << " wrote the trigger unit";
      }
    }
  }
}

// A configuration file that starts port 1's trigger, loaded while the board refuses a design write
// of the start once: the load fails, the port keeps its stop, and the next set of the stop puts the
// port right.
TEST_P(TriggerFailedStepTest, AWriteRefusedWhileALoadStartsTheTriggerFailsTheLoad) {
  constexpr std::uint32_t port = 1;
  constexpr std::int32_t configLoadFailed = -5000;
  const ScratchFolder scratch{runningTestName()};
  const std::string file = (scratch.path() / "active.dcf").string();
  ASSERT_EQ(applet().Fg_saveConfig(slot(), file.c_str()), 0);
  Lines lines = readLines(file);
  replaceValue(lines, port, "FG_TRIGGERSTATE", std::to_string(active));
  writeLines(lines, file);
  const PlainSettings plain = plainSettings(port);
  ASSERT_EQ(boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_NAME, 0,
                               unitRegister(port, generatorsEnableRegister).c_str(), 0, boardFault),
            0);
  EXPECT_EQ(applet().Fg_loadConfig(slot(), file.c_str()), configLoadFailed);
  boardsim_fault_clear();
  EXPECT_EQ(get(triggerStateId, port), syncStop);
  EXPECT_EQ(set(triggerStateId, syncStop, port), 0);
  EXPECT_EQ(settings(port, generatorMode), plain.at({generatorMode, syncStop}));
}

// A host's first sets on a new instance: those of the default set, or, created without it, one set
// of the mode or the state on every port, from the start-up pair (generator mode, stopped
// synchronously); the first port, which has no synchronized mode, takes the external mode in its
// place.
struct FirstSet {
  const char* name;
  std::int32_t flags;
  std::vector<Change> changes;
};
const FirstSet firstSets[] = {
    {"the default set", 0, {}},
    {"the stop held", 1, {{triggerStateId, syncStop}}},
    {"the external mode", 1, {{areaTriggerModeId, externalMode}}},
    {"the synchronized mode", 1, {{areaTriggerModeId, synchronizedMode}}},
    {"the active state", 1, {{triggerStateId, active}}},
};

std::vector<Change> changesOn(const FirstSet& first, std::uint32_t port) {
  std::vector<Change> changes = first.changes;
  for (Change& change : changes)
    if (port == 0 && change.id == areaTriggerModeId && change.value == synchronizedMode) change.value = externalMode;
  return changes;
}

Pair pairAfter(const FirstSet& first, std::uint32_t port) {
  Pair pair{generatorMode, syncStop};
  for (const Change& change : changesOn(first, port))
    (change.id == areaTriggerModeId ? pair.mode : pair.state) = change.value;
  return pair;
}

// What an earlier host can leave in every port's trigger unit: the external trigger and the slave
// mode selected, the pulse-form generators and the queue on, the generator running.
constexpr std::pair<const char*, std::uint64_t> usedUnitValues[] = {
    {externalSelectRegister, 1}, {slaveSelectRegister, 1},   {generatorsEnableRegister, 1},
    {generatorQueueRegister, 1}, {generatorHoldRegister, 0},
};

// Each design write of the start-up pass, which readies every port in turn and ends at the first
// failure, refused once, on a fresh board and on one an earlier host used: instance creation
// succeeds; the ports the pass readied are as a start-up without the refusal leaves them on that
// board, and a set of the pair they hold writes nothing; after the first sets the port it was
// refused on and every later one are as the plain way to its pair leaves a fresh board, and no set
// lets pulses out on the way, though in the synchronized mode their own generator stays as
// start-up left it; then an equal set writes nothing on any port, and none stopped in the
// generator mode keeps its generator running.
TEST_P(TriggerFailedStepTest, EveryWriteOfTheStartUpRefusedOnceLeavesEveryPortRightAfterItsFirstSet) {
  renewBoard();
  ASSERT_NE(create(1), nullptr);
  const auto startUpWrites = static_cast<std::int64_t>(loggedCalls("Fg_setParameterWithType").size());
  ASSERT_GT(startUpWrites, 0);
  const Pair startUpPair{generatorMode, syncStop};
  for (const bool used : {false, true}) {
    for (const FirstSet& first : firstSets) {
      SCOPED_TRACE(::testing::Message() << (used ? "a used board, " : "a fresh board, ") << first.name);
      const auto renewBoardAsUsed = [&] {
        renewBoard();
        for (std::uint32_t port = 0; used && port < row().ports; ++port)
          for (const auto& [rest, value] : usedUnitValues) {
            if (port == 0 && std::string_view{rest} == slaveSelectRegister) continue;  // the first port has none
            ASSERT_NO_FATAL_FAILURE(presetUnitValue(port, rest, value));
          }
      };
      const auto setFirst = [&] {
        for (std::uint32_t port = 0; port < row().ports; ++port) {
          for (const Change& change : changesOn(first, port)) {
            noteGate(pairAfter(first, port), port);
            ASSERT_EQ(set(change.id, change.value, port), 0);
            expectNoPulsesLetOut(pairAfter(first, port), port);
          }
        }
      };
      std::vector<Routing> whole;
      std::vector<Routing> plain;
      ASSERT_NO_FATAL_FAILURE(renewBoardAsUsed());
      ASSERT_NE(create(first.flags), nullptr);
      for (std::uint32_t port = 0; port < row().ports; ++port) whole.push_back(settings(port, startUpPair.mode));
      for (std::uint32_t port = 0; port < row().ports; ++port)
        plain.push_back(plainWay(pairAfter(first, port), port, first.flags));
      for (std::int64_t occurrence = 1; occurrence <= startUpWrites; ++occurrence) {
        SCOPED_TRACE(::testing::Message() << "write " << occurrence << " refused");
        ASSERT_NO_FATAL_FAILURE(renewBoardAsUsed());
        ASSERT_NO_FATAL_FAILURE(failWrite(occurrence));
        ASSERT_NE(create(first.flags), nullptr);
        boardsim_fault_clear();
        const std::uint32_t refused = refusedPort();
        ASSERT_LT(refused, row().ports) << "the refused write was no port's";
        for (std::uint32_t port = 0; port < refused; ++port) {
          EXPECT_EQ(settings(port, startUpPair.mode), whole[port]) << "port " << port << ", which the pass readied";
          boardsim_log_clear();
          EXPECT_EQ(set(triggerStateId, startUpPair.state, port), 0);
          EXPECT_THAT(unitWrites(port), ::testing::IsEmpty()) << "port " << port << ", which the pass readied";
        }
        std::vector<Routing> startedUp;
        for (std::uint32_t port = 0; port < row().ports; ++port) startedUp.push_back(generatorSettings(port));
        ASSERT_NO_FATAL_FAILURE(setFirst());
        for (std::uint32_t port = refused; port < row().ports; ++port) {
          const Pair pair = pairAfter(first, port);
          EXPECT_EQ(settings(port, pair.mode), plain[port]) << "port " << port << ", which the pass did not ready";
          if (pair.mode == synchronizedMode) {
            EXPECT_EQ(generatorSettings(port), startedUp[port]) << "port " << port << "'s own generator";
          }
        }
        for (std::uint32_t port = 0; port < row().ports; ++port) {
          const Pair pair = pairAfter(first, port);
          boardsim_log_clear();
          EXPECT_EQ(set(triggerStateId, pair.state, port), 0) << "port " << port;
          EXPECT_THAT(unitWrites(port), ::testing::IsEmpty()) << "port " << port << " after its first set";
          if (pair.mode == generatorMode && pair.state != active) {
            EXPECT_EQ(unitValue(port, generatorHoldRegister), 1u) << "port " << port << "'s generator runs";
          }
        }
      }
    }
  }
}

// The same width, and a stop that a design write cut short after grounding output 0: the start is
// refused before any step and the port stays part way; the next stop puts it right without judging
// the rate, every later stop and change of mode while stopped is taken, and once the width fits
// the start is taken and ends as the plain way.
TEST_P(TriggerFailedStepTest, AStartTheRateRefusesAfterAFailedWriteLeavesThePortToBePutRight) {
  for (const std::uint32_t port : testedPorts) {
    SCOPED_TRACE(::testing::Message() << "port " << port);
    const PlainSettings plain = plainSettings(port);
    ASSERT_NO_FATAL_FAILURE(createOnBoardWithWidth(port));
    failWrite(2);
    EXPECT_EQ(set(triggerStateId, asyncStop, port), boardFault);
    boardsim_fault_clear();
    ASSERT_EQ(unitValue(port, outputSelect(0)), row().constantLevel);
    boardsim_log_clear();
    EXPECT_EQ(set(triggerStateId, active, port), timingConflict);
    EXPECT_TRUE(unitWrites(port).empty()) << "the refused start wrote the trigger unit";
    bool repaired = false;
    for (const Change& change : stoppedChanges(port)) {
      const Pair pair{get(areaTriggerModeId, port), get(triggerStateId, port)};
      const Pair target{change.id == areaTriggerModeId ? change.value : pair.mode,
                        change.id == triggerStateId ? change.value : pair.state};
      ASSERT_EQ(set(change.id, change.value, port), 0) << shown(target);
      expectPortAs(target, port);
      if (!repaired) {
        EXPECT_EQ(settings(port, target.mode), plain.at({target.mode, target.state})) << shown(target);
      }
      repaired = true;
    }
    ASSERT_EQ(setDouble(generator0WidthId, fittingWidth, port), 0);
    EXPECT_EQ(set(triggerStateId, active, port), 0);
    expectPortAs({generatorMode, active}, port);
    EXPECT_EQ(settings(port, generatorMode), plain.at({generatorMode, active}));
  }
}

// Each design write of each change through the active state fails once, from the pair reached the
// plain way or by setting its mode and then its state; the host then sets again the value it
// wanted, the mode or the state the port still reads, or another mode.
TEST_P(TriggerFailedStepTest, EveryWriteOfAChangeThroughTheActiveStateFailedOnceEndsAsThePlainWay) {
  enum class NextSet { Wanted, ModeHeld, StateHeld, OtherMode };
  struct Next {
    NextSet kind;
    std::uint32_t mode;  // the other mode
  };
  for (const std::uint32_t port : testedPorts) {
    const PlainSettings plain = plainSettings(port);
    for (const bool plainly : {true, false}) {
      for (const Transition& transition : transitionsThroughActive(port)) {
        std::vector<Next> nextSets{{NextSet::Wanted, 0}, {NextSet::ModeHeld, 0}, {NextSet::StateHeld, 0}};
        for (const std::uint32_t mode : modesOf(port))
          if (mode != transition.from.mode) nextSets.push_back({NextSet::OtherMode, mode});
        for (const Next& next : nextSets) {
          const Pair wanted = next.kind == NextSet::Wanted      ? transition.to
                              : next.kind == NextSet::OtherMode ? Pair{next.mode, transition.from.state}
                                                                : transition.from;
          for (std::int64_t occurrence = 1; occurrence <= mostWrites; ++occurrence) {
            SCOPED_TRACE(::testing::Message() << "port " << port << ": " << shown(transition.from)
                                              << (plainly ? " reached plainly" : "") << " to "
                                              << shown(transition.to) << ", write " << occurrence
                                              << " failed, then " << shown(wanted));
            if (plainly) {
              ASSERT_NO_FATAL_FAILURE(reachPlainly(transition.from, port));
              ASSERT_EQ(settings(port, transition.from.mode), plain.at({transition.from.mode, transition.from.state}));
            } else {
              ASSERT_EQ(setPair(transition.from, port), 0);
            }
            ASSERT_NO_FATAL_FAILURE(failWrite(occurrence));
            const std::int32_t code = change(transition, port);
            boardsim_fault_clear();
            if (code == 0) break;  // the change makes fewer writes (the software mode's stop none)
            ASSERT_EQ(code, boardFault);
            noteGate(wanted, port);
            const std::int32_t answer = next.kind == NextSet::Wanted      ? change(transition, port)
                                        : next.kind == NextSet::StateHeld ? set(triggerStateId, wanted.state, port)
                                                                          : set(areaTriggerModeId, wanted.mode, port);
            ASSERT_EQ(answer, 0);
            expectPortAs(wanted, port);
            EXPECT_EQ(settings(port, wanted.mode), plain.at({wanted.mode, wanted.state}));
            expectNoPulsesLetOut(wanted, port);
            if (HasFailure()) return;
          }
        }
      }
    }
  }
}

// Random paths of mode, state, queue-mode and source sets, a third of them with a design write
// failing, the repairs' own writes among them. After a set of the mode or the state that succeeds
// following a failed change or source set, the port's settings are the plain way's with the cached
// sources, and the set let no pulses out on the way. A queue-mode set is no change of the port, so
// its failure alone asks for no repair.
TEST_P(TriggerFailedStepTest, RandomPathsWithFailedWritesEndAsThePlainWayAfterEachRepair) {
  constexpr int paths = 200;
  constexpr int setsPerPath = 60;
  constexpr std::size_t failedWriteRange = 25;
  std::mt19937 random{45};
  const auto below = [&](std::size_t bound) { return static_cast<std::uint32_t>(random() % bound); };
  std::vector<std::uint32_t> sourceValues;
  for (const auto& [value, route] : row().sourceRoutes) sourceValues.push_back(value);
  const std::vector<std::int32_t> sources = sourceIds();
  for (const std::uint32_t port : testedPorts) {
    const PlainSettings plain = plainSettings(port);
    const std::vector<std::uint32_t> modes = modesOf(port);
    for (int path = 0; path < paths; ++path) {
      createOnFreshBoard();
      std::string shownPath;
      bool repairDue = false;
      for (int index = 0; index < setsPerPath; ++index) {
        const std::uint32_t kind = below(10);
        const bool failing = below(3) == 0;
        if (failing) {
          ASSERT_NO_FATAL_FAILURE(failWrite(1 + below(failedWriteRange)));
        }
        const Change change = kind < 4   ? Change{areaTriggerModeId, modes[below(modes.size())]}
                              : kind < 8 ? Change{triggerStateId, below(3)}
                              : kind < 9 ? Change{triggerQueueModeId, below(2)}
                                         : Change{sources[below(sources.size())], sourceValues[below(sourceValues.size())]};
        const Pair current{get(areaTriggerModeId, port), get(triggerStateId, port)};
        const Pair target{change.id == areaTriggerModeId ? change.value : current.mode,
                          change.id == triggerStateId ? change.value : current.state};
        if (repairDue) noteGate(target, port);
        const std::int32_t code = set(change.id, change.value, port);
        boardsim_fault_clear();
        shownPath += " " + std::to_string(change.id) + "=" + std::to_string(change.value) + (failing ? "!" : "") +
                     " -> " + std::to_string(code) + ",";
        if (code != 0) {
          repairDue = repairDue || change.id != triggerQueueModeId;
          continue;
        }
        if (!repairDue || (change.id != areaTriggerModeId && change.id != triggerStateId)) continue;
        repairDue = false;
        ASSERT_EQ(settings(port, target.mode), withCachedSources(plain.at({target.mode, target.state}), target, port))
            << "port " << port << ":" << shownPath;
        expectNoPulsesLetOut(target, port);
        ASSERT_FALSE(HasFailure()) << "port " << port << ":" << shownPath;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Family, TriggerFailedStepTest, ::testing::ValuesIn(routingApplets), AppletName{});

}  // namespace
}  // namespace velq::testing
