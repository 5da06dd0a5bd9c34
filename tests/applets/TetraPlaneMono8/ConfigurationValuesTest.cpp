// The port sections of configuration files through the host's exports: the keys each port saves,
// loading them back into the blocks and the hardware, and where loading stops.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "tests/applets/common/ConfigurationLines.h"
#include "tests/applets/common/SetterSession.h"
#include "tests/applets/common/TriggerOutputRegisters.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {
namespace {

namespace fs = std::filesystem;

// Drives Fg_saveConfig and Fg_loadConfig against a simulated board. A test creates its instance,
// sets values, saves, edits the lines of the file where needed and loads it again. It then
// compares two views: the parameter as its getter answers it and the design register behind it,
// since a value can be right in one and not in the other. The file has a section for each port
// from 0 to 3, and their order matters, because a key absent from one section is looked for in the
// later ones.
constexpr std::int32_t configLoadFailed = -5000;
// A save that cannot read one of its registers ends with this code, both as its result and as the
// last error number.
constexpr std::int32_t fileAccessFailed = -5001;

// Parameter ids as the host passes them. They go with a DMA index, which for this applet equals
// the port number.
constexpr std::int32_t width = 100;
constexpr std::int32_t height = 200;
constexpr std::int32_t rate = 90;
constexpr std::int32_t median = 12200;
constexpr std::int32_t digitalOutput = 14020;
constexpr std::int32_t genFreq = 30106;
constexpr std::int32_t lutSaveFile = 110021;
constexpr std::int32_t lutCustomFile = 300000;
constexpr std::int32_t processingGain = 300002;
constexpr std::int32_t areaTriggerMode = 300200;
constexpr std::int32_t triggerState = 300201;
constexpr std::int32_t inputSource = 8110;
constexpr std::int32_t pulseWidth0 = 300219;

// The trigger generator's period register: 8 Hz and 100 Hz.
constexpr std::uint64_t periodOf8Hz = 7812490;
// The register holds a period, so a higher rate gives a smaller number. Both values lie a few
// counts below 62.5 million divided by the rate, which is 7812500 for 8 Hz and 625000 for 100 Hz.
constexpr std::uint64_t periodOf100Hz = 624991;

// Each test creates its instance with the flags it needs, and has a folder for its files.
class ConfigurationValuesTest : public SetterSession {
protected:
  // Overrides the base fixture's set-up with nothing, so no instance exists until the test calls
  // create with its own flags.
  void SetUp() override {}

  std::string path(const std::string& name) const { return folder_.file(name); }
  std::int32_t save(const std::string& name = "setup.dcf") {
    return applet().Fg_saveConfig(slot(), path(name).c_str());
  }
  std::int32_t load(const std::string& name = "setup.dcf") {
    return applet().Fg_loadConfig(slot(), path(name).c_str());
  }
  Lines linesOf(const std::string& name = "setup.dcf") const { return readLines(path(name)); }
  void writeLines(const Lines& lines, const std::string& name = "setup.dcf") const {
    velq::testing::writeLines(lines, path(name));
  }
  std::int32_t setText(std::int32_t id, const std::string& text, std::uint32_t dma) {
    return applet().Fg_setParameterWithType(slot(), id, text.c_str(), dma, 2);
  }
  std::string getText(std::int32_t id, std::uint32_t dma) {
    // Zero-filled, so a call that fails without writing yields an empty string, and the failure
    // itself is recorded by the expectation.
    std::vector<char> buffer(1024, '\0');
    EXPECT_EQ(applet().Fg_getParameterWithType(slot(), id, buffer.data(), dma, 2), 0) << id;
    return buffer.data();
  }
  std::uint64_t bufferValue(std::uint32_t camera, const std::string& rest) {
    // The camera number is needed twice, once inside the register name and once as the argument of
    // the lookup.
    return designValue(("Device1_Process" + std::to_string(camera) + "_Buffer_" + rest).c_str(), camera);
  }
  std::uint64_t triggerValue(std::uint32_t camera, const std::string& rest) {
    // Trigger registers are not named after the camera's own process as the buffer registers are.
    // Camera 3's, for example, start with Device1_Process4_Trigger_TriggerCam3, so a helper builds
    // the name.
    return designValue(triggerUnit::triggerRegister(camera, rest).c_str(), camera);
  }
  std::uint64_t period(std::uint32_t camera) {
    return triggerValue(camera, "Generators_Generator_MinimumPeriod_Number");
  }
  std::uint64_t lutEntry(std::uint32_t camera, std::uint32_t index) {
    const std::string name = "Device1_Process" + std::to_string(camera) + "_LookupTable_LookupTable_LUTcontent";
    std::uint64_t value = 0;
    // The simulator answers 1 for an element it could read, unlike the host calls, where 0 means
    // success.
    EXPECT_EQ(boardsim_get_design_element(board_, name.c_str(), camera, index, &value), 1) << name;
    return value;
  }

