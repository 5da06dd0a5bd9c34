// Configuration and LUT files through the host's exports: the header an instance saves, the file
// loading back, the names and headers that loading refuses with their codes, saves that fail
// without leaving anything, every value a setter takes coming back from a save and a load, and
// files and targets that are no regular files or larger than any such file.
#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "tests/integration/AnswerWithin.h"
#include "tests/integration/AppletSession.h"
#include "tests/support/SystemFileSupport.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {
namespace {

namespace fs = std::filesystem;

// A load that cannot open its file reports two codes: the call answers fileNotOpened, while the
// last error reads configLoadFailed. The tests check both.
constexpr std::int32_t fileNotOpened = -2076;
constexpr std::int32_t configLoadFailed = -5000;
constexpr std::int32_t fileAccessFailed = -5001;
constexpr std::int32_t valueOutOfRange = -6000;
// Type codes passed with a value. Text goes under unsigned32 as well, with the pointer to its
// characters in place of a pointer to a number.
constexpr std::int32_t unsigned32 = 2;
constexpr std::int32_t real = 5;
// Far above any configuration or LUT file an applet writes; a larger one is refused.
constexpr std::size_t largestReadableFile = std::size_t{16} << 20;
constexpr std::uint32_t lutTypeCustom = 0;
constexpr std::uint32_t lutTypeProcessing = 3;

// Compared line by line from the top of a saved file, so order and the empty second line count.
// The test of refused headers edits by the same positions: index 4 is the Typ line, index 7 the
// AktivePort line.
const std::vector<std::string> headerLines = {
    "[Kamerasektion]",        "",          "ConfigFileVersion=2.0;", "Hersteller='Velquist GmbH';",
    "Typ='TetraPlaneMono8';", "Version='2.2';", "LoadAppletId=0;",   "AktivePort=0;",
};

// An instance and a folder of its own for the files of one test.
class ConfigFileTest : public AppletTest {
protected:
  // A fatal failure here keeps the test body from running, so the tests may rely on slot() holding
  // an instance.
  void SetUp() override { ASSERT_NE(create(), nullptr); }

  std::string path(const std::string& name) const { return (folder / name).string(); }
  std::vector<std::string> linesOf(const std::string& name) const {
    std::ifstream file{path(name)};
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }
  void writeLines(const std::string& name, const std::vector<std::string>& lines) const {
    std::ofstream file{path(name)};
    for (const std::string& line : lines) file << line << '\n';
  }
  std::vector<std::string> entries() const { return scratch_.entries(); }
  // Reads in binary mode so that line ends are compared as they stand in the file; linesOf and
  // writeLines work in text mode and may translate them.
  std::string bytesOf(const std::string& name) const {
    std::ifstream file{path(name), std::ios::binary};
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  std::int32_t save(const std::string& name) { return applet().Fg_saveConfig(slot(), path(name).c_str()); }
  std::int32_t load(const std::string& name) { return applet().Fg_loadConfig(slot(), path(name).c_str()); }
  std::int32_t lastError() { return applet().Fg_getLastErrorNumber(slot()); }

  std::int32_t idOf(const char* name) { return applet().Fg_getParameterIdByName(slot(), name); }
  // Port index 1 is the default here and in textOf, setNumber and numberOf, so a value set and
  // read without an index concerns the same port.
  std::int32_t setText(const char* name, const std::string& text, std::uint32_t dma = 1) {
    return applet().Fg_setParameterWithType(slot(), idOf(name), text.c_str(), dma, unsigned32);
  }
  std::string textOf(const char* name, std::uint32_t dma = 1) {
    // Must hold the longest text a test reads back with its terminator: longTail has 1 + 990 + 22
    // = 1013 characters, which leaves room in 1024.
    std::array<char, 1024> text{};
    EXPECT_EQ(applet().Fg_getParameterWithType(slot(), idOf(name), text.data(), dma, unsigned32), 0) << name;
    return text.data();
  }
  template <typename Number>
  std::int32_t setNumber(const char* name, Number value, std::uint32_t dma = 1) {
    // The size of the number picks the type code: a four-byte std::uint32_t goes as unsigned32, an
    // eight-byte double as real. An eight-byte integer would be labelled real too, which is why
    // callers pass integers as std::uint32_t.
    return applet().Fg_setParameterWithType(slot(), idOf(name), &value, dma, sizeof(Number) == 8 ? real : unsigned32);
  }
  template <typename Number>
  Number numberOf(const char* name, std::uint32_t dma = 1) {
    Number value{};
    EXPECT_EQ(applet().Fg_getParameterWithType(slot(), idOf(name), &value, dma, sizeof(Number) == 8 ? real : unsigned32),
              0)
        << name;
    return value;
  }
  // A fresh instance in place of the one the test had.
  void recreate() {
    // Freed first because create() overwrites the handle. The board stays the same one;
    // renewBoard() is the call that replaces it.
    freeInstance();
    ASSERT_NE(create(), nullptr);
  }

  // Has to be declared before folder, which is initialised from its path; members are built in the
  // order of declaration.
  const ScratchFolder scratch_{runningTestName()};
  const fs::path folder = scratch_.path();
};

// A file with fewer lines than asked for gives all it has, so a short file shows up as a failed
// comparison and not as a read past the end.
std::vector<std::string> firstLines(const std::vector<std::string>& lines, std::size_t count) {
  return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines.size()))};
}

