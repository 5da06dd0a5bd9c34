// What a configuration load keeps, through every applet's exports. A value read from a file enters
// a port only when the parameter's own setter takes it: a refused one leaves the port with the value
// it held, which a get answers and a save writes, and the load answers 0 as it does for any refused
// value. A write that fails while a file is loaded fails the load, which still applies the other
// keys. A file that cannot be loaded at all changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "tests/applets/common/AppletMatrix.h"
#include "tests/applets/common/ConfigurationLines.h"
#include "tests/family/FamilyApplets.h"
#include "tests/family/LoadSession.h"
#include "tests/support/TestFolder.h"
#include "tools/ParameterTarget.h"

namespace velq::testing {
namespace {

constexpr std::int32_t fileNotOpened = -2076;
constexpr std::int32_t configLoadFailed = -5000;
constexpr std::int32_t valueOutOfRange = -6000;
constexpr std::int32_t lutCustomFileId = 300000;
// The port whose lines the tests edit: the second, which every applet has.
constexpr std::uint32_t editedPort = 1;
// What a host gives a path: every path a setter takes fits with its terminating zero.
constexpr std::size_t pathBufferSize = 1024;
// Far above any configuration file an applet writes; a larger one is refused.
constexpr std::size_t largestReadableFile = std::size_t{16} << 20;

// A value that the edited port's line carries in place of the one the port held before the load.
struct RefusedValue {
  std::string label;
  std::string parameter;
  // Set before the file is saved, so that a refused value kept by the port would show; none where
  // the port's own value already differs from the refused one.
  std::optional<std::string> held;
  std::string fileValue;
};

std::vector<RefusedValue> integerRefusals(const LoadedValueLimits& limits) {
  const std::uint32_t step = limits.imageWidthStep;
  std::vector<RefusedValue> rows{
      {"WidthAboveTheMaximum", "FG_WIDTH", "512", std::to_string(limits.maxImageWidth + step)},
      {"WidthOffTheStep", "FG_WIDTH", "512", std::to_string(2048 + step / 2)},
      {"FormatInNoTable", "FG_FORMAT", std::nullopt, "0"},
  };
  if (limits.hasTriggerUnit) rows.push_back({"PolarityNeitherHighNorLow", "FG_TRIGGERIN_POLARITY", "1", "2"});
  return rows;
}

std::vector<RefusedValue> doubleRefusals(const LoadedValueLimits& limits) {
  std::vector<RefusedValue> rows;
  if (limits.hasCameraSimulator) rows.push_back({"GeneratorFrequencyAboveTheMaximum", "FG_GEN_FREQ", "50", "125.5"});
  if (limits.hasTriggerUnit) {
    rows.push_back({"FrameRateAboveTheMaximum", "FG_TRIGGER_FRAMESPERSECOND", "100", "6250000.5"});
    rows.push_back({"FrameRateBelowTheMinimum", "FG_TRIGGER_FRAMESPERSECOND", "100", "0.0145"});
  }
  return rows;
}

// The processing values have no setter of their own on loading: the lookup table's type takes them
// from the port into the design.
std::vector<RefusedValue> processingRefusals(double gainMax) {
  return {
      {"GainAboveTheMaximum", "FG_PROCESSING_GAIN", "2.5", std::to_string(gainMax + 1.0)},
      {"NegativeGain", "FG_PROCESSING_GAIN", "2.5", "-0.5"},
      {"OffsetAboveOne", "FG_PROCESSING_OFFSET", "0.25", "1.5"},
      {"OffsetBelowMinusOne", "FG_PROCESSING_OFFSET", "0.25", "-1.5"},
      {"GammaAboveTheMaximum", "FG_PROCESSING_GAMMA", "2.2", "1000.5"},
      {"InvertNeitherOnNorOff", "FG_PROCESSING_INVERT", "1", "2"},
  };
}

struct PathForm {
  const char* label;
  std::string path;
};

const std::string heldPath = "/luts/kept.lut";

// Paths that the setter refuses and that a line of a file can carry.
const std::vector<PathForm> refusedPaths{
    {"PathOf1024Characters", "/" + std::string(pathBufferSize - 1, 'p')},
    {"PathOf3000Characters", "/" + std::string(2999, 'p')},
    {"CarriageReturnInside", "/luts/a\rb.lut"},
    {"CarriageReturnLast", "/luts/a.lut\r"},
};

// A line feed ends the line of a file, so only a set can hand one in.
const std::vector<PathForm> lineFeedPaths{
    {"LineFeedInside", "/luts/a\nFG_PROCESSING_GAIN=77"},
    {"LineFeedLast", "/luts/a.lut\n"},
};

std::vector<RefusedValue> pathRefusals() {
  std::vector<RefusedValue> rows;
  for (const PathForm& form : refusedPaths)
    rows.push_back({form.label, "FG_LUT_CUSTOM_FILE", heldPath, "'" + form.path + "'"});
  return rows;
}

// The key's line of a port's section, empty (and a failed test) where it has none.
std::string keyLine(Lines& lines, std::uint32_t port, const std::string& key) {
  const auto line = lineOf(lines, port, key);
  return line == lines.end() ? std::string{} : *line;
}

class ConfigurationLoadTest : public AppletMatrix<LoadSession, FamilyApplet> {
protected:
  // The port's path read as a host reads it, into 1024 bytes; the bytes after them are a canary that
  // a get writing more than a path that fits would overwrite.
  std::string pathOf(std::uint32_t port) {
    constexpr char canary = '\x5a';
    std::array<char, 4 * pathBufferSize> buffer;
    buffer.fill(canary);
    EXPECT_EQ(applet().Fg_getParameterWithType(slot(), lutCustomFileId, buffer.data(), port,
                                               host::typeCodeOf(host::ValueForm::Text)),
              0);
    const auto overwritten =
        std::count_if(buffer.begin() + pathBufferSize, buffer.end(), [](char byte) { return byte != canary; });
    EXPECT_EQ(overwritten, 0) << "bytes written past the " << pathBufferSize << " of a path";
    return {buffer.data(), strnlen(buffer.data(), pathBufferSize)};
  }
  std::int32_t setPath(std::uint32_t port, const std::string& path) {
    return applet().Fg_setParameterWithType(slot(), lutCustomFileId, path.c_str(), port,
                                            host::typeCodeOf(host::ValueForm::Text));
  }
  // With the port at its held value: a file saved, its line of the parameter given the refused
  // value and loaded leaves the port as `readBack` read it before, and a save then writes the file
  // of before the load.
  void expectRefusedOnLoad(const RefusedValue& refusal, const std::function<std::string()>& readBack) {
    SCOPED_TRACE(refusal.label);
    recreate();
    if (refusal.held) {
      ASSERT_EQ(set(refusal.parameter, editedPort, *refusal.held), "ok");
    }
    const std::string held = readBack();
    const std::string before = folder.file("before.dcf");
    const std::string edited = folder.file("edited.dcf");
    const std::string after = folder.file("after.dcf");
    ASSERT_EQ(save(before), 0);
    Lines savedBefore = readLines(before);
    Lines lines = savedBefore;
    replaceValue(lines, editedPort, refusal.parameter, refusal.fileValue);
    writeLines(lines, edited);

    EXPECT_EQ(load(edited), 0) << "refused values are not reported";
    EXPECT_EQ(lastError(), 0);
    EXPECT_EQ(readBack(), held);
    ASSERT_EQ(save(after), 0);
    Lines savedAfter = readLines(after);
    EXPECT_EQ(keyLine(savedAfter, editedPort, refusal.parameter), keyLine(savedBefore, editedPort, refusal.parameter));
    EXPECT_TRUE(savedAfter == savedBefore) << "the save after the load writes the file of before it";
  }