  // GoogleTest builds a new fixture object for each test, so each one gets its own folder, named
  // after the running test.
  const ScratchFolder folder_{runningTestName()};
};

TEST_F(ConfigurationValuesTest, EachPortSavesItsOwnValuesAndWhatTheHardwareHolds) {
  ASSERT_NE(create(0), nullptr);
  // Three ports get one change each, so the cases below can also show that a neighbour's section
  // keeps the preset.
  ASSERT_EQ(set(width, 2048, 1), 0);
  ASSERT_EQ(setDouble(processingGain, 1.0 / 3.0, 2), 0);
  ASSERT_EQ(setText(lutCustomFile, "gray one.lut", 3), 0);
  ASSERT_EQ(save(), 0);
  const Lines lines = linesOf();
  struct Case {
    std::uint32_t port;
    std::string line;
  };
  // Doubles are written with up to twelve digits and no trailing zeros: a third becomes
  // 0.333333333333 and 4000.0 becomes 4000. Only the first row names Case, because the element
  // type of the list is deduced from it.
  for (const Case& c : {Case{0, "FG_WIDTH=1024;"}, {1, "FG_WIDTH=2048;"}, {2, "FG_WIDTH=1024;"},
                        {2, "FG_PROCESSING_GAIN=0.333333333333;"}, {3, "FG_PROCESSING_GAIN=1;"},
                        {3, "FG_LUT_CUSTOM_FILE='gray one.lut';"}, {0, "FG_LUT_CUSTOM_FILE='';"},
                        // The default set's 1.0 is 21 units of 48 ns in the shared debounce register.
                        {1, "FG_TRIGGERIN_DEBOUNCE=1.008;"}, {2, "FG_TRIGGER_PULSEFORMGEN0_WIDTH=4000;"},
                        {2, "FG_TRIGGER_PULSEFORMGEN1_WIDTH=4;"}, {3, "FG_TRIGGER_FRAMESPERSECOND=8;"}}) {
    const Lines section = sectionOf(lines, c.port);
    EXPECT_NE(std::find(section.begin(), section.end(), c.line), section.end()) << c.port << ": " << c.line;
  }
}

TEST_F(ConfigurationValuesTest, ASavedFileLoadsBackIntoTheBlocksAndTheHardware) {
  ASSERT_NE(create(0), nullptr);
  ASSERT_EQ(set(width, 2048, 1), 0);
  ASSERT_EQ(set(height, 512, 1), 0);
  ASSERT_EQ(set(median, 1, 1), 0);
  ASSERT_EQ(setDouble(rate, 100.0, 1), 0);
  ASSERT_EQ(setDouble(pulseWidth0, 1000.0, 1), 0);
  ASSERT_EQ(set(areaTriggerMode, 2, 2), 0);
  ASSERT_EQ(save(), 0);

  // Each value set before the save is changed again here, so what the getters answer after the
  // load must come from the file. Port 0's width changes too, although it was at its preset when
  // saved.
  ASSERT_EQ(set(areaTriggerMode, 1, 2), 0);
  ASSERT_EQ(setDouble(pulseWidth0, 4000.0, 1), 0);
  ASSERT_EQ(setDouble(rate, 8.0, 1), 0);
  ASSERT_EQ(set(median, 0, 1), 0);
  ASSERT_EQ(set(height, 1024, 1), 0);
  ASSERT_EQ(set(width, 1024, 1), 0);
  ASSERT_EQ(set(width, 640, 0), 0);

  ASSERT_EQ(load(), 0);
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), 0);
  EXPECT_EQ(get(width, 1), 2048u);
  EXPECT_EQ(get(height, 1), 512u);
  EXPECT_EQ(get(areaTriggerMode, 2), 2u) << "set by its setter, which is the only way it reaches the block";
  EXPECT_EQ(get(width, 0), 1024u) << "port A's own section";
  EXPECT_EQ(bufferValue(1, "XLength"), 2048u);
  EXPECT_EQ(bufferValue(1, "YLength"), 512u);
  EXPECT_EQ(bufferValue(0, "XLength"), 1024u);
  // The register is the inverse of the parameter: median 1 is held as 0.
  EXPECT_EQ(designValue("Device1_Process1_MedianOff_Value", 1), 0u);
  EXPECT_EQ(period(1), periodOf100Hz);
  // The width register counts 62.5 steps per unit of the parameter, so 1000.0 becomes 62500.
  EXPECT_EQ(triggerValue(1, "PulseFormGenerators_PulseFormGenerator0_Width_Width"), 62500u);
  EXPECT_DOUBLE_EQ(get<double>(pulseWidth0, 1), 1000.0);
}