TEST_F(ConfigFileTest, SavedFileBeginsWithTheHeaderOfTheApplet) {
  EXPECT_EQ(save("setup.dcf"), 0);
  EXPECT_EQ(lastError(), 0);
  EXPECT_EQ(firstLines(linesOf("setup.dcf"), headerLines.size()), headerLines);
}

TEST_F(ConfigFileTest, SaveReplacesAnExistingFileAndAcceptsDotDcfFollowedByMore) {
  // The old content would be the first line if the save added to the file or left it alone, and
  // the header comparison would then fail.
  writeLines("setup.dcf", {"old"});
  EXPECT_EQ(save("setup.dcf"), 0);
  EXPECT_EQ(save("setup.dcf.bak"), 0);
  EXPECT_EQ(firstLines(linesOf("setup.dcf"), headerLines.size()), headerLines);
  EXPECT_EQ(firstLines(linesOf("setup.dcf.bak"), headerLines.size()), headerLines);
  EXPECT_EQ(entries(), (std::vector<std::string>{"setup.dcf", "setup.dcf.bak"}));
}

TEST_F(ConfigFileTest, SaveRefusesANameWithoutDotDcfAndCreatesNothing) {
  // Each name misses the required part in another way: a different extension, capital letters, and
  // the letters without their dot.
  for (const char* name : {"setup.txt", "setup.DCF", "setupdcf"}) {
    EXPECT_EQ(save(name), fileAccessFailed) << name;
    EXPECT_EQ(lastError(), fileAccessFailed) << name;
  }
  EXPECT_EQ(applet().Fg_saveConfig(slot(), nullptr), fileAccessFailed);
  EXPECT_TRUE(entries().empty());
}

TEST_F(ConfigFileTest, ASaveThatFailsIsReportedAndLeavesNothingBehind) {
  // The folder in this path does not exist. The empty listing afterwards shows that the save did
  // not create it either.
  EXPECT_EQ(save("missing/setup.dcf"), fileAccessFailed);
  EXPECT_EQ(lastError(), fileAccessFailed);
  EXPECT_TRUE(entries().empty());

  // The new file is complete, but cannot take the place of a folder of that name.
  fs::create_directory(folder / "setup.dcf");
  EXPECT_EQ(save("setup.dcf"), fileAccessFailed);
  EXPECT_EQ(lastError(), fileAccessFailed);
  EXPECT_TRUE(fs::is_directory(folder / "setup.dcf"));
  // The listing holds the folder alone, so the finished new file that could not be moved into
  // place has been removed again.
  EXPECT_EQ(entries(), std::vector<std::string>{"setup.dcf"});
}

TEST_F(ConfigFileTest, ASavedFileLoadsBackAndClearsTheLastError) {
  ASSERT_EQ(save("setup.dcf"), 0);
  // Fails on purpose, so that the last error is not 0 before the good load. Without this step the
  // final check would pass even if loading never cleared the error.
  ASSERT_EQ(load("absent.dcf"), fileNotOpened);
  ASSERT_EQ(lastError(), configLoadFailed);
  EXPECT_EQ(load("setup.dcf"), 0);
  EXPECT_EQ(lastError(), 0);
}