  // The same, with the port's value read as the host program prints it.
  void expectRefusedOnLoad(const RefusedValue& refusal) {
    expectRefusedOnLoad(refusal, [&] { return valueOf(refusal.parameter, editedPort); });
  }

  const ScratchFolder folder{runningTestName()};
};

TEST_P(ConfigurationLoadTest, IntegersTheSettersRefuseLeaveThePortAsItWas) {
  for (const RefusedValue& refusal : integerRefusals(row().loadedValueLimits))
    expectRefusedOnLoad(refusal);
}

TEST_P(ConfigurationLoadTest, DoublesTheSettersRefuseLeaveThePortAsItWas) {
  for (const RefusedValue& refusal : doubleRefusals(row().loadedValueLimits))
    expectRefusedOnLoad(refusal);
}

// A write of one of port A's parameters that fails once while a file is loaded, and a later key of
// the same port.
struct FailingWrite {
  std::string label;
  // The calls that fail once, one of each: the older entry generation sets runtime values untyped.
  std::vector<const char*> functions;
  std::int32_t match;
  std::int64_t number;
  std::string name;
  std::string parameter;
  std::string held;
  std::string fileValue;
  std::string laterParameter;
  std::string laterFileValue;
  // The runtime's own parameter that holds the value, read through its id; empty for none.
  std::string runtimeId;
};

// The runtime's timeout, as the applets write it and as a host reads it through the applet.
constexpr std::int64_t timeoutId = 600;
const std::string runtimeTimeoutId = "2000600";
// CamGenEnable0 is at this address in every design with a camera simulator.
constexpr std::int64_t generatorEnableAddressOfPortA = 0x1000;

std::vector<FailingWrite> failingWrites(const FamilyApplet& applet) {
  std::vector<FailingWrite> rows{{"RuntimeWriteOfTheWidth", {"Fg_setParameterWithType"}, BOARDSIM_MATCH_NAME, 0,
                                  applet.portAWidthRegister, "FG_WIDTH", "512", "2048", "FG_HEIGHT", "1000", ""},
                                 {"RuntimeParameterTimeout", {"Fg_setParameterWithType", "Fg_setParameter"}, BOARDSIM_MATCH_ID, timeoutId, "",
                                  "FG_TIMEOUT", "777", "1234", "FG_HEIGHT", "1000", runtimeTimeoutId}};
  if (applet.loadedValueLimits.hasCameraSimulator)
    rows.push_back({"BoardWriteOfTheGeneratorSwitch", {"hwWriteRegister"}, BOARDSIM_MATCH_ADDRESS,
                    generatorEnableAddressOfPortA, "", "FG_GEN_ENABLE", "0", "1", "FG_GEN_ROLL", "255", ""});
  return rows;
}

// The parameter whose write failed keeps its value, and the load goes on with the later key of
// port A and with port B's width.
TEST_P(ConfigurationLoadTest, AWriteThatFailsDuringALoadFailsItWhileTheOtherKeysLoad) {
  for (const FailingWrite& write : failingWrites(row())) {
    SCOPED_TRACE(write.label);
    boardsim_fault_clear();
    recreate();
    ASSERT_EQ(set(write.parameter, 0, write.held), "ok");
    const std::string before = folder.file("before.dcf");
    const std::string edited = folder.file("edited.dcf");
    ASSERT_EQ(save(before), 0);
    Lines lines = readLines(before);
    replaceValue(lines, 0, write.parameter, write.fileValue);
    replaceValue(lines, 0, write.laterParameter, write.laterFileValue);
    replaceValue(lines, 1, "FG_WIDTH", "1536");
    writeLines(lines, edited);
    for (const char* function : write.functions)
      ASSERT_EQ(boardsim_fault_add(function, write.match, write.number, write.name.c_str(), 0, BOARDSIM_ERR_FAILED), 0);

    EXPECT_EQ(load(edited), configLoadFailed);
    EXPECT_EQ(lastError(), configLoadFailed);
    EXPECT_EQ(valueOf(write.parameter, 0), write.held) << "the parameter whose write failed";
    if (!write.runtimeId.empty()) {
      EXPECT_EQ(valueOf(write.runtimeId, 0), write.held) << "in the runtime";
    }
    EXPECT_EQ(valueOf(write.laterParameter, 0), write.laterFileValue) << "a later key of the same port";
    EXPECT_EQ(valueOf("FG_WIDTH", 1), "1536") << "a key of a later port";
  }
}

// Each file holds another width than the port; none of it is applied.
TEST_P(ConfigurationLoadTest, AFileThatCannotBeLoadedChangesNothing) {
  recreate();
  ASSERT_EQ(set("FG_WIDTH", editedPort, "512"), "ok");
  const std::string saved = folder.file("saved.dcf");
  ASSERT_EQ(save(saved), 0);
  Lines lines = readLines(saved);
  replaceValue(lines, editedPort, "FG_WIDTH", "2048");
  writeLines(lines, folder.file("edited.txt"));
  writeLines(lines, folder.file("large.dcf"));
  std::ofstream{folder.file("large.dcf"), std::ios::binary | std::ios::app} << std::string(largestReadableFile, '\n');

  struct UnloadableFile {
    const char* name;
    std::int32_t answer;
  };
  for (const UnloadableFile& file :
       {UnloadableFile{"missing.dcf", fileNotOpened}, UnloadableFile{"edited.txt", fileNotOpened},
        UnloadableFile{"large.dcf", configLoadFailed}}) {
    EXPECT_EQ(load(folder.file(file.name)), file.answer) << file.name;
    EXPECT_EQ(lastError(), configLoadFailed) << file.name;
    EXPECT_EQ(valueOf("FG_WIDTH", editedPort), "512") << file.name;
  }
}

// The applets with a processing lookup table, which also take their table from a path.
class LookupTableLoadTest : public ConfigurationLoadTest {};

TEST_P(LookupTableLoadTest, ProcessingValuesTheSettersRefuseLeaveThePortAsItWas) {
  for (const RefusedValue& refusal : processingRefusals(*row().loadedValueLimits.processingGainMax))
    expectRefusedOnLoad(refusal);
}

TEST_P(LookupTableLoadTest, PathsTheSetterRefusesLeaveThePortsPathAsItWas) {
  for (const RefusedValue& refusal : pathRefusals()) expectRefusedOnLoad(refusal, [&] { return pathOf(editedPort); });
}

TEST_P(LookupTableLoadTest, TheSetEntryRefusesThesePathsAndLineFeeds) {
  recreate();
  ASSERT_EQ(setPath(editedPort, heldPath), 0);
  for (const std::vector<PathForm>& forms : {refusedPaths, lineFeedPaths})
    for (const PathForm& form : forms) {
      EXPECT_EQ(setPath(editedPort, form.path), valueOutOfRange) << form.label;
      EXPECT_EQ(pathOf(editedPort), heldPath) << form.label;
    }
}

// The longest path a set takes fills the host's buffer with its terminating zero.
TEST_P(LookupTableLoadTest, TheLongestPathASetTakesLoadsWhole) {
  const std::string longest = "/" + std::string(pathBufferSize - 2, 'p');
  const std::string saved = folder.file("saved.dcf");
  recreate();
  ASSERT_EQ(setPath(editedPort, longest), 0);
  ASSERT_EQ(save(saved), 0);
  recreate();
  EXPECT_EQ(load(saved), 0);
  EXPECT_EQ(pathOf(editedPort), longest);
}

// A failed write of the processor's table leaves the processing values the load brought and the
// table in the design as they were; the getters describe that table.
TEST_P(LookupTableLoadTest, AFailedTableWriteLeavesTheValuesAndTheTableAsTheyWere) {
  recreate();
  boardsim_log_clear();
  ASSERT_EQ(set("FG_PROCESSING_GAIN", editedPort, "1.5"), "ok");
  const std::vector<BoardsimLogEntry> tableWrites = loggedCalls("Fg_setParameterWithType");
  ASSERT_FALSE(tableWrites.empty());
  const std::string table = tableWrites.front().name;
  const auto designTable = [&] {
    std::vector<std::uint64_t> elements;
    std::uint64_t value = 0;
    for (std::uint32_t i = 0; boardsim_get_design_element(board_, table.c_str(), 0, i, &value) == 1; ++i)
      elements.push_back(value);
    return elements;
  };
  const std::vector<std::uint64_t> tableBefore = designTable();
  const std::string lutValueBefore = run(host::Verb::Get, "FG_LUT_VALUE@1");
  const std::string saved = folder.file("saved.dcf");
  ASSERT_EQ(save(saved), 0);
  Lines lines = readLines(saved);
  replaceValue(lines, editedPort, "FG_PROCESSING_GAIN", "2");
  replaceValue(lines, editedPort, "FG_PROCESSING_INVERT", "1");
  writeLines(lines, saved);
  ASSERT_EQ(boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_NAME, 0, table.c_str(), 0, BOARDSIM_ERR_FAILED),
            0);

  EXPECT_EQ(load(saved), configLoadFailed);
  EXPECT_EQ(lastError(), configLoadFailed);
  EXPECT_EQ(valueOf("FG_PROCESSING_GAIN", editedPort), "1.5");
  EXPECT_EQ(valueOf("FG_PROCESSING_INVERT", editedPort), "0");
  EXPECT_EQ(designTable(), tableBefore) << table;
  EXPECT_EQ(run(host::Verb::Get, "FG_LUT_VALUE@1"), lutValueBefore);
}

INSTANTIATE_TEST_SUITE_P(Family, ConfigurationLoadTest, ::testing::ValuesIn(familyApplets()), AppletName{});
INSTANTIATE_TEST_SUITE_P(Family, LookupTableLoadTest, ::testing::ValuesIn(lookupTableApplets()), AppletName{});

}  // namespace
}  // namespace velq::testing