TEST_F(ConfigurationValuesTest, TheStoredLutFileAndProcessingValuesReachTheTableThroughTheLutType) {
  ASSERT_NE(create(0), nullptr);
  // Gain 2 doubles every entry: entry 100 becomes 200.
  ASSERT_EQ(setDouble(processingGain, 2.0, 0), 0);
  ASSERT_EQ(lutEntry(0, 100), 200u);
  const std::string lutFile = path("doubled.lut");
  // Setting this name writes the table out as it stands, so it has to happen while the gain is
  // still 2. The gain of 1 set next does not change the file.
  ASSERT_EQ(setText(lutSaveFile, lutFile, 0), 0);
  ASSERT_EQ(setDouble(processingGain, 1.0, 0), 0);
  ASSERT_EQ(save(), 0);
  Lines lines = linesOf();
  // Type 0 makes port 1 take its table from the custom file. Port 2 keeps the preset type 3 and
  // computes its table from the gain, so the two ports reach the same entry by different ways.
  replaceValue(lines, 1, "FG_LUT_TYPE", "0");
  // Text values stand in single quotes in the file, so the replacement has to bring its own.
  replaceValue(lines, 1, "FG_LUT_CUSTOM_FILE", "'" + lutFile + "'");
  replaceValue(lines, 2, "FG_PROCESSING_GAIN", "2");
  writeLines(lines);

  ASSERT_EQ(load(), 0);
  EXPECT_EQ(getText(lutCustomFile, 1), lutFile);
  EXPECT_EQ(lutEntry(1, 100), 200u) << "read from the file";
  EXPECT_DOUBLE_EQ(get<double>(processingGain, 2), 2.0);
  EXPECT_EQ(lutEntry(2, 100), 200u) << "computed from the stored gain";
  // Port 0 was saved with gain 1, which maps entry 100 to itself.
  EXPECT_EQ(lutEntry(0, 100), 100u);
}