TEST_F(ConfigFileTest, LoadRefusesNamesWithoutDotDcfAndMissingFilesAsNotOpened) {
  ASSERT_EQ(save("setup.dcf"), 0);
  // Both copies have the content of a file that loads, which leaves the name as the only ground
  // for refusal. The third name, absent.dcf, is the reverse case: a proper name with no file
  // behind it.
  fs::copy_file(folder / "setup.dcf", folder / "upper.DCF");
  fs::copy_file(folder / "setup.dcf", folder / "setup.txt");
  for (const char* name : {"upper.DCF", "setup.txt", "absent.dcf"}) {
    EXPECT_EQ(load(name), fileNotOpened) << name;
    EXPECT_EQ(lastError(), configLoadFailed) << name;
  }
  EXPECT_EQ(applet().Fg_loadConfig(slot(), nullptr), fileNotOpened);
  EXPECT_EQ(lastError(), configLoadFailed);
}

TEST_F(ConfigFileTest, LoadRefusesTheFileOfAnotherAppletAndAHeaderWithoutAktivePort) {
  ASSERT_EQ(save("setup.dcf"), 0);
  std::vector<std::string> otherApplet = linesOf("setup.dcf");
  otherApplet.at(4) = "Typ='TetraPlaneMosaic24';";
  writeLines("other.dcf", otherApplet);
  std::vector<std::string> withoutActivePort = linesOf("setup.dcf");
  withoutActivePort.erase(withoutActivePort.begin() + 7);
  writeLines("incomplete.dcf", withoutActivePort);

  // Only the header differs from a file that loads.
  ASSERT_EQ(load("setup.dcf"), 0);
  // These files do open, so the call itself answers configLoadFailed here, not fileNotOpened as
  // for a bad name or a missing file.
  for (const char* name : {"other.dcf", "incomplete.dcf"}) {
    EXPECT_EQ(load(name), configLoadFailed) << name;
    EXPECT_EQ(lastError(), configLoadFailed) << name;
  }
}

// ---- Every value a setter takes comes back ----

enum class KeyKind { Text, Integer, Double };

// The value is held as text for every kind; kind decides whether it is used as it stands or parsed
// by std::stoul or std::stod, both when it is set and when it is checked.
struct SavedValue {
  const char* label;
  const char* parameter;
  KeyKind kind;
  std::string value;
};

std::string labelOf(const ::testing::TestParamInfo<SavedValue>& info) { return info.param.label; }
void PrintTo(const SavedValue& row, std::ostream* out) { *out << row.label; }

class SavedValueTest : public ConfigFileTest, public ::testing::WithParamInterface<SavedValue> {
protected:
  void setValue() {
    const SavedValue& row = GetParam();
    switch (row.kind) {
      case KeyKind::Text:
        ASSERT_EQ(setText(row.parameter, row.value), 0);
        return;
      case KeyKind::Integer:
        ASSERT_EQ(setNumber(row.parameter, static_cast<std::uint32_t>(std::stoul(row.value))), 0);
        return;
      case KeyKind::Double:
        ASSERT_EQ(setNumber(row.parameter, std::stod(row.value)), 0);
        return;
    }
  }
  void expectValue() {
    const SavedValue& row = GetParam();
    switch (row.kind) {
      case KeyKind::Text:
        EXPECT_EQ(textOf(row.parameter), row.value);
        return;
      case KeyKind::Integer:
        EXPECT_EQ(numberOf<std::uint32_t>(row.parameter), std::stoul(row.value));
        return;
      case KeyKind::Double:
        // Exact equality is intended. Both sides stem from the same decimal text, so a file that
        // kept too few digits of 1.23456789012 would give back another double and fail.
        EXPECT_EQ(numberOf<double>(row.parameter), std::stod(row.value));
        return;
    }
  }
};

// Saved, loaded into a fresh instance and saved again, the value is the same and so is every
// other key of every port: no value becomes, or hides, another key.
TEST_P(SavedValueTest, ComesBackExactlyFromASaveAndALoadIntoAFreshInstance) {
  // Comes before the value because a custom file path is applied at once while the table's type is
  // custom, and the paths in the rows name no files to load. With this type the path is only kept
  // as text.
  ASSERT_EQ(setNumber("FG_LUT_TYPE", lutTypeProcessing), 0);
  setValue();
  ASSERT_EQ(save("first.dcf"), 0);
  recreate();
  ASSERT_EQ(load("first.dcf"), 0);
  expectValue();
  ASSERT_EQ(save("second.dcf"), 0);
  // Comparing whole files catches what expectValue() cannot: a text that spilled into another key
  // would alter some other line of the second file.
  EXPECT_EQ(bytesOf("second.dcf"), bytesOf("first.dcf"));
}

