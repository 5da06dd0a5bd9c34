// The link-aggregation trigger unit: tick conversions of four generators, the strict rate check,
// the twelve output sources, grounding and re-applying four outputs, the exceeded-period-limits flag
// in each mode, the shared debounce and the mode controller's steps over four generators.
#include <array>
#include <string>

#include "tests/applets/linkaggregation/LinkAggregationApplet.h"
#include "tests/applets/linkaggregation/LinkAggregationSession.h"

namespace velq::testing {
namespace {

constexpr std::int32_t framesPerSecond = 90;
constexpr std::int32_t areaTriggerMode = 300200;
constexpr std::int32_t triggerState = 300201;
constexpr std::int32_t debounce = 300204;
constexpr std::int32_t inputDownscale = 300205;
constexpr std::int32_t sendSoftwareTrigger = 8800;
constexpr std::int32_t select0 = 300232;
constexpr std::int32_t exceededPeriodLimits = 300202;
const char* const queueStatus = "Device1_Process2_Trigger_Monitoring_ReadQueueStatus_Status";

constexpr std::uint32_t generatorMode = 1, externalMode = 2, synchronizedMode = 3;
constexpr std::uint32_t active = 0, asyncStop = 1, syncStop = 2;

// Generator g's parameters: downscale, phase, delay, width.
constexpr std::int32_t generatorParameter(std::uint32_t generator, std::uint32_t parameter) {
  return 300216 + static_cast<std::int32_t>(4 * generator + parameter);
}
std::string generatorRegister(std::uint32_t generator, const char* rest) {
  return "TriggerCam<k>_PulseFormGenerators_PulseFormGenerator" + std::to_string(generator) + "_" + rest;
}

class TriggerTest : public LinkAggregationMatrix<LinkAggregationSession> {
protected:
  std::uint64_t triggerCamValue(std::string rest, std::uint32_t camera) {
    rest.replace(rest.find("<k>"), 3, std::to_string(camera));
    return triggerValue(rest, camera);
  }
};

TEST_P(TriggerTest, DelaysAndTheFirstWidthRoundToTicksTheOtherWidthsTruncate) {
  ASSERT_EQ(setDouble(framesPerSecond, 0.0146), 0);  // a period of 68.5 s leaves every width room
  for (std::uint32_t generator = 0; generator < 4; ++generator) {
    ASSERT_EQ(setDouble(generatorParameter(generator, 3), 1.0, 1), 0) << generator;
    EXPECT_EQ(triggerCamValue(generatorRegister(generator, "Width_Width"), 1), generator == 0 ? 63u : 62u);
    ASSERT_EQ(setDouble(generatorParameter(generator, 2), 0.01, 1), 0) << generator;
    EXPECT_EQ(triggerCamValue(generatorRegister(generator, "Delay_Delay"), 1), 1u) << generator;
  }
  ASSERT_EQ(setDouble(generatorParameter(2, 3), 68000000.0), 0);
  EXPECT_EQ(triggerCamValue(generatorRegister(2, "Width_Width"), 0), 4250000000u);
  EXPECT_DOUBLE_EQ(get<double>(generatorParameter(2, 3)), 68000000.0);
}

TEST_P(TriggerTest, TimesOutsideTheirRangesAreRefusedAndLeaveTheCache) {
  const struct {
    std::uint32_t parameter;
    double value;
  } cases[] = {{3, 0.99}, {3, 68000000.5}, {2, -0.5}, {2, 34000000.5}};
  for (const auto& c : cases) {
    const std::int32_t id = generatorParameter(3, c.parameter);
    const double before = get<double>(id);
    EXPECT_EQ(setDouble(id, c.value), valueOutOfRange) << c.value;
    EXPECT_DOUBLE_EQ(get<double>(id), before) << c.value;
  }
}

TEST_P(TriggerTest, DownscaleAndPhaseOfGeneratorTwoBoundEachOther) {
  EXPECT_EQ(set(generatorParameter(2, 0), 8), valueOutOfRange);
  ASSERT_EQ(set(generatorParameter(2, 0), 4), 0);
  EXPECT_EQ(set(generatorParameter(2, 1), 4), valueOutOfRange);
  ASSERT_EQ(set(generatorParameter(2, 1), 3), 0);
  EXPECT_EQ(triggerCamValue(generatorRegister(2, "Downscale_Downscale"), 0), 4u);
  EXPECT_EQ(triggerCamValue(generatorRegister(2, "Downscale_SelectedPulse"), 0), 4u);
  ASSERT_NE(node(0, generatorParameter(2, 0)), nullptr);
  EXPECT_EQ(node(0, generatorParameter(2, 0))->u32.min, 4u);
  EXPECT_EQ(set(generatorParameter(2, 0), 3), valueOutOfRange);
}

TEST_P(TriggerTest, TheInputDownscaleReachesTheLargestUnsignedValue) {
  ASSERT_EQ(set(inputDownscale, 4294967295u), 0);
  EXPECT_EQ(triggerValue("TriggerCam0_Downscale_Downscale_Downscale", 0), 4294967295u);
  EXPECT_EQ(get(inputDownscale), 4294967295u);
}

// The period equals the largest quotient at 25 frames per second: the check is strict.
TEST_P(TriggerTest, ARateIsRefusedWhoseCheckMeetsAGeneratorsQuotientExactly) {
  ASSERT_EQ(setDouble(framesPerSecond, 1.0), 0);
  ASSERT_EQ(setDouble(generatorParameter(3, 3), 40000.0), 0);
  EXPECT_EQ(setDouble(framesPerSecond, 25.0), timingConflict);
  EXPECT_EQ(setDouble(framesPerSecond, 100.0), timingConflict);
  EXPECT_DOUBLE_EQ(get<double>(framesPerSecond), 1.0);
  EXPECT_EQ(setDouble(framesPerSecond, 24.99), 0);
  EXPECT_EQ(setDouble(generatorParameter(3, 3), 40100.0), timingConflict);
}

// Each code's multiplexer select and invert, as the output-source table decodes them.
TEST_P(TriggerTest, EveryOutputSourceDecodesToItsSelectAndInvert) {
  const std::array<std::array<std::uint32_t, 2>, 12> decoded{{
      {0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 0}, {5, 1}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 0}, {4, 1},
  }};
  for (std::uint32_t code = 0; code < decoded.size(); ++code) {
    ASSERT_EQ(set(select0 + 2, code, 1), 0) << code;
    EXPECT_EQ(triggerValue("TriggerCam1_TriggerOutput_Select2_Select_Select", 1), decoded[code][0]) << code;
    EXPECT_EQ(triggerValue("TriggerCam1_TriggerOutput_Select2_Polarity_Invert", 1), decoded[code][1]) << code;
  }
  EXPECT_EQ(set(select0 + 3, 12), valueOutOfRange);
  EXPECT_EQ(set(200394, 12), valueOutOfRange);
}

TEST_P(TriggerTest, StoppingAsynchronouslyGroundsTheFourOutputsAndCachesLaterSources) {
  ASSERT_EQ(set(triggerState, active), 0);
  ASSERT_EQ(set(triggerState, asyncStop), 0);
  for (std::uint32_t output = 0; output < 4; ++output) {
    const std::string name = "TriggerCam0_TriggerOutput_Select" + std::to_string(output);
    EXPECT_EQ(triggerValue(name + "_Select_Select", 0), 5u) << output;
    EXPECT_EQ(triggerValue(name + "_Polarity_Invert", 0), 1u) << "the default sources are inverted";
  }
  ASSERT_EQ(set(select0 + 3, 11), 0);
  EXPECT_EQ(get(select0 + 3), 11u);
  EXPECT_EQ(triggerValue("TriggerCam0_TriggerOutput_Select3_Select_Select", 0), 5u);
  ASSERT_EQ(set(triggerState, active), 0);
  EXPECT_EQ(triggerValue("TriggerCam0_TriggerOutput_Select3_Select_Select", 0), 4u);
  EXPECT_EQ(triggerValue("TriggerCam0_TriggerOutput_Select2_Select_Select", 0), 5u);
}

// Generator mode from Sync Stop: Active, Async Stop, Sync Stop, Active. The outputs grounded on the
// way into Async Stop carry their sources again once the generator runs.
TEST_P(TriggerTest, TheGeneratorCycleThroughBothStopsEndsWithTheOutputsOnTheirSources) {
  for (const std::uint32_t state : {active, asyncStop, syncStop, active}) ASSERT_EQ(set(triggerState, state, 1), 0);
  EXPECT_EQ(triggerValue("TriggerCam1_TriggerOutput_Select0_Select_Select", 1), 0u);  // NOT_PULSEGEN0
  EXPECT_EQ(triggerValue("TriggerCam1_TriggerOutput_Select3_Select_Select", 1), 5u);  // VCC
  EXPECT_EQ(triggerValue("TriggerCam1_Generators_ClearQueuePulse_Mode", 1), 0u);
}

TEST_P(TriggerTest, ClearingResetsTheMonitorAndAllFourGeneratorsDownscalers) {
  ASSERT_EQ(set(triggerState, active), 0);
  EXPECT_EQ(triggerValue("Monitoring_CheckForMissingFrame_Cam0_ResetMissing_Mode", 0), 2u);
  for (std::uint32_t generator = 0; generator < 4; ++generator)
    EXPECT_EQ(triggerCamValue(generatorRegister(generator, "ClearDownscale_Mode"), 0), 2u) << generator;
}

// The external mode takes no software trigger; the other modes make every trigger parameter of
// the port, those of generator 3 and output 3 included, read and write.
TEST_P(TriggerTest, TheModeDecidesTheAccessOfThePortsTriggerParameters) {
  ASSERT_EQ(set(areaTriggerMode, externalMode, 1), 0);
  EXPECT_EQ(node(1, sendSoftwareTrigger)->access, 1);
  EXPECT_EQ(node(1, generatorParameter(3, 3))->access, 7);
  EXPECT_EQ(node(1, select0 + 3)->access, 7);
  ASSERT_EQ(set(areaTriggerMode, generatorMode, 1), 0);
  EXPECT_EQ(node(1, sendSoftwareTrigger)->access, 7);
}

// Synchronizing from External and Active sets the slave mode as every other way into an active
// synchronized camera does; leaving Synchronized while stopped writes nothing.
TEST_P(TriggerTest, SynchronizingCameraOneFromExternalAndActiveSetsTheSlaveMode) {
  ASSERT_EQ(set(triggerState, active, 1), 0);
  ASSERT_EQ(set(areaTriggerMode, externalMode, 1), 0);
  ASSERT_EQ(set(areaTriggerMode, synchronizedMode, 1), 0);
  EXPECT_EQ(triggerValue("TriggerCam1_Synchronize_SlaveMode_Select", 1), 1u);
  EXPECT_EQ(triggerValue("TriggerCam1_PulseFormGenerators_Enable_Select", 1), 1u);
  ASSERT_EQ(set(triggerState, syncStop, 1), 0);
  boardsim_log_clear();
  ASSERT_EQ(set(areaTriggerMode, generatorMode, 1), 0);
  EXPECT_TRUE(loggedCalls("Fg_setParameterWithType").empty()) << "leaving Synchronized while stopped";
}

// Camera k's flag is bit 3k of the register both cameras share. Only generator mode answers 0: a
// synchronized camera 1 reads its flag as an external one does.
TEST_P(TriggerTest, TheExceededPeriodLimitsFlagIsZeroOnlyInGeneratorMode) {
  const struct {
    std::uint32_t camera;
    std::uint32_t mode;
    std::uint32_t flag;
  } cases[] = {{0, generatorMode, 0}, {0, externalMode, 1},
               {1, generatorMode, 0}, {1, synchronizedMode, 1}, {1, externalMode, 1}};
  for (const auto& c : cases) {
    ASSERT_EQ(set(areaTriggerMode, c.mode, c.camera), 0) << c.camera << " " << c.mode;
    const std::uint64_t ownBit = std::uint64_t{1} << (3 * c.camera);
    setStatus(queueStatus, c.camera, ownBit);
    EXPECT_EQ(get(exceededPeriodLimits, c.camera), c.flag) << c.camera << " " << c.mode;
    setStatus(queueStatus, c.camera, 0x3F & ~ownBit);
    EXPECT_EQ(get(exceededPeriodLimits, c.camera), 0u) << c.camera << " " << c.mode << " reads another bit";
  }
}

// One register serves both cameras: the camera set last decides, and either camera reads it back.
TEST_P(TriggerTest, TheDebounceOfTheCameraSetLastHoldsForBoth) {
  ASSERT_EQ(setDouble(debounce, 1.0, 0), 0);
  ASSERT_EQ(setDouble(debounce, 2.0, 1), 0);
  EXPECT_EQ(triggerValue("TriggerInput_Debounce8_Prescale_Period", 0), 42u);
  EXPECT_DOUBLE_EQ(get<double>(debounce, 0), 2.016);
  EXPECT_DOUBLE_EQ(get<double>(debounce, 1), 2.016);
}

// Start-up without the default set: each camera's outputs grounded, its generator held, and the
// constructor's sources (6, 7, 5, 5 and 0 for the camera trigger) applied.
using TriggerStartUpTest = LinkAggregationMatrix<SetterSession>;

TEST_P(TriggerStartUpTest, AppliesTheConstructorsSourcesToBothCameras) {
  constexpr std::array<std::array<std::uint32_t, 2>, 4> outputs{{{0, 1}, {1, 1}, {5, 1}, {5, 1}}};
  for (std::uint32_t camera = 0; camera < 2; ++camera) {
    const std::string cam = "Device1_Process2_Trigger_TriggerCam" + std::to_string(camera) + "_";
    for (std::uint32_t output = 0; output < 4; ++output) {
      const std::string name = cam + "TriggerOutput_Select" + std::to_string(output);
      EXPECT_EQ(designValue((name + "_Select_Select").c_str(), camera), outputs[output][0]) << name;
      EXPECT_EQ(designValue((name + "_Polarity_Invert").c_str(), camera), outputs[output][1]) << name;
    }
    EXPECT_EQ(designValue((cam + "TriggerCamera_SelectTriggerCamera_Select_Select").c_str(), camera), 0u);
    EXPECT_EQ(designValue((cam + "Generators_ClearQueuePulse_Mode").c_str(), camera), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(LinkAggregation, TriggerTest, linkAggregationApplets, AppletName{});
INSTANTIATE_TEST_SUITE_P(LinkAggregation, TriggerStartUpTest, linkAggregationApplets, AppletName{});

}  // namespace
}  // namespace velq::testing