TEST_F(ConfigurationValuesTest, ValuesTheSettersRefuseLeaveThePreviousValues) {
  ASSERT_NE(create(0), nullptr);
  ASSERT_EQ(save(), 0);
  Lines lines = linesOf();
  // One section mixes refused values with a single valid edit, the height. The width of 99999 is
  // above the maximum of 8192, and the generator frequency of 500 is above its limit of 125.
  replaceValue(lines, 0, "FG_WIDTH", "99999");
  replaceValue(lines, 0, "FG_HEIGHT", "512");
  replaceValue(lines, 0, "FG_GEN_FREQ", "500");
  replaceValue(lines, 0, "FG_TRIGGERIN_SRC", "8");
  replaceValue(lines, 0, "FG_TRIGGER_FRAMESPERSECOND", "0.001");
  replaceValue(lines, 0, "FG_AREATRIGGERMODE", "9");
  replaceValue(lines, 0, "FG_TRIGGERSTATE", "7");
  writeLines(lines);

  ASSERT_EQ(load(), 0) << "a refused value is not reported";
  EXPECT_EQ(get(width, 0), 1024u);
  EXPECT_DOUBLE_EQ(get<double>(genFreq, 0), 40.0);
  EXPECT_EQ(get(inputSource, 0), 0u);
  EXPECT_DOUBLE_EQ(get<double>(rate, 0), 8.0);
  // The registers are checked beside the getters, because a refused value must not reach the
  // design either.
  EXPECT_EQ(bufferValue(0, "XLength"), 1024u);
  EXPECT_EQ(period(0), periodOf8Hz);
  EXPECT_EQ(triggerValue(0, "InputSelect_Select_Select"), 0u);
  // Mode and state reach the block through their setters only, so a refusal keeps the previous ones.
  EXPECT_EQ(get(areaTriggerMode, 0), 1u);
  EXPECT_EQ(get(triggerState, 0), 2u);
  EXPECT_EQ(get(height, 0), 512u) << "later keys are still applied";
  EXPECT_EQ(bufferValue(0, "YLength"), 512u);
}

TEST_F(ConfigurationValuesTest, TheDigitalOutputIsSavedButNeitherReadNorApplied) {
  ASSERT_NE(create(0), nullptr);
  ASSERT_EQ(set(digitalOutput, 1, 0), 0);
  ASSERT_EQ(save(), 0);
  // The digital output is the last key of a section.
  EXPECT_EQ(sectionOf(linesOf(), 0).back(), "FG_DIGIO_OUTPUT=1;");
  // The output now differs from the saved 1, so a load that applied the key would show.
  ASSERT_EQ(set(digitalOutput, 2, 0), 0);
  ASSERT_EQ(load(), 0);
  EXPECT_EQ(get(digitalOutput, 0), 2u);

  Lines lines = linesOf();
  // The key goes from all four sections, as otherwise a search could still find it in a later one.
  // The load then succeeds only because it does not ask for the key.
  for (std::uint32_t port = 0; port < 4; ++port) eraseKey(lines, port, "FG_DIGIO_OUTPUT");
  writeLines(lines);
  EXPECT_EQ(load(), 0);
}

TEST_F(ConfigurationValuesTest, AKeyMissingInOneSectionIsTakenFromALaterOne) {
  ASSERT_NE(create(0), nullptr);
  ASSERT_EQ(save(), 0);
  Lines lines = linesOf();
  eraseKey(lines, 0, "FG_TRIGGERIN_SRC");
  // The 5 differs from the preset 0, so port 0 can only have it from this section.
  replaceValue(lines, 1, "FG_TRIGGERIN_SRC", "5");
  writeLines(lines);
  ASSERT_EQ(load(), 0);
  EXPECT_EQ(get(inputSource, 0), 5u);
}

// A getter's register read that fails makes the save fail: a file without that key would not
// load back, so the previous file stays as it was.
struct FailedRead {
  // Matched by name in the fault below, so only reads of this register fail.
  const char* designParameter;
  const char* key;
};

// GoogleTest finds this function through the namespace of its argument and prints the key instead
// of the bytes of the struct.
void PrintTo(const FailedRead& c, std::ostream* out) { *out << c.key; }

// The base is already a test fixture, so only the parameter interface is added to it.
class FailedReadTest : public ConfigurationValuesTest, public ::testing::WithParamInterface<FailedRead> {};

