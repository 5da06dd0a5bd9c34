// The trigger input, queue, statistics and digital-output parameters of each port through the
// host's set entry, checked against their ranges and written to the port's trigger unit.
#include <cstring>
#include <string>
#include <vector>

#include "tests/applets/common/SetterSession.h"

namespace velq::testing {
namespace {

constexpr std::int32_t debounce = 300204;
constexpr std::int32_t inputSource = 8110;
constexpr std::int32_t polarity = 8116;
constexpr std::int32_t inputDownscale = 300205;
constexpr std::int32_t inputPhase = 300206;
constexpr std::int32_t minMaxClear = 300212;
constexpr std::int32_t multiplyPulses = 300213;
constexpr std::int32_t queueMode = 300214;
constexpr std::int32_t onThreshold = 300240;
constexpr std::int32_t offThreshold = 300241;
constexpr std::int32_t digitalOutput = 14020;
constexpr std::int32_t outSelect1 = 300233;
constexpr std::int32_t areaTriggerMode = 300200;
// The area trigger mode the queue test switches to, because in the starting generator mode the
// queue setter writes no register.
constexpr std::uint32_t external = 2;

constexpr const char* unit = "Device1_Process4_Trigger_";

// Expected writes are spelled out as whole strings in order, so a test fails on a wrong register,
// DMA index, value or sequence, and on any surplus write.
class TriggerInputsTest : public SetterSession {
protected:
  static std::string ofCamera(std::uint32_t camera, const std::string& rest) {
    // The parentheses make the inner part a std::string first; without them two character pointers
    // would be added, which does not compile.
    return unit + ("TriggerCam" + std::to_string(camera) + "_") + rest;
  }
  std::uint64_t trigger(std::uint32_t camera, const std::string& rest) {
    return designValue(ofCamera(camera, rest).c_str(), camera);
  }
  // The (register, DMA index, value) of every design write since the log was cleared.
  std::vector<std::string> writes() {
    std::vector<std::string> all;
    for (const BoardsimLogEntry& call : loggedCalls("Fg_setParameterWithType")) {
      std::uint32_t value = 0;
      // Takes the first four bytes as an unsigned integer whatever the call's type code, which
      // suits the integer registers listed here.
      std::memcpy(&value, call.value, sizeof value);
      // Cuts the unit's prefix off by length without comparing it, so this helper fits tests whose
      // writes all go to the trigger unit; a shorter name would make substr throw.
      all.push_back(std::string(call.name).substr(std::strlen(unit)) + "@" + std::to_string(call.dma) + "=" +
                    std::to_string(value));
    }
    return all;
  }
};

// Values round to the nearest 48 ns unit: 2.5 us is 52.08 units, stored as 52 and read back as
// 2.496; 1.0 us is 20.83 units, stored as 21 and read back as 1.008. The refused values lie just
// outside the accepted ends, 2 and 63 units.
TEST_F(TriggerInputsTest, TheDebounceIsCountedIn48NanosecondsInOneRegisterThatEveryPortReadsBack) {
  for (double refused : {0.095, 3.025}) EXPECT_EQ(setDouble(debounce, refused), valueOutOfRange) << refused;
  struct Case {
    double value;
    std::uint32_t port;
    double readBack;  // the whole 48 ns units the register holds
  };
  boardsim_log_clear();
  for (const Case& c : {Case{0.096, 0, 0.096}, {3.024, 1, 3.024}, {2.5, 2, 2.496}, {1.0, 0, 1.008}, {2.0, 3, 2.016}}) {
    ASSERT_EQ(setDouble(debounce, c.value, c.port), 0) << c.value;
    // Reading all four ports after each write shows that the getter takes the shared register; a
    // value cached per port would leave three of them behind.
    for (std::uint32_t port = 0; port < 4; ++port)
      EXPECT_EQ(get<double>(debounce, port), c.readBack) << c.value << " set on port " << c.port << ", read on " << port;
  }
  const std::string shared = "TriggerInput_Debounce8_Prescale_Period";
  // The register's name carries no camera number, so the DMA index is the one trace of which port
  // made the write.
  EXPECT_EQ(writes(), (std::vector<std::string>{shared + "@0=2", shared + "@1=63", shared + "@2=52", shared + "@0=21",
                                                shared + "@3=42"}))
      << "each camera writes with its own DMA index";
}

// Most rows sit right next to an accepted value, such as 65536 pulses or a downscale of
// 2147483648. The rows with value 0 include clear commands, which accept 1.
TEST_F(TriggerInputsTest, ValuesOutsideTheirTablesOrRangesAreRefusedWithoutAWrite) {
  struct Case {
    std::int32_t id;
    std::uint32_t value;
  };
  boardsim_log_clear();
  for (const Case& c : {Case{inputSource, 8}, {polarity, 2}, {300243, 8}, {inputDownscale, 0},
                        {inputDownscale, 2147483648u}, {multiplyPulses, 0}, {multiplyPulses, 65536}, {queueMode, 2},
                        {onThreshold, 1}, {offThreshold, 2048}, {300236, 2}, {300242, 2}, {digitalOutput, 4},
                        {300208, 0}, {minMaxClear, 0}, {300203, 0}, {300238, 0}, {300249, 2}})
    EXPECT_EQ(set(c.id, c.value), valueOutOfRange) << c.id << " = " << c.value;
  EXPECT_TRUE(writes().empty());
  // 2 and 2047 are the outer accepted levels; an off level above the on level passes because each
  // is checked against its own range.
  EXPECT_EQ(set(onThreshold, 2), 0);
  EXPECT_EQ(set(offThreshold, 2047), 0) << "the levels are not compared with each other";
}

// The register counts the phase from 1, so phase 9 is written as 10. Lowering the downscale needs
// the phase lowered first: after phase 3 the smallest downscale is 4.
TEST_F(TriggerInputsTest, TheInputDownscaleAndItsPhaseBoundEachOther) {
  ASSERT_EQ(set(inputDownscale, 10, 1), 0);
  ASSERT_EQ(set(inputPhase, 9, 1), 0);
  EXPECT_EQ(trigger(1, "Downscale_Downscale_SelectedPulse"), 10u);
  EXPECT_EQ(set(inputPhase, 10, 1), valueOutOfRange);
  ASSERT_EQ(set(inputDownscale, 12, 1), 0);
  ASSERT_EQ(set(inputPhase, 3, 1), 0);
  EXPECT_EQ(set(inputDownscale, 3, 1), valueOutOfRange);
  EXPECT_EQ(set(inputDownscale, 4, 1), 0);
  EXPECT_EQ(trigger(1, "Downscale_Downscale_Downscale"), 4u);
}

// The order keeps the selected pulse from exceeding the downscale between the two writes. Going
// from 4 to 8 the downscale is raised first; going from 8 to 4 the selected pulse is lowered
// first.
TEST_F(TriggerInputsTest, PulseMultiplicationWritesTheLargerSideFirstThenClearsTheDownscale) {
  const std::string downscale = "TriggerCam0_Generators_Sequence_Downscale@0=";
  const std::string selected = "TriggerCam0_Generators_Sequence_SelectedPulse@0=";
  const std::string clear = "TriggerCam0_Generators_ClearDownscale_Mode@0=2";
  // Gives the first logged change a known starting point, so that 8 is an increase.
  ASSERT_EQ(set(multiplyPulses, 4), 0);
  boardsim_log_clear();
  ASSERT_EQ(set(multiplyPulses, 8), 0);
  EXPECT_EQ(writes(), (std::vector<std::string>{downscale + "8", selected + "8", clear}));
  boardsim_log_clear();
  ASSERT_EQ(set(multiplyPulses, 4), 0);
  // Setting the same value again still writes all three registers, with the selected pulse first
  // as for a decrease.
  ASSERT_EQ(set(multiplyPulses, 4), 0);
  EXPECT_EQ(writes(), (std::vector<std::string>{selected + "4", downscale + "4", clear, selected + "4",
                                                downscale + "4", clear}));
}

// The mode decides whether the queue setting reaches the design: in the starting mode it changes
// the accepted pulse count but writes nothing, in the external mode it writes three registers.
TEST_F(TriggerInputsTest, TheQueueIsOnlyRecordedInTheGeneratorModeAndAppliedOtherwise) {
  boardsim_log_clear();
  ASSERT_EQ(set(queueMode, 1, 2), 0);
  EXPECT_TRUE(writes().empty());
  // The code tells which check refused: with the queue off, 2 pulses would exceed the maximum of 1
  // and answer valueOutOfRange instead.
  EXPECT_EQ(set(8800, 2, 2), -2140) << "two pulses pass the range with the queue on; the mode refuses them";
  ASSERT_EQ(set(queueMode, 0, 2), 0);
  ASSERT_EQ(set(areaTriggerMode, external, 2), 0);
  // Discards the writes of the mode change, which are not under test here.
  boardsim_log_clear();
  ASSERT_EQ(set(queueMode, 1, 2), 0);
  // With the queue on, the period is the one a rate of 8 Hz gives, 7812490, and the fill limit is
  // 2040. The enable comes last, once both values it works with are in place.
  EXPECT_EQ(writes(), (std::vector<std::string>{"TriggerCam2_Generators_Generator_MinimumPeriod_Number@2=7812490",
                                                "TriggerCam2_Generators_Queue_QueueFullValue_Number@2=2040",
                                                "TriggerCam2_Generators_Queue_QueueEnabled_Select@2=1"}));
  boardsim_log_clear();
  // Switching off goes through the same registers in the same order, with a period of 10 and a
  // fill limit of 1.
  ASSERT_EQ(set(queueMode, 0, 2), 0);
  EXPECT_EQ(writes(), (std::vector<std::string>{"TriggerCam2_Generators_Generator_MinimumPeriod_Number@2=10",
                                                "TriggerCam2_Generators_Queue_QueueFullValue_Number@2=1",
                                                "TriggerCam2_Generators_Queue_QueueEnabled_Select@2=0"}));
}

// The host passes 1 each time, yet four of the commands write 2. The min/max clear works by
// changing its register's level, so two equal calls write 1 and then 0.
TEST_F(TriggerInputsTest, ClearCommandsWriteTheirClearValueAndTheMinMaxClearToggles) {
  boardsim_log_clear();
  ASSERT_EQ(set(300208, 1, 3), 0);
  ASSERT_EQ(set(300203, 1, 3), 0);
  ASSERT_EQ(set(300238, 1, 3), 0);
  ASSERT_EQ(set(300249, 1, 3), 0);
  ASSERT_EQ(set(minMaxClear, 1, 3), 0);
  ASSERT_EQ(set(minMaxClear, 1, 3), 0);
  EXPECT_EQ(writes(), (std::vector<std::string>{"TriggerCam3_InputStatistics_ClearPulses_Mode@3=2",
                                                "Monitoring_ClearOverrideCam3_Mode@3=2",
                                                "TriggerCam3_OutputStatistics_ClearPulses_Mode@3=2",
                                                "Monitoring_ClearMissingFrame_Cam3_Mode@3=2",
                                                "TriggerCam3_InputStatistics_ClearMinMax_Value@3=1",
                                                "TriggerCam3_InputStatistics_ClearMinMax_Value@3=0"}));
}

// Value 2 has bit 0 clear and bit 1 set: trigger camera 1 gets invert 0, trigger camera 3 invert
// 1, both with select 3. All four writes carry DMA index 0, that of the calling port, not of the
// camera named.
TEST_F(TriggerInputsTest, TheDigitalOutputsAreOutputOneOfTriggerCamerasOneAndThreeFromAnyPort) {
  boardsim_log_clear();
  ASSERT_EQ(set(digitalOutput, 2, 0), 0);
  EXPECT_EQ(writes(), (std::vector<std::string>{"TriggerCam1_TriggerOutput_Select1_Select_Select@0=3",
                                                "TriggerCam1_TriggerOutput_Select1_Polarity_Invert@0=0",
                                                "TriggerCam3_TriggerOutput_Select1_Select_Select@0=3",
                                                "TriggerCam3_TriggerOutput_Select1_Polarity_Invert@0=1"}));
  EXPECT_EQ(get(digitalOutput, 0), 2u);
}

// Two parameters write the same pair of registers and neither setter looks at the other, so the
// order of the calls below is what is being tested.
TEST_F(TriggerInputsTest, TheDigitalOutputsShareOutputOneOfTheirCamerasSoTheSetterThatRunsLastDecides) {
  const std::string select1 = "TriggerOutput_Select1_Select_Select";
  const std::string invert1 = "TriggerOutput_Select1_Polarity_Invert";
  ASSERT_EQ(set(outSelect1, 10, 1), 0);  // INPUT_BYPASS: select 2, invert 0
  ASSERT_EQ(set(digitalOutput, 1, 0), 0);
  // Read with camera 1's DMA index although the write used index 0; the value is found because the
  // register's name decides.
  EXPECT_EQ(trigger(1, select1), 3u) << "port 0's digital output replaced port 1's source";
  EXPECT_EQ(trigger(1, invert1), 1u) << "bit 0 drives trigger camera 1 high";
  EXPECT_EQ(trigger(3, select1), 3u);
  EXPECT_EQ(trigger(3, invert1), 0u) << "bit 1 drives trigger camera 3 low";

  ASSERT_EQ(set(outSelect1, 11, 3), 0);  // NOT_INPUT_BYPASS: select 2, invert 1
  EXPECT_EQ(trigger(3, select1), 2u) << "port 3's source replaced the digital output";
  EXPECT_EQ(trigger(3, invert1), 1u);
  // Port 3's setter touches its own camera's output alone, so half of the digital output setting
  // survives.
  EXPECT_EQ(trigger(1, select1), 3u) << "trigger camera 1 keeps the digital output";
  EXPECT_EQ(trigger(1, invert1), 1u);

  // The getters answer each port's cached value, not the registers.
  EXPECT_EQ(get(digitalOutput, 0), 1u);
  EXPECT_EQ(get(digitalOutput, 1), 3u) << "the start value of every other port";
  // Port 1 still answers 10 while its register holds select 3, so a getter cannot tell which
  // setter ran last.
  EXPECT_EQ(get(outSelect1, 1), 10u);
  EXPECT_EQ(get(outSelect1, 3), 11u);
}

}  // namespace
}  // namespace velq::testing