// A text of 1013 characters whose end looks like a key with a value. A reader that took a long
// line in pieces could mistake the last piece for a gain of 77.
const std::string longTail = "/" + std::string(990, 'p') + "/FG_PROCESSING_GAIN=77";

// The text rows use the characters that the file format itself relies on, such as the equals sign,
// apostrophe, semicolon and square brackets, so a value that is cut or unquoted wrongly comes back
// changed.
INSTANTIATE_TEST_SUITE_P(
    KeyKinds, SavedValueTest,
    ::testing::Values(
        SavedValue{"EmptyText", "FG_LUT_CUSTOM_FILE", KeyKind::Text, ""},
        SavedValue{"TextWithEquals", "FG_LUT_CUSTOM_FILE", KeyKind::Text, "/luts/gain=2.lut"},
        SavedValue{"TextWithApostrophe", "FG_LUT_CUSTOM_FILE", KeyKind::Text, "/luts/o'brien.lut"},
        SavedValue{"TextWithSemicolon", "FG_LUT_CUSTOM_FILE", KeyKind::Text, "a;b"},
        SavedValue{"TextEndingLikeALine", "FG_LUT_CUSTOM_FILE", KeyKind::Text, "a';"},
        SavedValue{"TextInApostrophes", "FG_LUT_CUSTOM_FILE", KeyKind::Text, "'x'"},
        SavedValue{"TextNamingASection", "FG_LUT_CUSTOM_FILE", KeyKind::Text, "/x/[Port C]/y.lut"},
        SavedValue{"LongTextEndingInAKey", "FG_LUT_CUSTOM_FILE", KeyKind::Text, longTail},
        SavedValue{"TextThatReadsError", "FG_LUT_CUSTOM_FILE", KeyKind::Text, "Error"},
        SavedValue{"WindowsPath", "FG_LUT_CUSTOM_FILE", KeyKind::Text, "C:\\luts\\gamma 1.txt"},
        SavedValue{"Integer", "FG_WIDTH", KeyKind::Integer, "2048"},
        SavedValue{"IntegerZero", "FG_PROCESSING_INVERT", KeyKind::Integer, "0"},
        SavedValue{"DoubleOfTwelveDigits", "FG_PROCESSING_GAIN", KeyKind::Double, "1.23456789012"},
        SavedValue{"NegativeDouble", "FG_PROCESSING_OFFSET", KeyKind::Double, "-0.000123456789012"}),
    labelOf);

TEST_F(ConfigFileTest, TextThatAFileCannotCarryIsRefusedAndChangesNothing) {
  ASSERT_EQ(setNumber("FG_LUT_TYPE", lutTypeProcessing), 0);
  ASSERT_EQ(setText("FG_LUT_CUSTOM_FILE", "/luts/kept.lut"), 0);
  // Written into a file, the first text would end its line early and leave FG_PROCESSING_GAIN=77
  // as a line of its own. The other two cover a lone carriage return and a text that is nothing
  // but a line feed.
  for (const char* text : {"/tmp/a\nFG_PROCESSING_GAIN=77", "/tmp/a\r", "\n"}) {
    EXPECT_EQ(setText("FG_LUT_CUSTOM_FILE", text), valueOutOfRange);
    EXPECT_EQ(setText("FG_LUT_SAVE_FILE", text), valueOutOfRange);
  }
  // The custom path keeps what was set before the refusals, while the save path, which was never
  // set successfully, still reads as empty.
  EXPECT_EQ(textOf("FG_LUT_CUSTOM_FILE"), "/luts/kept.lut");
  EXPECT_EQ(textOf("FG_LUT_SAVE_FILE"), "");
}