TEST_P(FailedReadTest, FailsTheSaveAndKeepsThePreviousFile) {
  ASSERT_NE(create(0), nullptr);
  ASSERT_EQ(save(), 0);
  const Lines previous = linesOf();
  // A second complete file would differ from the first in this width, so equal lines afterwards
  // show that the file was not replaced.
  ASSERT_EQ(set(width, 2048, 1), 0);
  ASSERT_EQ(boardsim_fault_add("Fg_getParameterWithType", BOARDSIM_MATCH_NAME, 0, GetParam().designParameter, 0, -77),
            0);
  // The caller gets the file error and not the -77 of the failed read.
  EXPECT_EQ(save(), fileAccessFailed);
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), fileAccessFailed);
  boardsim_fault_clear();
  EXPECT_EQ(linesOf(), previous);
  // A default-constructed iterator marks the end, so the distance counts the entries of the
  // folder. The one entry is the earlier file.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 1)
      << "nothing left beside it";
}

// The second register belongs to camera 3 alone, so that save fails although the other ports' own
// width registers can be read.
INSTANTIATE_TEST_SUITE_P(
    ConfigurationValues, FailedReadTest,
    ::testing::Values(
        // One register for all cameras: the first read, port A's, fails.
        FailedRead{"Device1_Process4_Trigger_TriggerInput_Debounce8_Prescale_Period", "FG_TRIGGERIN_DEBOUNCE"},
        FailedRead{"Device1_Process4_Trigger_TriggerCam3_PulseFormGenerators_PulseFormGenerator0_Width_Width",
                   "FG_TRIGGER_PULSEFORMGEN0_WIDTH"}));

// A key missing from the last section ends loading with -5000: what the earlier ports took stays,
// the missing port takes the keys before that key and keeps its values from there on.
struct MissingKey {
  const char* key;
  // Period expected on port 3 after the failed load: that of 100 Hz if the rate was applied before
  // loading ended, that of 8 Hz if not.
  std::uint64_t lastPortPeriod;
};

void PrintTo(const MissingKey& c, std::ostream* out) { *out << c.key; }

class MissingKeyTest : public ConfigurationValuesTest, public ::testing::WithParamInterface<MissingKey> {};

TEST_P(MissingKeyTest, EndsLoadingAndKeepsWhatCameBefore) {
  const MissingKey& c = GetParam();
  ASSERT_NE(create(0), nullptr);
  ASSERT_EQ(save(), 0);
  Lines lines = linesOf();
  // All ports get the same two edits, so the registers show how far loading came in each of them.
  for (std::uint32_t port = 0; port < 4; ++port) {
    replaceValue(lines, port, "FG_WIDTH", "2048");
    replaceValue(lines, port, "FG_TRIGGER_FRAMESPERSECOND", "100");
  }
  // Only the last section will do: a key missing from an earlier one would be taken from a later
  // section and loading would go on.
  eraseKey(lines, 3, c.key);
  writeLines(lines);

  EXPECT_EQ(load(), configLoadFailed);
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), configLoadFailed);
  for (std::uint32_t port = 0; port < 3; ++port) {
    EXPECT_EQ(bufferValue(port, "XLength"), 2048u) << port;
    EXPECT_EQ(period(port), periodOf100Hz) << port;
  }
  EXPECT_EQ(get(width, 3), 2048u) << "the width comes before the missing key";
  EXPECT_EQ(bufferValue(3, "XLength"), 2048u) << "and reaches the design";
  // The width and the rate of port 3 can end differently, since keys take effect one after another
  // and not as a whole section.
  EXPECT_EQ(period(3), c.lastPortPeriod);
}

// The two keys lie on either side of the rate in reading order, so together they show that loading
// stops at the missing key.
INSTANTIATE_TEST_SUITE_P(ConfigurationValues, MissingKeyTest,
                         ::testing::Values(
                             // After the rate.
                             MissingKey{"FG_TRIGGERIN_SRC", periodOf100Hz},
                             // Before the rate.
                             MissingKey{"FG_TRIGGERSTATE", periodOf8Hz}));

}  // namespace
}  // namespace velq::testing
