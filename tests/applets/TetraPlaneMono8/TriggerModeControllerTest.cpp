// Mode and state changes of a port's trigger through the host's set entry: the steps each
// transition writes to the trigger unit, in order, and the software trigger.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/applets/TetraPlaneMono8/SetterSession.h"

namespace velq::testing {
namespace {

constexpr std::int32_t wrongTriggerMode = -2140;
constexpr std::int32_t wrongTriggerState = -2141;
constexpr std::int32_t softwareTriggerBusy = -60;

constexpr std::int32_t areaTriggerMode = 300200;
constexpr std::int32_t triggerState = 300201;
constexpr std::int32_t rate = 90;
constexpr std::int32_t sendSoftwareTrigger = 8800;
constexpr std::uint32_t generator = 1, external = 2, synchronized = 3, software = 4;
constexpr std::uint32_t active = 0, syncStop = 2;

// Step writes as "<register>=<value>", the register named as the log holds it (cut to its name
// field) without "Device1_Process4_Trigger_" and the camera's "TriggerCam<k>_". The period's value
// depends on the stored rate and is left out.
constexpr const char* unitPrefix = "Device1_Process4_Trigger_";
constexpr const char* periodRegister = "Generators_Generator_MinimumPeriod_Number";

std::string shown(std::uint32_t camera, std::string name, std::uint32_t value) {
  name.resize(std::min(name.size(), sizeof(BoardsimLogEntry{}.name) - 1));
  for (const std::string& prefix : {std::string(unitPrefix), "TriggerCam" + std::to_string(camera) + "_"})
    if (name.rfind(prefix, 0) == 0) name.erase(0, prefix.size());
  return name == periodRegister ? name : name + "=" + std::to_string(value);
}
// A write of the camera's trigger-unit register `rest`.
std::string step(std::uint32_t camera, const std::string& rest, std::uint32_t value) {
  return shown(camera, unitPrefix + ("TriggerCam" + std::to_string(camera) + "_") + rest, value);
}

std::vector<std::string> clearSteps(std::uint32_t k) {
  return {shown(k, unitPrefix + ("Monitoring_CheckForMissingFrame_Cam" + std::to_string(k)) + "_ResetMissing_Mode", 2),
          step(k, "PulseFormGenerators_PulseFormGenerator0_ClearDownscale_Mode", 2),
          step(k, "PulseFormGenerators_PulseFormGenerator1_ClearDownscale_Mode", 2)};
}
std::vector<std::string> startSteps(std::uint32_t k, std::uint32_t queue = 0) {
  return {step(k, "Generators_ClearQueuePulse_Mode", 1), step(k, "Generators_EnableQueue_Select", queue),
          step(k, periodRegister, 0), step(k, "PulseFormGenerators_Enable_Select", 1),
          step(k, "Generators_ClearQueuePulse_Mode", 0)};
}
std::vector<std::string> groundSteps(std::uint32_t k) {
  return {step(k, "TriggerOutput_Select0_Select_Select", 3), step(k, "TriggerOutput_Select1_Select_Select", 3)};
}
// The constructor's sources: camera trigger on pulse-form generator 0, the outputs inverted.
std::vector<std::string> reapplySteps(std::uint32_t k) {
  return {step(k, "TriggerCamera_SelectTriggerCamera_Select_Select", 0),
          step(k, "TriggerCamera_SelectTriggerCamera_Polarity_Invert", 0),
          step(k, "TriggerOutput_Select0_Select_Select", 0), step(k, "TriggerOutput_Select0_Polarity_Invert", 1),
          step(k, "TriggerOutput_Select1_Select_Select", 1), step(k, "TriggerOutput_Select1_Polarity_Invert", 1)};
}

template <typename... Parts>
std::vector<std::string> concat(const Parts&... parts) {
  std::vector<std::string> all;
  (all.insert(all.end(), parts.begin(), parts.end()), ...);
  return all;
}

class TriggerModeControllerTest : public SetterSession {
protected:
  // The design writes on the camera's DMA index since the log was last cleared.
  std::vector<std::string> writes(std::uint32_t camera) {
    std::vector<std::string> steps;
    for (const BoardsimLogEntry& call : loggedCalls("Fg_setParameterWithType")) {
      if (call.dma != camera) continue;
      std::uint32_t value = 0;
      std::memcpy(&value, call.value, sizeof value);
      steps.push_back(shown(camera, call.name, value));
    }
    return steps;
  }
  void setActive(std::uint32_t camera) {
    ASSERT_EQ(set(triggerState, active, camera), 0);
    boardsim_log_clear();
  }
};

TEST_F(TriggerModeControllerTest, TheGeneratorStopsByHoldingAndStartsAgainWithoutReapplyingOutputs) {
  boardsim_log_clear();
  ASSERT_EQ(set(triggerState, active, 1), 0);
  EXPECT_EQ(writes(1), concat(clearSteps(1), startSteps(1)));
  boardsim_log_clear();
  ASSERT_EQ(set(triggerState, syncStop, 1), 0);
  EXPECT_EQ(writes(1), std::vector<std::string>{step(1, "Generators_ClearQueuePulse_Mode", 1)});
  boardsim_log_clear();
  ASSERT_EQ(set(triggerState, syncStop, 1), 0);
  EXPECT_TRUE(writes(1).empty()) << "setting the current state again runs no step";
}

TEST_F(TriggerModeControllerTest, ChangingModeWhileStoppedOnlyHoldsTheGenerator) {
  ASSERT_EQ(set(areaTriggerMode, external, 2), 0);
  boardsim_log_clear();
  ASSERT_EQ(set(areaTriggerMode, generator, 2), 0);
  EXPECT_EQ(writes(2), std::vector<std::string>{step(2, "Generators_ClearQueuePulse_Mode", 1)});
  boardsim_log_clear();
  ASSERT_EQ(set(triggerState, active, 2), 0);
  EXPECT_EQ(writes(2), concat(clearSteps(2), startSteps(2)));
}

TEST_F(TriggerModeControllerTest, EnteringTheExternalModeWhileActiveRearmsAndSelectsTheInputs) {
  setActive(0);
  ASSERT_EQ(set(areaTriggerMode, external, 0), 0);
  const std::vector<std::string> rearm = concat(std::vector<std::string>{step(0, "Downscale_Clear_Mode", 2)},
                                                startSteps(0, 1),
                                                std::vector<std::string>{step(0, "Generators_ClearDownscale_Mode", 2)});
  EXPECT_EQ(writes(0), concat(groundSteps(0), rearm, clearSteps(0), reapplySteps(0),
                              std::vector<std::string>{step(0, "TriggerMode_SelectExternal_Select", 1)}));
}

TEST_F(TriggerModeControllerTest, OnlyPortsOneToThreeFollowPortZeroThroughTheSlaveMode) {
  EXPECT_EQ(set(areaTriggerMode, synchronized, 0), valueOutOfRange);
  EXPECT_EQ(set(areaTriggerMode, 5, 1), valueOutOfRange);
  EXPECT_EQ(set(triggerState, 3, 1), valueOutOfRange);
  setActive(1);
  ASSERT_EQ(set(areaTriggerMode, synchronized, 1), 0);
  EXPECT_EQ(writes(1), concat(groundSteps(1), std::vector<std::string>{step(1, "Synchronize_SlaveMode_Select", 1)},
                              clearSteps(1), reapplySteps(1),
                              std::vector<std::string>{step(1, "PulseFormGenerators_Enable_Select", 1)}));
  EXPECT_EQ(get(areaTriggerMode, 1), synchronized);
}

TEST_F(TriggerModeControllerTest, AFailedStepUndoesTheChangeInTheCacheOnly) {
  ASSERT_EQ(setDouble(rate, 0.01455191522836685, 3), 0);
  boardsim_log_clear();
  EXPECT_EQ(set(triggerState, active, 3), valueOutOfRange) << "the stored rate after its tick round trip";
  EXPECT_EQ(get(triggerState, 3), syncStop);
  const std::vector<std::string> started = startSteps(3);
  EXPECT_EQ(writes(3), concat(clearSteps(3), std::vector<std::string>{started[0], started[1]}))
      << "the steps before the failure stay written; the generator stays held";
}

TEST_F(TriggerModeControllerTest, SoftwareTriggersNeedTheSoftwareModeAnActiveTriggerAndAnIdleGenerator) {
  EXPECT_EQ(set(sendSoftwareTrigger, 0), valueOutOfRange);
  EXPECT_EQ(set(sendSoftwareTrigger, 2), valueOutOfRange) << "one pulse at a time without the queue";
  EXPECT_EQ(set(sendSoftwareTrigger, 1), wrongTriggerMode);
  ASSERT_EQ(set(areaTriggerMode, external), 0);
  EXPECT_EQ(set(sendSoftwareTrigger, 1), wrongTriggerMode);
  ASSERT_EQ(set(areaTriggerMode, software), 0);
  EXPECT_EQ(set(sendSoftwareTrigger, 1), wrongTriggerState);
  EXPECT_EQ(get(sendSoftwareTrigger), 1u);
  setActive(0);
  EXPECT_EQ(set(sendSoftwareTrigger, 1), softwareTriggerBusy) << "the generator has not reached its maximum";
  EXPECT_TRUE(writes(0).empty());
  const std::string maximumReached = unitPrefix + std::string("TriggerCam0_Generators_Generator_MaximumReached_Status");
  ASSERT_EQ(boardsim_set_design_value(board_, maximumReached.c_str(), 0, 1), 0);
  ASSERT_EQ(set(sendSoftwareTrigger, 1), 0);
  EXPECT_EQ(writes(0), std::vector<std::string>{step(0, "TriggerMode_SoftwareTrigger_Mode", 2)});
}

}  // namespace
}  // namespace velq::testing