TEST_F(ConfigFileTest, AFileWithWindowsLineEndsLoadsAsTheSameFileWithLineFeeds) {
  ASSERT_EQ(setNumber("FG_LUT_TYPE", lutTypeProcessing), 0);
  ASSERT_EQ(setText("FG_LUT_CUSTOM_FILE", "/luts/a=b.lut"), 0);
  ASSERT_EQ(setNumber("FG_WIDTH", std::uint32_t{2048}), 0);
  ASSERT_EQ(save("saved.dcf"), 0);
  std::string crlf;
  for (const char byte : bytesOf("saved.dcf")) {
    // Carriage returns already present are dropped first, so both "a\n" and "a\r\n" become "a\r\n"
    // and no line ends up with two of them.
    if (byte == '\r') continue;
    if (byte == '\n') crlf += '\r';
    crlf += byte;
  }
  // Binary mode keeps the line feeds from being translated a second time. The stream is a
  // temporary that closes at the end of the statement, so the file is complete before it is
  // loaded.
  std::ofstream{path("windows.dcf"), std::ios::binary} << crlf;
  recreate();
  ASSERT_EQ(load("windows.dcf"), 0);
  EXPECT_EQ(textOf("FG_LUT_CUSTOM_FILE"), "/luts/a=b.lut");
  EXPECT_EQ(numberOf<std::uint32_t>("FG_WIDTH"), 2048U);
  ASSERT_EQ(save("again.dcf"), 0);
  // A carriage return that stuck to any value during the load would be saved again and show up
  // here.
  EXPECT_EQ(bytesOf("again.dcf"), bytesOf("saved.dcf"));
}

// ---- Targets and files that are no regular files, and files larger than any the applets write ----

// How long a call on a special file may take before it counts as blocked.
constexpr std::chrono::seconds blockedAfter{10};

class SpecialFileTest : public ConfigFileTest {
protected:
  // The special file under name: a FIFO, or a symbolic link to a device; false where the system
  // makes none.
  bool make(const std::string& name, const char* device) {
    // A null device asks for a FIFO; any other value is the target of the link.
    if (device == nullptr) return makeFifo(path(name));
    std::error_code error;
    fs::create_symlink(device, folder / name, error);
    // A symbolic link can be made to a target that does not exist, so success of the call is not
    // enough and the device is looked up too.
    return !error && fs::exists(device);
  }
};

TEST_F(SpecialFileTest, SavingOntoAFifoOrADeviceIsRefusedAndLeavesItAsItIs) {
  // The cast gives both elements the type const char*; a bare nullptr beside a string literal
  // would leave the list without a common type to deduce.
  for (const char* device : {static_cast<const char*>(nullptr), "/dev/null"}) {
    const std::string name = device == nullptr ? "fifo.dcf" : "null.dcf";
    if (!make(name, device)) GTEST_SKIP() << "this system makes no FIFO or device link";
    // Opening a FIFO for writing normally waits until a reader opens it, and there is none here.
    // The time limit turns such a wait into a failure and not a hanging run.
    EXPECT_EQ(answerWithin(blockedAfter, [&] { return save(name); }), fileAccessFailed) << name;
    EXPECT_EQ(lastError(), fileAccessFailed);
    // A save that renamed its new file over the target would leave a regular file here, so the
    // type of the FIFO and the target of the link are checked as well as the code.
    if (device == nullptr) EXPECT_EQ(fs::status(folder / name).type(), fs::file_type::fifo);
    else EXPECT_EQ(fs::read_symlink(folder / name), fs::path(device));
  }
  EXPECT_EQ(entries(), (std::vector<std::string>{"fifo.dcf", "null.dcf"}));
}

TEST_F(SpecialFileTest, LoadingAFifoADeviceOrAFileAboveTheBoundAnswersAtOnce) {
  if (!make("fifo.dcf", nullptr) || !make("zero.dcf", "/dev/zero"))
    GTEST_SKIP() << "this system makes no FIFO or device link";
  ASSERT_EQ(save("large.dcf"), 0);
  // Starts from a file that loads and adds 16 MiB of empty lines, so it exceeds the bound by the
  // length of the saved part and its size is what sets it apart.
  std::ofstream{path("large.dcf"), std::ios::binary | std::ios::app} << std::string(largestReadableFile, '\n');
  for (const char* name : {"fifo.dcf", "zero.dcf", "large.dcf"}) {
    EXPECT_EQ(answerWithin(blockedAfter, [&] { return load(name); }), configLoadFailed) << name;
    EXPECT_EQ(lastError(), configLoadFailed) << name;
  }
}

