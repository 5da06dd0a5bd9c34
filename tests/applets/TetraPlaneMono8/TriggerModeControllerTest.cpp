// Mode and state changes of a port's trigger through the host's set entry: every cell of the
// transition table with the register writes its steps make, in order; failing steps; the software
// trigger.
#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/applets/common/SetterSession.h"

namespace velq::testing {
namespace {

constexpr std::int32_t wrongTriggerMode = -2140;
constexpr std::int32_t wrongTriggerState = -2141;
constexpr std::int32_t softwareTriggerBusy = -60;

constexpr std::int32_t areaTriggerMode = 300200;
constexpr std::int32_t triggerState = 300201;
constexpr std::int32_t rate = 90;
constexpr std::int32_t sendSoftwareTrigger = 8800;

// ATM_GENERATOR, ATM_EXTERNAL, ATM_SYNCHRONIZED, ATM_SOFTWARE; TS_ACTIVE, TS_ASYNC_STOP, TS_SYNC_STOP.
constexpr std::uint32_t G = 1, E = 2, Y = 3, S = 4;
constexpr std::uint32_t A = 0, AS = 1, SS = 2;

// The period register for the constructor's rate 8.0; its tick round trip gives the same ticks.
constexpr std::uint32_t periodAtEightHertz = 7812490;

using Writes = std::vector<std::string>;

// A write as "<register>=<value>", or "<register> failed" when the board failed it (a failed call
// takes no value). The register is named as the log holds it (cut to its name field) without
// "Device1_Process4_Trigger_" and the camera's "TriggerCam<k>_".
constexpr const char* unitPrefix = "Device1_Process4_Trigger_";

std::string registerShown(std::uint32_t camera, std::string name) {
  name.resize(std::min(name.size(), sizeof(BoardsimLogEntry{}.name) - 1));
  for (const std::string& prefix : {std::string(unitPrefix), "TriggerCam" + std::to_string(camera) + "_"})
    if (name.rfind(prefix, 0) == 0) name.erase(0, prefix.size());
  return name;
}
std::string shown(std::uint32_t camera, const std::string& name, std::uint32_t value) {
  return registerShown(camera, name) + "=" + std::to_string(value);
}
std::string failed(std::uint32_t camera, const std::string& name) { return registerShown(camera, name) + " failed"; }

// The full name of the camera's trigger-unit register `rest`.
std::string unitRegister(std::uint32_t camera, const std::string& rest) {
  return unitPrefix + ("TriggerCam" + std::to_string(camera) + "_") + rest;
}
// A write of the camera's trigger-unit register `rest`.
std::string write(std::uint32_t camera, const std::string& rest, std::uint32_t value) {
  return shown(camera, unitRegister(camera, rest), value);
}

// The controller's steps and the writes each makes on camera k.
enum class Step { Hold, Start, Rearm, Clear, Ground, Reapply, Ext0, Ext1, Slave0, Slave1, Pfg0, Pfg1 };
using enum Step;

Writes followedBy(Writes first, const Writes& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

Writes restartGenerator(std::uint32_t k, std::uint32_t queue) {
  return {write(k, "Generators_ClearQueuePulse_Mode", 1), write(k, "Generators_EnableQueue_Select", queue),
          write(k, "Generators_Generator_MinimumPeriod_Number", periodAtEightHertz),
          write(k, "PulseFormGenerators_Enable_Select", 1), write(k, "Generators_ClearQueuePulse_Mode", 0)};
}

Writes writesOf(std::uint32_t k, Step step) {
  switch (step) {
    case Hold: return {write(k, "Generators_ClearQueuePulse_Mode", 1)};
    case Start: return restartGenerator(k, 0);
    case Rearm:
      return followedBy(followedBy({write(k, "Downscale_Clear_Mode", 2)}, restartGenerator(k, 1)),
                        {write(k, "Generators_ClearDownscale_Mode", 2)});
    case Clear:
      return {shown(k, unitPrefix + ("Monitoring_CheckForMissingFrame_Cam" + std::to_string(k)) + "_ResetMissing_Mode",
                    2),
              write(k, "PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", 2),
              write(k, "PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", 2)};
    case Ground:
      return {write(k, "TriggerOutput_Select0_Select_Select", 3), write(k, "TriggerOutput_Select1_Select_Select", 3)};
    // The constructor's sources: camera trigger on pulse-form generator 0, the outputs inverted.
    case Reapply:
      return {write(k, "TriggerCamera_SelectTriggerCamera_Select_Select", 0),
              write(k, "TriggerCamera_SelectTriggerCamera_Polarity_Invert", 0),
              write(k, "TriggerOutput_Select0_Select_Select", 0), write(k, "TriggerOutput_Select0_Polarity_Invert", 1),
              write(k, "TriggerOutput_Select1_Select_Select", 1), write(k, "TriggerOutput_Select1_Polarity_Invert", 1)};
    case Ext0: return {write(k, "TriggerMode_SelectExternal_Select", 0)};
    case Ext1: return {write(k, "TriggerMode_SelectExternal_Select", 1)};
    case Slave0: return {write(k, "Synchronize_SlaveMode_Select", 0)};
    case Slave1: return {write(k, "Synchronize_SlaveMode_Select", 1)};
    case Pfg0: return {write(k, "PulseFormGenerators_Enable_Select", 0)};
    case Pfg1: return {write(k, "PulseFormGenerators_Enable_Select", 1)};
  }
  return {};
}

Writes writesOf(std::uint32_t k, const std::vector<Step>& steps) {
  Writes all;
  for (Step step : steps) all = followedBy(std::move(all), writesOf(k, step));
  return all;
}

struct Change {
  std::int32_t id;
  std::uint32_t value;
};
constexpr Change toState(std::uint32_t state) { return {triggerState, state}; }
constexpr Change toMode(std::uint32_t mode) { return {areaTriggerMode, mode}; }

// A cell: the pair before, the one setter's change, and the steps it takes.
struct Cell {
  std::uint32_t mode;
  std::uint32_t state;
  Change change;
  std::vector<Step> steps;
};

const std::vector<Cell> transitionTable{
    // State changes, mode unchanged.
    {G, A, toState(AS), {Ground, Hold}},
    {G, A, toState(SS), {Hold}},
    {G, AS, toState(A), {Clear, Reapply, Start}},
    {G, AS, toState(SS), {}},
    {G, SS, toState(A), {Clear, Start}},
    {G, SS, toState(AS), {Ground}},
    {E, A, toState(AS), {Ground, Ext0}},
    {E, A, toState(SS), {Ext0}},
    {E, AS, toState(A), {Rearm, Clear, Reapply, Ext1}},
    {E, AS, toState(SS), {}},
    {E, SS, toState(A), {Ground, Rearm, Clear, Reapply, Ext1}},
    {E, SS, toState(AS), {Ground}},
    {S, A, toState(AS), {Ground}},
    {S, A, toState(SS), {}},
    {S, AS, toState(A), {Rearm, Clear, Reapply}},
    {S, AS, toState(SS), {}},
    {S, SS, toState(A), {Ground, Rearm, Clear, Reapply}},
    {S, SS, toState(AS), {Ground}},
    {Y, A, toState(AS), {Ground, Pfg0}},
    {Y, A, toState(SS), {Pfg0}},
    {Y, AS, toState(A), {Clear, Reapply, Pfg1}},
    {Y, AS, toState(SS), {}},
    {Y, SS, toState(A), {Ground, Clear, Reapply, Pfg1}},
    {Y, SS, toState(AS), {Ground}},
    // Mode changes, state unchanged.
    {G, A, toMode(E), {Ground, Rearm, Clear, Reapply, Ext1}},
    {G, AS, toMode(E), {}},
    {G, SS, toMode(E), {}},
    {G, A, toMode(S), {Ground, Rearm, Clear, Reapply}},
    {G, AS, toMode(S), {}},
    {G, SS, toMode(S), {}},
    {G, A, toMode(Y), {Ground, Slave1, Clear, Reapply, Pfg1}},
    {G, AS, toMode(Y), {Slave1, Pfg0}},
    {G, SS, toMode(Y), {Ground, Slave1, Pfg0}},
    {E, A, toMode(G), {Ext0, Ground, Clear, Reapply, Start}},
    {E, AS, toMode(G), {Hold}},
    {E, SS, toMode(G), {Hold}},
    {E, A, toMode(S), {Ext0, Ground, Rearm, Clear, Reapply}},
    {E, AS, toMode(S), {}},
    {E, SS, toMode(S), {}},
    // The slave mode that the synchronized mode needs, before the generators are enabled.
    {E, A, toMode(Y), {Ext0, Ground, Clear, Reapply, Slave1, Pfg1}},
    {E, AS, toMode(Y), {Slave1, Pfg0}},
    {E, SS, toMode(Y), {Ground, Slave1, Pfg0}},
    {S, A, toMode(G), {Ground, Clear, Reapply, Start}},
    {S, AS, toMode(G), {Hold}},
    {S, SS, toMode(G), {Hold}},
    {S, A, toMode(E), {Ground, Rearm, Clear, Reapply, Ext1}},
    {S, AS, toMode(E), {}},
    {S, SS, toMode(E), {}},
    {S, A, toMode(Y), {Ground, Slave1, Clear, Reapply, Pfg1}},
    {S, AS, toMode(Y), {Slave1, Pfg0}},
    {S, SS, toMode(Y), {Ground, Slave1, Pfg0}},
    {Y, A, toMode(G), {Ground, Slave0, Clear, Reapply, Start}},
    {Y, AS, toMode(G), {}},
    {Y, SS, toMode(G), {}},
    {Y, A, toMode(E), {Ground, Slave0, Rearm, Clear, Reapply, Ext1}},
    {Y, AS, toMode(E), {}},
    {Y, SS, toMode(E), {}},
    {Y, A, toMode(S), {Ground, Slave0, Rearm, Clear, Reapply}},
    {Y, AS, toMode(S), {}},
    {Y, SS, toMode(S), {}},
};

// The synchronized mode exists on ports 1 to 3 only; the other cells run on port 0.
std::uint32_t portOf(const Cell& cell) {
  return cell.mode == Y || (cell.change.id == areaTriggerMode && cell.change.value == Y) ? 1 : 0;
}

// "G_A_state_AS": the pair before, and the parameter changed with its new value.
std::string nameOf(const Cell& cell) {
  constexpr const char* modes[] = {"", "G", "E", "Y", "S"};
  constexpr const char* states[] = {"A", "AS", "SS"};
  const bool modeChange = cell.change.id == areaTriggerMode;
  return std::string(modes[cell.mode]) + "_" + states[cell.state] + (modeChange ? "_mode_" : "_state_") +
         (modeChange ? modes[cell.change.value] : states[cell.change.value]);
}
std::string cellName(const ::testing::TestParamInfo<Cell>& info) { return nameOf(info.param); }
void PrintTo(const Cell& cell, std::ostream* out) { *out << nameOf(cell); }

class TriggerModeTest : public SetterSession {
protected:
  // Brings an untouched port from the constructor's pair (G, SS) to (mode, state), then clears the log.
  void bring(std::uint32_t port, std::uint32_t mode, std::uint32_t state) {
    if (mode != G) {
      ASSERT_EQ(set(areaTriggerMode, mode, port), 0);
    }
    if (state != SS) {
      ASSERT_EQ(set(triggerState, state, port), 0);
    }
    ASSERT_EQ(get(areaTriggerMode, port), mode);
    ASSERT_EQ(get(triggerState, port), state);
    boardsim_log_clear();
  }
  // The design writes since the log was last cleared, shown for the camera; a write on another
  // DMA index is marked "@<dma>".
  Writes writes(std::uint32_t camera) {
    Writes all;
    for (const BoardsimLogEntry& call : loggedCalls("Fg_setParameterWithType")) {
      std::uint32_t value = 0;
      std::memcpy(&value, call.value, sizeof value);
      std::string text = call.isError != 0 ? failed(camera, call.name) : shown(camera, call.name, value);
      if (call.dma != camera) text.append("@").append(std::to_string(call.dma));
      all.push_back(text);
    }
    return all;
  }
};

class TransitionTableTest : public TriggerModeTest, public ::testing::WithParamInterface<Cell> {};

TEST_P(TransitionTableTest, RunsTheCellsStepsInOrder) {
  const Cell& cell = GetParam();
  const std::uint32_t port = portOf(cell);
  ASSERT_NO_FATAL_FAILURE(bring(port, cell.mode, cell.state));
  ASSERT_EQ(set(cell.change.id, cell.change.value, port), 0);
  EXPECT_EQ(writes(port), writesOf(port, cell.steps));
  EXPECT_EQ(get(cell.change.id, port), cell.change.value);
}

INSTANTIATE_TEST_SUITE_P(EveryCell, TransitionTableTest, ::testing::ValuesIn(transitionTable), cellName);

TEST_F(TriggerModeTest, SettingTheCurrentModeOrStateRunsNoStep) {
  struct Pair {
    std::uint32_t port, mode, state;
  };
  for (const Pair& pair : {Pair{0, G, SS}, {1, E, A}, {2, Y, AS}, {3, S, A}}) {
    ASSERT_NO_FATAL_FAILURE(bring(pair.port, pair.mode, pair.state));
    ASSERT_EQ(set(triggerState, pair.state, pair.port), 0);
    ASSERT_EQ(set(areaTriggerMode, pair.mode, pair.port), 0);
    EXPECT_TRUE(writes(pair.port).empty()) << pair.port;
  }
}

TEST_F(TriggerModeTest, OnlyPortsOneToThreeHaveTheSynchronizedMode) {
  boardsim_log_clear();
  EXPECT_EQ(set(areaTriggerMode, Y, 0), valueOutOfRange);
  EXPECT_EQ(set(areaTriggerMode, 5, 1), valueOutOfRange);
  EXPECT_EQ(set(triggerState, 3, 1), valueOutOfRange);
  EXPECT_TRUE(writes(0).empty());
  EXPECT_EQ(get(areaTriggerMode, 0), G);
}

// Outputs grounded on entering TS_ASYNC_STOP are re-applied on every way back into TS_ACTIVE: through
// TS_SYNC_STOP the generator's start re-applies them before it starts.
TEST_F(TriggerModeTest, TheGeneratorsWayFromAsyncStopThroughSyncStopReappliesTheOutputs) {
  ASSERT_NO_FATAL_FAILURE(bring(0, G, A));
  for (const std::uint32_t state : {AS, SS, A}) ASSERT_EQ(set(triggerState, state), 0);
  EXPECT_EQ(writes(0), writesOf(0, {Ground, Hold, Clear, Reapply, Start}));
  EXPECT_EQ(designValue(unitRegister(0, "TriggerOutput_Select0_Select_Select").c_str(), 0), 0u);
  EXPECT_EQ(designValue(unitRegister(0, "TriggerOutput_Select1_Select_Select").c_str(), 0), 1u);
}

// Leaving the synchronized mode while stopped writes nothing; the way into TS_ACTIVE then takes the
// slave mode back first, so that no pulse of the master passes on the way.
TEST_F(TriggerModeTest, LeavingTheSynchronizedModeWhileStoppedClearsTheSlaveModeOnTheWayIntoTheActiveState) {
  struct Way {
    std::uint32_t mode;
    std::vector<Step> steps;
  };
  for (const Way& way : {Way{G, {Slave0, Clear, Reapply, Start}}, Way{E, {Slave0, Ground, Rearm, Clear, Reapply, Ext1}},
                         Way{S, {Slave0, Ground, Rearm, Clear, Reapply}}}) {
    ASSERT_NO_FATAL_FAILURE(bring(1, Y, SS));
    ASSERT_EQ(set(areaTriggerMode, way.mode, 1), 0);
    EXPECT_TRUE(writes(1).empty()) << way.mode;
    ASSERT_EQ(set(triggerState, A, 1), 0);
    EXPECT_EQ(writes(1), writesOf(1, way.steps)) << way.mode;
    ASSERT_EQ(set(triggerState, SS, 1), 0);
    ASSERT_EQ(set(areaTriggerMode, G, 1), 0);
  }
}

// A step that fails ends the transition: the writes before it stay, the cache keeps the old pair.
struct FailedStep {
  const char* name;
  std::uint32_t mode;
  std::uint32_t state;
  Change change;
  const char* failedWrite;  // the trigger-unit register whose write the board fails
  std::int32_t code;
  Writes written;
};

constexpr std::uint32_t failingPort = 3;
constexpr std::int32_t injectedCode = -77;

// The steps' writes up to the one that fails, which is written and refused.
Writes failingAt(const std::vector<Step>& steps, const char* failedWrite) {
  Writes written = writesOf(failingPort, steps);
  const std::string name = unitRegister(failingPort, failedWrite);
  const std::string attempted = registerShown(failingPort, name) + "=";
  const auto at = std::find_if(written.begin(), written.end(),
                               [&](const std::string& w) { return w.starts_with(attempted); });
  written.erase(at, written.end());
  written.push_back(failed(failingPort, name));
  return written;
}

const std::vector<FailedStep> failedSteps{
    {"StartsPeriod", G, SS, toState(A), "Generators_Generator_MinimumPeriod_Number", injectedCode,
     failingAt({Clear, Start}, "Generators_Generator_MinimumPeriod_Number")},
    {"RearmsPeriod", G, A, toMode(E), "Generators_Generator_MinimumPeriod_Number", injectedCode,
     failingAt({Ground, Rearm}, "Generators_Generator_MinimumPeriod_Number")},
    {"RearmsDownscaleClear", S, A, toMode(E), "Generators_ClearDownscale_Mode", injectedCode,
     failingAt({Ground, Rearm}, "Generators_ClearDownscale_Mode")},
};

class FailedStepTest : public TriggerModeTest, public ::testing::WithParamInterface<FailedStep> {};

TEST_P(FailedStepTest, EndsTheTransitionAndKeepsTheOldPairCached) {
  const FailedStep& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(bring(failingPort, c.mode, c.state));
  const std::string name = unitRegister(failingPort, c.failedWrite);
  ASSERT_EQ(boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_NAME, 0, name.c_str(), 0, injectedCode), 0);
  boardsim_log_clear();
  EXPECT_EQ(set(c.change.id, c.change.value, failingPort), c.code);
  EXPECT_EQ(writes(failingPort), c.written);
  EXPECT_EQ(get(areaTriggerMode, failingPort), c.mode);
  EXPECT_EQ(get(triggerState, failingPort), c.state);
}

std::string failedStepName(const ::testing::TestParamInfo<FailedStep>& info) { return info.param.name; }
void PrintTo(const FailedStep& step, std::ostream* out) { *out << step.name; }

INSTANTIATE_TEST_SUITE_P(Steps, FailedStepTest, ::testing::ValuesIn(failedSteps), failedStepName);

TEST_F(TriggerModeTest, SoftwareTriggersNeedTheSoftwareModeAnActiveTriggerAndAnIdleGenerator) {
  EXPECT_EQ(set(sendSoftwareTrigger, 0), valueOutOfRange);
  EXPECT_EQ(set(sendSoftwareTrigger, 2), valueOutOfRange) << "one pulse at a time without the queue";
  EXPECT_EQ(set(sendSoftwareTrigger, 1), wrongTriggerMode);
  ASSERT_EQ(set(areaTriggerMode, E), 0);
  EXPECT_EQ(set(sendSoftwareTrigger, 1), wrongTriggerMode);
  ASSERT_EQ(set(areaTriggerMode, S), 0);
  EXPECT_EQ(set(sendSoftwareTrigger, 1), wrongTriggerState);
  EXPECT_EQ(get(sendSoftwareTrigger), 1u);
  ASSERT_EQ(set(triggerState, A), 0);
  // A generator still sending: its maximum not reached.
  const std::string maximumReached = unitRegister(0, "Generators_Generator_MaximumReached_Status");
  ASSERT_EQ(boardsim_set_design_value(board_, maximumReached.c_str(), 0, 0), 0);
  boardsim_log_clear();
  EXPECT_EQ(set(sendSoftwareTrigger, 1), softwareTriggerBusy) << "the generator has not reached its maximum";
  EXPECT_TRUE(writes(0).empty());
  ASSERT_EQ(boardsim_set_design_value(board_, maximumReached.c_str(), 0, 1), 0);
  ASSERT_EQ(set(sendSoftwareTrigger, 1), 0);
  EXPECT_EQ(writes(0), Writes{write(0, "TriggerMode_SoftwareTrigger_Mode", 2)});
}

}  // namespace
}  // namespace velq::testing