TEST_F(SpecialFileTest, LutFilesThatAreNoRegularFilesOrAboveTheBoundAreRefused) {
  if (!make("fifo.lut", nullptr) || !make("zero.lut", "/dev/zero") || !make("null.lut", "/dev/null"))
    GTEST_SKIP() << "this system makes no FIFO or device link";
  // The two opening lines take 7 + 6 = 13 bytes, which puts the file 13 bytes above the bound.
  std::ofstream{path("large.lut"), std::ios::binary} << "[gray]\nid=3;\n" << std::string(largestReadableFile, '\n');
  // With the custom type, setting the path reads the file straight away, so the setter itself
  // reports the refusal.
  ASSERT_EQ(setNumber("FG_LUT_TYPE", lutTypeCustom), 0);
  for (const char* name : {"fifo.lut", "zero.lut", "large.lut"}) {
    EXPECT_EQ(answerWithin(blockedAfter, [&] { return setText("FG_LUT_CUSTOM_FILE", path(name)); }), fileAccessFailed)
        << name;
    // A refused path is not kept: the parameter still reads as empty, as it did before the call.
    EXPECT_EQ(textOf("FG_LUT_CUSTOM_FILE"), "") << name;
  }
  for (const char* name : {"fifo.lut", "null.lut"}) {
    EXPECT_EQ(answerWithin(blockedAfter, [&] { return setText("FG_LUT_SAVE_FILE", path(name)); }), fileAccessFailed)
        << name;
    EXPECT_EQ(textOf("FG_LUT_SAVE_FILE"), "") << name;
  }
  EXPECT_EQ(fs::status(folder / "fifo.lut").type(), fs::file_type::fifo);
  EXPECT_EQ(fs::read_symlink(folder / "null.lut"), fs::path("/dev/null"));
}

// A load and a LUT read open their file once and read what they opened: a FIFO or device that
// another program puts in the file's place after a check is neither read nor waited on.
TEST_F(ConfigFileTest, ALoadAndALutReadOpenTheirFileOnce) {
  ASSERT_EQ(save("counted.dcf"), 0);
  ASSERT_EQ(setText("FG_LUT_SAVE_FILE", path("counted.lut")), 0);
  // The counters start after both files have been saved, so the opens made by saving are not
  // counted.
  FileOpenCounter configuration(path("counted.dcf"));
  FileOpenCounter table(path("counted.lut"));
  if (!configuration.active() || !table.active()) GTEST_SKIP() << "this system does not tell when a file is opened";
  ASSERT_EQ(load("counted.dcf"), 0);
  EXPECT_EQ(configuration.opens(), 1U);
  // Set after the load, which may bring back the table type saved in the file, and before the
  // path, which is applied at once only while the type is custom.
  ASSERT_EQ(setNumber("FG_LUT_TYPE", lutTypeCustom), 0);
  ASSERT_EQ(setText("FG_LUT_CUSTOM_FILE", path("counted.lut")), 0);
  EXPECT_EQ(table.opens(), 1U);
}

TEST_F(ConfigFileTest, ALutSaveThatCannotBeWrittenFailsAndKeepsThePreviousFileAndPath) {
  ASSERT_EQ(setText("FG_LUT_SAVE_FILE", path("gray.lut")), 0);
  const std::string previous = bytesOf("gray.lut");
  ASSERT_FALSE(previous.empty());
  {
    // Half the size of the file just written, so saving the same table again must stop part way.
    // The limit lasts only for this block and no longer applies when the results are read.
    const FileSizeLimit limit(previous.size() / 2);
    if (!limit.active()) GTEST_SKIP() << "this system sets no file size limit";
    EXPECT_EQ(setText("FG_LUT_SAVE_FILE", path("gray.lut")), fileAccessFailed);
    EXPECT_EQ(setText("FG_LUT_SAVE_FILE", path("other.lut")), fileAccessFailed);
  }
  EXPECT_EQ(bytesOf("gray.lut"), previous);
  // The failed attempt on other.lut did not replace the stored path, and the listing below shows
  // that it left no partial file either.
  EXPECT_EQ(textOf("FG_LUT_SAVE_FILE"), path("gray.lut"));
  EXPECT_EQ(entries(), std::vector<std::string>{"gray.lut"});
}

}  // namespace
}  // namespace velq::testing
