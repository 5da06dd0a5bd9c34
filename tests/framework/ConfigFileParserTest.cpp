// Configuration files: names, line forms, the safe replacement of a saved file, the piece-wise
// search of the readers, locale-free numbers, and the header that the applet base saves and checks.
#include "framework/ConfigFileParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/AppletError.h"
#include "framework/FgGxWrapper.h"
#include "framework/Log.h"
#include "framework/TextFileReader.h"
#include "platform/Files.h"
#include "tests/support/TestFolder.h"
#include "tests/support/UnprivilegedScope.h"

namespace velq {
namespace {

namespace fs = std::filesystem;

// Answer of parseKey and parseKeyFromLine when no line matches. The value text is then set to
// "Error", so a caller must look at the code before using the text.
constexpr std::int32_t keyNotFound = -8000;
// The port and header readers answer this for a missing key, for a null key and for the text
// "NoError", and leave the caller's variable as it was.
constexpr std::int32_t failed = -1;
// loadConfig returns this for a name without ".dcf" while getLastError holds loadFailed, so the
// two codes differ in that case.
constexpr std::int32_t notOpened = -2076;
// Stands for a header that does not match as well as for values that could not be loaded, whether
// loading answered false or threw an int.
constexpr std::int32_t loadFailed = -5000;
// saveConfig answers this for a refused name, for a file the process may not write and for an int
// thrown while the values are written.
constexpr std::int32_t accessFailed = -5001;

// Every test works in a folder of its own.
class ConfigFolder : public velq::testing::TestFolder {};

struct NameCase {
  const char* name;
  bool accepted;
};

class ConfigFileType : public ::testing::TestWithParam<NameCase> {};

TEST_P(ConfigFileType, AcceptsANameThatContainsDotDcfInLowerCase) {
  EXPECT_EQ(Fg_ConfigFileParser::checkFileType(GetParam().name), GetParam().accepted) << GetParam().name;
}

// ".dcf" may stand anywhere, so "setup.dcf.bak" passes, and nothing need come before it. The dot
// counts, which is why "setupdcf" fails, and so does the case of the letters.
INSTANTIATE_TEST_SUITE_P(Names, ConfigFileType,
                         ::testing::Values(NameCase{"setup.dcf", true}, NameCase{"setup.dcf.bak", true},
                                         NameCase{".dcf", true}, NameCase{"setup.DCF", false},
                                         NameCase{"setup.dc", false}, NameCase{"setupdcf", false},
                                         NameCase{"", false}));

TEST_F(ConfigFolder, ANullNameIsRefusedAndAFileExistsWhenItOpens) {
  EXPECT_FALSE(Fg_ConfigFileParser::checkFileType(nullptr));
  EXPECT_FALSE(Fg_ConfigFileParser::checkFileExist(nullptr));
  // The file is empty on purpose: opening it is enough, its content plays no part.
  write("setup.dcf", "");
  EXPECT_TRUE(Fg_ConfigFileParser::checkFileExist(path("setup.dcf").c_str()));
  EXPECT_FALSE(Fg_ConfigFileParser::checkFileExist(path("absent.dcf").c_str()));
}

// ---- Writing ----

TEST_F(ConfigFolder, WritesEveryLineFormWithThePlatformsLineEnd) {
  {
    // A parser for writing gets no name and false here; the target is named afterwards by
    // setSaveFile, which can report a refusal that a constructor cannot return.
    Fg_ConfigFileParser parser(nullptr, nullptr, false);
    ASSERT_TRUE(parser.setSaveFile(path("setup.dcf").c_str()));
    parser.writeConfigFileHeader();
    parser.writeConfigFile("Hersteller", "Velquist GmbH");
    // An empty text keeps its pair of apostrophes, so the line reads FG_LUT_CUSTOM_FILE=''; and
    // the next call shows the form that adds none.
    parser.writeConfigFile("FG_LUT_CUSTOM_FILE", "");
    parser.writeConfigFileValue("Raw", "a b");
    parser.writePortSection(0);
    // The extremes show that the full range is written: 2147483648 without its sign does not fit a
    // signed 32-bit integer, and the 64-bit maximum does not fit a signed 64-bit one.
    parser.writeConfigFileIntKey("FG_XOFFSET", std::numeric_limits<std::int32_t>::min());
    parser.writeConfigFileUInt64Key("Wide", std::numeric_limits<std::uint64_t>::max());
    // The port index is turned into a letter counted from A, so 3 gives [Port D].
    // writePortSectionB takes no index and writes [Port B] even after it.
    parser.writePortSection(3);
    parser.writePortSectionB();
    EXPECT_TRUE(parser.commitSaveFile());
  }
  // Each port section is preceded by an empty line, and the header line is followed by one. The
  // last section has no keys, so the text ends right after its line.
  const std::string expected =
      "[Kamerasektion]\n\nConfigFileVersion=2.0;\nHersteller='Velquist GmbH';\nFG_LUT_CUSTOM_FILE='';\n"
      "Raw=a b;\n\n[Port A]\nFG_XOFFSET=-2147483648;\nWide=18446744073709551615;\n\n[Port D]\n\n[Port B]\n";
  EXPECT_EQ(textOf("setup.dcf"), expected);

  // What a text stream of this platform makes of a line feed.
  std::ofstream{path("reference.txt")} << "\n";
  // The temporary stream above is destroyed at the end of its statement, which flushes and closes
  // the file, so its bytes are complete when they are read here.
  const std::string lineEnd = bytesOf("reference.txt");
  std::string expectedBytes;
  // Where the line end is a carriage return and a line feed, the expected bytes grow by one for
  // each line; where it is a bare line feed, they equal the expected text.
  for (const char c : expected) expectedBytes += c == '\n' ? lineEnd : std::string(1, c);
  EXPECT_EQ(bytesOf("setup.dcf"), expectedBytes);
}

struct DoubleCase {
  double value;
  const char* text;
};

class DoubleKeyLine : public ConfigFolder, public ::testing::WithParamInterface<DoubleCase> {};

TEST_P(DoubleKeyLine, HoldsAtMostTwelveSignificantDigitsInTheShortestForm) {
  {
    Fg_ConfigFileParser parser(nullptr, nullptr, false);
    ASSERT_TRUE(parser.setSaveFile(path("setup.dcf").c_str()));
    parser.wrtiteConfigFileDoubleKey("FG_GEN_FREQ", GetParam().value);
    ASSERT_TRUE(parser.commitSaveFile());
  }
  EXPECT_EQ(textOf("setup.dcf"), std::string("FG_GEN_FREQ=") + GetParam().text + ";\n");
}

// The form is that of the printf format %.12g. One third keeps twelve digits, 8.000000000000002
// rounds to 8 and loses its trailing zeros, and 123456789012345 has fifteen digits before the
// point, more than twelve, so it takes an exponent.
INSTANTIATE_TEST_SUITE_P(Values, DoubleKeyLine,
                         ::testing::Values(DoubleCase{0.1, "0.1"}, DoubleCase{1.0 / 3.0, "0.333333333333"},
                                         DoubleCase{40.0, "40"}, DoubleCase{8.000000000000002, "8"},
                                         DoubleCase{-2.5, "-2.5"},
                                         DoubleCase{123456789012345.0, "1.23456789012e+14"}));

// What a file keeps of a value, and the next value of 12 significant digits below it, down across a
// power of ten too.
struct KeptCase {
  double value;
  double kept;
  double below;
};

class KeptDouble : public ::testing::TestWithParam<KeptCase> {};

// EXPECT_EQ compares doubles exactly, so the results must be the very doubles that the decimal
// literals give, with no rounding error left from scaling.
TEST_P(KeptDouble, IsTheValueOfTwelveDigitsAndTheNextOneBelowIt) {
  EXPECT_EQ(Fg_ConfigFileParser::keptDouble(GetParam().value), GetParam().kept);
  EXPECT_EQ(Fg_ConfigFileParser::keptDoubleBelow(GetParam().value), GetParam().below);
}

// 245098.03921568615 has six digits before the point, so six remain after it: 245098.039216, and
// one step of 0.000001 below is 245098.039215. Below a power of ten the step is ten times finer:
// 1e6 goes to 999999.999999, not to 999999.99999. The step starts from the rounded value, so
// 0.01455191522836685 is kept as 0.0145519152284 and the one below ends in 283.
INSTANTIATE_TEST_SUITE_P(Values, KeptDouble,
                         ::testing::Values(KeptCase{8.000000000000002, 8.0, 7.99999999999},
                                           KeptCase{245098.03921568615, 245098.039216, 245098.039215},
                                           KeptCase{100000.0000000004, 100000.0, 99999.9999999},
                                           KeptCase{0.01455191522836685, 0.0145519152284, 0.0145519152283},
                                           KeptCase{6250000.0, 6250000.0, 6249999.99999},
                                           KeptCase{1e6, 1e6, 999999.999999},
                                           KeptCase{999999.999999, 999999.999999, 999999.999998},
                                           KeptCase{1e300, 1e300, 9.99999999999e299},
                                           KeptCase{1e-300, 1e-300, 9.99999999999e-301}));

// ---- Replacing a saved file ----

TEST_F(ConfigFolder, AnExistingFileStaysAsItWasUntilTheNewOneIsCommitted) {
  write("setup.dcf", "old\n");
  Fg_ConfigFileParser parser(nullptr, nullptr, false);
  ASSERT_TRUE(parser.setSaveFile(path("setup.dcf").c_str()));
  parser.writeConfigFileHeader();
  // Lines already written must not show under the final name; a reader that opens the file during
  // a save still gets the old content.
  EXPECT_EQ(textOf("setup.dcf"), "old\n");
  EXPECT_TRUE(parser.commitSaveFile());
  EXPECT_EQ(textOf("setup.dcf"), "[Kamerasektion]\n\nConfigFileVersion=2.0;\n");
  // The single entry shows that the commit leaves no working file beside the result.
  EXPECT_EQ(entries(), std::vector<std::string>{"setup.dcf"});
}

TEST_F(ConfigFolder, AnAbandonedSaveLeavesTheOldFileAndNothingElse) {
  write("setup.dcf", "old\n");
  {
    // This parser goes out of scope without a commit, so its destruction alone has to drop the
    // unfinished output.
    Fg_ConfigFileParser parser(nullptr, nullptr, false);
    ASSERT_TRUE(parser.setSaveFile(path("setup.dcf").c_str()));
    parser.writeConfigFileHeader();
  }
  EXPECT_EQ(textOf("setup.dcf"), "old\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"setup.dcf"});
}

TEST_F(ConfigFolder, ACommitThatCannotTakeTheNamesPlaceFailsAndLeavesNothingBehind) {
  Fg_ConfigFileParser parser(nullptr, nullptr, false);
  ASSERT_TRUE(parser.setSaveFile(path("setup.dcf").c_str()));
  parser.writeConfigFileHeader();
  // The directory is made only after setSaveFile has succeeded, so that the failure falls on the
  // last step, when the finished output has to take the name.
  fs::create_directory(folder / "setup.dcf");
  EXPECT_FALSE(parser.commitSaveFile());
  EXPECT_TRUE(fs::is_directory(folder / "setup.dcf"));
  // The parser is still alive here, so the failed commit itself must have removed the output and
  // not left that to the destructor.
  EXPECT_EQ(entries(), std::vector<std::string>{"setup.dcf"});
}

struct RefusedSave {
  const char* name;
  const char* logLine;
};

class RefusedSaveFile : public ConfigFolder, public ::testing::WithParamInterface<RefusedSave> {};

TEST_P(RefusedSaveFile, IsReportedToTheLogAndCannotBeCommitted) {
  const std::string logPath = path("parser.log");
  {
    // Declared before the parser, the log is destroyed after it, and the block ends before the log
    // file is read, so that its text is complete by then.
    LogFile log(std::fopen(logPath.c_str(), "w"));
    Fg_ConfigFileParser parser(&log, nullptr, false);
    EXPECT_FALSE(parser.setSaveFile(path(GetParam().name).c_str()));
    // Writing after a refused setSaveFile has no file to go to. The call must be harmless, and the
    // commit that follows must answer false.
    parser.writeConfigFileHeader();
    EXPECT_FALSE(parser.commitSaveFile());
  }
  // The whole log is compared, so the refusal is reported once and neither the header nor the
  // commit adds a line of its own.
  EXPECT_EQ(textOf("parser.log"), std::string("dravixkit::Error >> ") + GetParam().logLine + ";\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"parser.log"});
}

// The first name fails the check for ".dcf". The second passes it, but its folder does not exist,
// so the opening itself fails; each has its own log line.
INSTANTIATE_TEST_SUITE_P(Saves, RefusedSaveFile,
                         ::testing::Values(RefusedSave{"setup.txt", "Config File is Invalid"},
                                         RefusedSave{"missing/setup.dcf", "Config File: fopen failed"}));

// ---- Reading ----

class ConfigReader : public ConfigFolder {
protected:
  // A parser open for reading on a file that holds `bytes`.
  Fg_ConfigFileParser& open(const std::string& bytes, const std::string& name = "setup.dcf") {
    // The earlier parser goes first, so that it no longer reads the file when its bytes are
    // replaced. A reference returned by an earlier call is dead from here on.
    parser.reset();
    write(name, bytes);
    parser.emplace(nullptr, path(name).c_str(), true);
    return *parser;
  }

  // Optional, because the file must be written before a parser can open it and because one test
  // may open several files in turn.
  std::optional<Fg_ConfigFileParser> parser;
};

struct LineCase {
  const char* file;
  const char* key;
  std::int32_t result;
  const char* value;
};

class KeyFromLine : public ConfigReader, public ::testing::WithParamInterface<LineCase> {};

// The line is split at '=' and at apostrophes but not at ';'. Typ='TetraPlaneMono8'; therefore
// gives the bare name, while AktivePort=0; gives "0;" with its semicolon.
TEST_P(KeyFromLine, TakesTheSecondPartOfTheFirstLineContainingTheKey) {
  std::string value;
  EXPECT_EQ(open(GetParam().file).parseKeyFromLine(GetParam().key, value), GetParam().result);
  EXPECT_EQ(value, GetParam().value);
}

// A line that holds only the key counts as found: the result is 0 and the value is empty. A
// carriage return before the line feed does not get into the value.
INSTANTIATE_TEST_SUITE_P(
    Lines, KeyFromLine,
    ::testing::Values(LineCase{"[Kamerasektion]\nTyp='TetraPlaneMono8';\n", "Typ", 0, "TetraPlaneMono8"},
                    LineCase{"AktivePort=0;\n", "AktivePort", 0, "0;"},
                    // Anywhere in the line, and the first such line.
                    LineCase{"LoadTyp=5;\r\nTyp='TetraPlaneMono8';\n", "Typ", 0, "5;"},
                    LineCase{"Typ\n", "Typ", 0, ""},
                    LineCase{"Hersteller='Velquist GmbH';\n", "Typ", keyNotFound, "Error"}));

struct KeyCase {
  const char* file;
  const char* section;
  const char* key;
  std::int32_t result;
  const char* value;
};

class KeyInSection : public ConfigReader, public ::testing::WithParamInterface<KeyCase> {};

// The search first finds the section line and then the first later line that begins with the key
// and '='. It does not stop at the next section, so a key missing in one section can be answered
// by another.
TEST_P(KeyInSection, IsTheFirstLineAfterTheSectionThatBeginsWithKeyAndEquals) {
  std::string value;
  EXPECT_EQ(open(GetParam().file).parseKey(GetParam().section, GetParam().key, value), GetParam().result);
  EXPECT_EQ(value, GetParam().value);
}

// For K='''; the opening apostrophe and the final "';" are taken off, which leaves one apostrophe.
// In K='; a single apostrophe cannot serve as both, so the other rule applies and the value is
// empty. In K='a=b'; with a blank at the end, the line does not end in "';", so the value stops at
// the inner '='. A section text that ends in a line feed also matches a line that ends in a
// carriage return and a line feed.
INSTANTIATE_TEST_SUITE_P(
    Lines, KeyInSection,
    ::testing::Values(KeyCase{"[Port A]\nFG_WIDTH=1024;\n", "[Port A]", "FG_WIDTH", 0, "1024"},
                    KeyCase{"[Port A]\nK='lut.txt';\n", "[Port A]", "K", 0, "lut.txt"},
                    KeyCase{"[Port A]\nK='';\n", "[Port A]", "K", 0, ""},
                    KeyCase{"[Port A]\nK=;\n", "[Port A]", "K", 0, ""},
                    KeyCase{"[Port A]\nK=\r\n", "[Port A]", "K", 0, ""},
                    KeyCase{"[Port A]\nK=5;\r\n", "[Port A]", "K", 0, "5"},
                    KeyCase{"[Port A]\nK=5\n", "[Port A]", "K", 0, "5"},
                    // A quoted value runs to the "';" that ends its line.
                    KeyCase{"[Port A]\nK='a=b';\n", "[Port A]", "K", 0, "a=b"},
                    KeyCase{"[Port A]\nK='o'brien.lut';\r\n", "[Port A]", "K", 0, "o'brien.lut"},
                    KeyCase{"[Port A]\nK='a';b';\n", "[Port A]", "K", 0, "a';b"},
                    KeyCase{"[Port A]\nK=''';\n", "[Port A]", "K", 0, "'"},
                    // Any other value ends at the next '=', ';' or apostrophe.
                    KeyCase{"[Port A]\nK='a=b'; \n", "[Port A]", "K", 0, "a"},
                    KeyCase{"[Port A]\nK=5=6;\n", "[Port A]", "K", 0, "5"},
                    KeyCase{"[Port A]\nK=';\n", "[Port A]", "K", 0, ""},
                    // The key begins the line, and '=' follows it directly.
                    KeyCase{"[Port A]\nKEY=1;\nK =2;\n K=3;\nK=4;\n", "[Port A]", "K", 0, "4"},
                    KeyCase{"[Port A]\nK=1;\nK=2;\n", "[Port A]", "K", 0, "1"},
                    // The section line is found by its text anywhere in a line.
                    KeyCase{"x[Port A]y\nK=1;\n", "[Port A]", "K", 0, "1"},
                    KeyCase{"[Kamerasektion]\nAktivePort=0;\n", "[Kamerasektion]\n", "AktivePort", 0, "0"},
                    KeyCase{"[Kamerasektion]\r\nAktivePort=0;\r\n", "[Kamerasektion]\n", "AktivePort", 0, "0"},
                    // A value that holds a section's text does not begin that section.
                    KeyCase{"[Port A]\nT='/x/[Port B]';\nK=1;\n[Port B]\nK=2;\n", "[Port B]", "K", 0, "2"},
                    KeyCase{"[Port A]\nT=[Port B];\nK=1;\n", "[Port B]", "K", keyNotFound, "Error"},
                    // Lines before the section do not count; those after the next section do.
                    KeyCase{"K=1;\n[Port A]\n", "[Port A]", "K", keyNotFound, "Error"},
                    KeyCase{"[Port A]\n[Port B]\nK=2;\n", "[Port A]", "K", 0, "2"},
                    KeyCase{"[Port B]\nK=2;\n", "[Port A]", "K", keyNotFound, "Error"}));

TEST_F(ConfigReader, ALineIsReadWholeWhateverItsLength) {
  // The quoted path carries text that looks like a key line more than 3000 characters in. A reader
  // that took long lines in pieces could start a piece there and find a key that is not one.
  const std::string path = "/" + std::string(3000, 'p') + "FG_PROCESSING_GAIN=77";
  Fg_ConfigFileParser& reader = open("[Port A]\nK='" + path + "';\n" + std::string(300, 'x') + "L=7;\n");
  std::string value;
  EXPECT_EQ(reader.parseKey("[Port A]", "K", value), 0);
  EXPECT_EQ(value, path);
  // Nothing inside a line begins a line of its own.
  EXPECT_EQ(reader.parseKey("[Port A]", "FG_PROCESSING_GAIN", value), keyNotFound);
  EXPECT_EQ(reader.parseKey("[Port A]", "L", value), keyNotFound);
}

TEST_F(ConfigReader, AZeroByteEndsTheTextOfItsLine) {
  using namespace std::string_literals;
  // The s suffix makes a std::string with its full length, so the zero bytes reach the file. A
  // plain literal converted to a string would end at the first one.
  Fg_ConfigFileParser& reader = open("[Port A]\nK=5\0;junk\nL='a\0b';\n"s);
  std::string value;
  EXPECT_EQ(reader.parseKey("[Port A]", "K", value), 0);
  EXPECT_EQ(value, "5");
  // Cut at the zero byte, the line is L='a and has no closing "';". The value is then read by the
  // rule for other values and is just the letter a.
  EXPECT_EQ(reader.parseKey("[Port A]", "L", value), 0);
  EXPECT_EQ(value, "a");
}

TEST_F(ConfigReader, AFileLargerThanAnyConfigurationFileHasNoLines) {
  const std::string section = "[Port A]\nK=1;\n";
  const auto bound = static_cast<std::size_t>(largestReadableFile);
  std::string value;
  // The line feeds fill the file to exactly the bound, which is still read. One byte more, in the
  // next check, and even the key at the very start is not found.
  EXPECT_EQ(open(section + std::string(bound - section.size(), '\n')).parseKey("[Port A]", "K", value), 0);
  EXPECT_EQ(open(section + std::string(bound - section.size() + 1, '\n')).parseKey("[Port A]", "K", value),
            keyNotFound);
}

TEST_F(ConfigReader, ANameThatIsNoConfigurationFileIsNotOpened) {
  std::string value;
  // The file exists and holds the key, so only its name can cause the miss. The constructor has no
  // result to report this, and the refusal shows first when a key is searched.
  EXPECT_EQ(open("[Port A]\nK=1;\n", "setup.txt").parseKey("[Port A]", "K", value), keyNotFound);
  EXPECT_EQ(value, "Error");
}

TEST_F(ConfigReader, PortSectionsAreNamedByLetterAndAKeyMissingInOneIsTakenFromALaterOne) {
  // Each K holds the index of its own port, so the number read tells which section it came from.
  // Port C has no keys at all.
  Fg_ConfigFileParser& reader =
      open("[Port A]\nK=0;\n\n[Port B]\nK=1;\n\n[Port C]\n\n[Port D]\nK=3;\nD=2.5;\nT='lut';\n");
  for (const std::int32_t port : {0, 1, 3}) {
    // Set anew in each round to a number that no section holds, so a read that leaves it alone
    // cannot pass on the value of the round before.
    std::int32_t value = -1;
    EXPECT_EQ(reader.parseIntKeyFromPort(port, "K", value), 0);
    EXPECT_EQ(value, port);
  }
  std::int32_t value = -1;
  // Port 2 is [Port C]. The search runs on past it to [Port D] and reads K=3 there.
  EXPECT_EQ(reader.parseIntKeyFromPort(2, "K", value), 0);
  EXPECT_EQ(value, 3);
  double number = 0.0;
  // D and T stand only in [Port D], yet they are found from ports 0 and 1, since the text and
  // double readers run on in the same way.
  EXPECT_EQ(reader.parseDoubleKeyFromPort(0, "D", number), 0);
  EXPECT_EQ(number, 2.5);
  std::string text;
  EXPECT_EQ(reader.parseKeyFromPort(1, "T", text), 0);
  EXPECT_EQ(text, "lut");
}

TEST_F(ConfigReader, NumbersThatAreNotThereOrNullKeysFailAndLeaveTheValue) {
  Fg_ConfigFileParser& reader = open("[Kamerasektion]\n\n[Port A]\nK=NoError;\n");
  // The starting values are neither zero nor empty, so a reader that cleared its output before
  // failing would be noticed.
  std::int32_t integer = 42;
  std::uint64_t wide = 42;
  double number = 4.2;
  std::string text = "kept";
  // K is present in its section, so these three failures come from its text and not from the
  // search. getIntValue, by contrast, answers 0 even for "abc".
  EXPECT_EQ(reader.parseIntKeyFromPort(0, "K", integer), failed);
  EXPECT_EQ(reader.parseUInt64KeyFromPort(0, "K", wide), failed);
  EXPECT_EQ(reader.parseDoubleKeyFromPort(0, "K", number), failed);
  EXPECT_EQ(reader.parseIntKeyFromPort(0, "Absent", integer), failed);
  EXPECT_EQ(reader.parseIntKeyFromHeader("AktivePort", integer), failed);
  EXPECT_EQ(reader.parseIntKeyFromPort(0, nullptr, integer), failed);
  EXPECT_EQ(reader.parseUInt64KeyFromPort(0, nullptr, wide), failed);
  EXPECT_EQ(reader.parseDoubleKeyFromPort(0, nullptr, number), failed);
  EXPECT_EQ(reader.parseKeyFromPort(0, nullptr, text), failed);
  EXPECT_EQ(integer, 42);
  EXPECT_EQ(wide, 42U);
  EXPECT_EQ(number, 4.2);
  EXPECT_EQ(text, "kept");
}

TEST_F(ConfigReader, ReadsBackWhatTheWritersWrote) {
  {
    Fg_ConfigFileParser writer(nullptr, nullptr, false);
    ASSERT_TRUE(writer.setSaveFile(path("saved.dcf").c_str()));
    writer.writeConfigFileHeader();
    writer.writeConfigFileIntKey("AktivePort", 0);
    writer.writePortSection(1);
    writer.writeConfigFileIntKey("I", -7);
    writer.writeConfigFileUInt64Key("U", std::numeric_limits<std::uint64_t>::max());
    writer.wrtiteConfigFileDoubleKey("D", 1.0 / 3.0);
    writer.writeConfigFile("T", "C:\\luts\\gamma 1.txt");
    // The reader below opens the final name, which holds the new text only once this commit has
    // succeeded.
    ASSERT_TRUE(writer.commitSaveFile());
  }
  Fg_ConfigFileParser reader(nullptr, path("saved.dcf").c_str(), true);
  // Each variable starts at something other than the expected number, so a read that does nothing
  // cannot pass.
  std::int32_t activePort = -1;
  std::int32_t integer = 0;
  std::uint64_t wide = 0;
  double number = 0.0;
  std::string text;
  EXPECT_EQ(reader.parseIntKeyFromHeader("AktivePort", activePort), 0);
  EXPECT_EQ(reader.parseIntKeyFromPort(1, "I", integer), 0);
  EXPECT_EQ(reader.parseUInt64KeyFromPort(1, "U", wide), 0);
  EXPECT_EQ(reader.parseDoubleKeyFromPort(1, "D", number), 0);
  EXPECT_EQ(reader.parseKeyFromPort(1, "T", text), 0);
  EXPECT_EQ(activePort, 0);
  EXPECT_EQ(integer, -7);
  EXPECT_EQ(wide, std::numeric_limits<std::uint64_t>::max());
  // One third was written with twelve digits, so the double that comes back is that of
  // 0.333333333333 and not the one that was saved.
  EXPECT_EQ(number, 0.333333333333);
  // Backslashes and blanks are neither escaped nor trimmed on the way out or back.
  EXPECT_EQ(text, "C:\\luts\\gamma 1.txt");
}

// ---- Numbers ----

struct IntegerCase {
  const char* text;
  std::int32_t value;
};

class IntegerText : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerText, ConvertsAsAtoiInTheCLocale) {
  // Unlike the 64-bit overload, this one must overwrite the value when the text holds no number:
  // "abc" has to turn 42 into 0.
  std::int32_t value = 42;
  EXPECT_EQ(Fg_ConfigFileParser::getIntValue(GetParam().text, value), 0);
  EXPECT_EQ(value, GetParam().value) << GetParam().text;
}

// Leading blanks and one sign are accepted, and the digits must follow the sign directly, so "+-5"
// and "- 5" give 0. Whatever follows the digits is ignored.
INSTANTIATE_TEST_SUITE_P(Texts, IntegerText,
                         ::testing::Values(IntegerCase{"1024", 1024}, IntegerCase{" \t-5;", -5},
                                         IntegerCase{"+7", 7}, IntegerCase{"12abc", 12}, IntegerCase{"abc", 0},
                                         IntegerCase{"", 0}, IntegerCase{"+-5", 0}, IntegerCase{"- 5", 0},
                                         IntegerCase{"2147483647", 2147483647},
                                         IntegerCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                                         // Beyond 32 bits the value saturates.
                                         IntegerCase{"2147483648", 2147483647},
                                         IntegerCase{"-99999999999999999999999", std::numeric_limits<std::int32_t>::min()}));

struct WideCase {
  const char* text;
  std::uint64_t value;
};

class WideIntegerText : public ::testing::TestWithParam<WideCase> {};

TEST_P(WideIntegerText, ConvertsAsUnsignedScanningAndLeavesTheValueWithoutANumber) {
  // Stays 42 when the text has no digits, although the result is still 0. A caller must therefore
  // set a default before the call.
  std::uint64_t value = 42;
  EXPECT_EQ(Fg_ConfigFileParser::getIntValue(GetParam().text, value), 0);
  EXPECT_EQ(value, GetParam().value) << GetParam().text;
}

// A minus sign wraps, so "-1" gives the largest 64-bit number. Twenty nines exceed
// 18446744073709551615 and saturate at that same number.
INSTANTIATE_TEST_SUITE_P(Texts, WideIntegerText,
                         ::testing::Values(WideCase{"18446744073709551615", 18446744073709551615U},
                                         WideCase{" 12;", 12}, WideCase{"-1", 18446744073709551615U},
                                         WideCase{"99999999999999999999", 18446744073709551615U},
                                         WideCase{"abc", 42}, WideCase{"", 42}));

struct DoubleText {
  const char* text;
  double value;
};

class FloatingText : public ::testing::TestWithParam<DoubleText> {};

TEST_P(FloatingText, ConvertsAsAtofInTheCLocale) {
  double value = 42.0;
  EXPECT_EQ(Fg_ConfigFileParser::getDoubleValue(GetParam().text, value), 0);
  EXPECT_EQ(value, GetParam().value) << GetParam().text;
}

constexpr double infinity = std::numeric_limits<double>::infinity();

// A comma ends the number whatever locale the program runs in, so "1,5" gives 1. A number too
// large becomes infinity with its sign, and 1e-999, too small for a double, becomes 0.
INSTANTIATE_TEST_SUITE_P(Texts, FloatingText,
                         ::testing::Values(DoubleText{"0.1", 0.1}, DoubleText{" -2.5;", -2.5},
                                         DoubleText{"+3.5", 3.5}, DoubleText{"1e-3", 0.001},
                                         DoubleText{"40", 40.0}, DoubleText{"1,5", 1.0}, DoubleText{"abc", 0.0},
                                         DoubleText{"", 0.0}, DoubleText{"--1", 0.0}, DoubleText{"inf", infinity},
                                         DoubleText{"1e999", infinity}, DoubleText{"-1e999", -infinity},
                                         DoubleText{"1e-999", 0.0}));

TEST(FloatingTextNaN, ReadsAsNaN) {
  double value = 0.0;
  Fg_ConfigFileParser::getDoubleValue("nan", value);
  // NaN is unequal even to itself, so it cannot stand in the table above, whose check uses
  // EXPECT_EQ.
  EXPECT_TRUE(value != value);
}

// ---- The header that the applet base saves and checks ----

// An applet object with nothing but its identity; its port sections are what the test makes them.
class HeaderOnlyApplet final : public FgGxWrapper {
public:
  bool loadParameterValues(Fg_ConfigFileParser& parser) override {
    // Counted before the values are loaded, so an attempt that throws is counted too. The tests
    // use the number to see whether the header check let a file through.
    ++loadCalls;
    return loadValues(parser);
  }
  void saveParameterValues(Fg_ConfigFileParser& parser) override { saveValues(parser); }
  std::int32_t processChannelToDma(std::int32_t) override { return 0; }
  std::int32_t mapDmaToFormat(std::uint32_t) override { return 0; }
  std::int32_t setDmaAlignment(std::uint32_t, std::int32_t) override { return 0; }
  std::int32_t getDmaAlignment(std::uint32_t) override { return 0; }
  void buildParameterInfo() override {}
  std::int32_t setParameterWithType(std::int32_t, const void*, std::uint32_t, std::int32_t) override { return 0; }
  std::int32_t getParameterWithType(std::int32_t, void*, std::uint32_t, std::int32_t) override { return 0; }
  std::int32_t getParameterIdByName(const char*) override { return 0; }
  const char* getParameterName(std::int32_t) override { return nullptr; }
  std::int32_t getParameterId(std::int32_t) override { return 0; }
  std::int32_t getParameterCount() override { return 0; }
  const char* getManufacturer() override { return "Velquist GmbH"; }
  const char* getTypeName() override { return "TetraPlaneMono8"; }
  const char* getVersionText() override { return "2.2"; }
  std::int32_t getLoadAppletId() override { return 0; }

  // By default saving adds nothing after the header and loading accepts everything. A test
  // replaces just the function whose behaviour it needs.
  std::function<void(Fg_ConfigFileParser&)> saveValues = [](Fg_ConfigFileParser&) {};
  std::function<bool(Fg_ConfigFileParser&)> loadValues = [](Fg_ConfigFileParser&) { return true; };
  int loadCalls = 0;
};

class ConfigHeader : public ConfigFolder {
protected:
  // Held by pointer: the applet base's destructor may throw, the fixture's may not.
  std::unique_ptr<HeaderOnlyApplet> owned = std::make_unique<HeaderOnlyApplet>();
  // Must stay below the pointer: members are initialised in the order of their declaration, and
  // this reference is taken from the object the pointer owns.
  HeaderOnlyApplet& applet = *owned;
};

// What saveConfig writes before it calls saveParameterValues. Maker, type, version and applet id
// are the answers of the HeaderOnlyApplet methods, so a change there must be made here too.
constexpr const char* savedHeader =
    "[Kamerasektion]\n\nConfigFileVersion=2.0;\nHersteller='Velquist GmbH';\nTyp='TetraPlaneMono8';\n"
    "Version='2.2';\nLoadAppletId=0;\nAktivePort=0;\n";

TEST_F(ConfigHeader, SaveWritesTheHeaderAndHandsTheOpenFileOnWhileTheOldOneStays) {
  write("setup.dcf", "old\n");
  applet.saveValues = [this](Fg_ConfigFileParser& parser) {
    // This runs in the middle of saveConfig, after the header has been written, and still finds
    // the old text under the final name.
    EXPECT_EQ(textOf("setup.dcf"), "old\n");
    parser.writePortSection(0);
    parser.writeConfigFileIntKey("FG_WIDTH", 1024);
  };
  EXPECT_EQ(applet.saveConfig(nullptr, path("setup.dcf").c_str()), 0);
  EXPECT_EQ(applet.getLastError(), 0);
  EXPECT_EQ(textOf("setup.dcf"), std::string(savedHeader) + "\n[Port A]\nFG_WIDTH=1024;\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"setup.dcf"});
}

TEST_F(ConfigHeader, ASaveThatEndsInAnExceptionLeavesTheOldFile) {
  write("setup.dcf", "old\n");
  applet.saveValues = [](Fg_ConfigFileParser&) { throw std::runtime_error("lost"); };
  // Only a thrown int is turned into a result code; a standard exception passes through saveConfig
  // to the caller, and the old file must survive that way out as well.
  EXPECT_THROW(applet.saveConfig(nullptr, path("setup.dcf").c_str()), std::runtime_error);
  EXPECT_EQ(textOf("setup.dcf"), "old\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"setup.dcf"});
}

TEST_F(ConfigHeader, ASaveWhoseValuesThrowACodeFailsAndLeavesTheOldFile) {
  write("setup.dcf", "old\n");
  applet.saveValues = [](Fg_ConfigFileParser& parser) {
    parser.writePortSection(0);
    // A section has already been written when the code is thrown, so there is unfinished output to
    // drop. The thrown number itself is not handed on: the caller sees accessFailed.
    throw int{-2070};
  };
  EXPECT_EQ(applet.saveConfig(nullptr, path("setup.dcf").c_str()), accessFailed);
  EXPECT_EQ(applet.getLastError(), accessFailed);
  EXPECT_EQ(textOf("setup.dcf"), "old\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"setup.dcf"});
}

TEST_F(ConfigHeader, ASavedFileThatIsNewGetsWhatOpeningANewFileForWritingGives) {
  ASSERT_EQ(applet.saveConfig(nullptr, path("setup.dcf").c_str()), 0);
  // An ordinary stream creates this file, so it carries the permissions that the process gives new
  // files. A working file created with narrower ones would differ from it after the commit.
  std::ofstream{path("reference")}.close();
  EXPECT_EQ(fs::status(path("setup.dcf")).permissions(), fs::status(path("reference")).permissions());
}

TEST_F(ConfigHeader, ASavedFileThatExistedKeepsItsPermissions) {
  write("setup.dcf", "old\n");
  fs::permissions(path("setup.dcf"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                  fs::perm_options::replace);
  // Read back rather than taken from the call above, because a system may not keep every
  // permission bit that it is given.
  const fs::perms before = fs::status(path("setup.dcf")).permissions();
  ASSERT_EQ(applet.saveConfig(nullptr, path("setup.dcf").c_str()), 0);
  EXPECT_EQ(fs::status(path("setup.dcf")).permissions(), before);
  EXPECT_EQ(textOf("setup.dcf"), savedHeader);
}

TEST_F(ConfigHeader, ASaveToAFileTheProcessMayNotWriteIsRefusedAndLeavesIt) {
  write("setup.dcf", "old\n");
  fs::permissions(path("setup.dcf"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                  fs::perm_options::replace);
  // Open to everyone, so that only the file itself can refuse the save.
  fs::permissions(folder, fs::perms::all, fs::perm_options::replace);
  {
    // A privileged account can write despite the permission bits, and the save would then succeed.
    // The rights are given up for this block only.
    const velq::testing::UnprivilegedScope unprivileged;
    ASSERT_TRUE(unprivileged.active()) << "the process cannot give up its rights";
    // Putting a new file in place of an old one can need rights to the folder alone, so the save
    // has to respect the file's own permissions separately.
    EXPECT_EQ(applet.saveConfig(nullptr, path("setup.dcf").c_str()), accessFailed);
    EXPECT_EQ(applet.getLastError(), accessFailed);
  }
  EXPECT_EQ(textOf("setup.dcf"), "old\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"setup.dcf"});
}

TEST_F(ConfigHeader, ASaveThroughASymbolicLinkReplacesTheFileItNamesAndKeepsTheLink) {
  write("real.dcf", "old\n");
  std::error_code error;
  // The link holds a relative name, which is resolved from the folder of the link and not from the
  // current directory of the process.
  fs::create_symlink("real.dcf", folder / "setup.dcf", error);
  if (error) GTEST_SKIP() << "this system lets the program make no symbolic links";
  ASSERT_EQ(applet.saveConfig(nullptr, path("setup.dcf").c_str()), 0);
  // If the new file took the place of the given name itself, the link would be gone and real.dcf
  // would keep its old text.
  EXPECT_TRUE(fs::is_symlink(folder / "setup.dcf"));
  EXPECT_EQ(fs::read_symlink(folder / "setup.dcf"), fs::path("real.dcf"));
  EXPECT_EQ(textOf("real.dcf"), savedHeader);
  EXPECT_EQ(entries(), (std::vector<std::string>{"real.dcf", "setup.dcf"}));
}

TEST_F(ConfigHeader, ASaveToANameAtTheLengthLimitOfFileNamesSucceeds) {
  // A file name has at most 255 characters; on Windows the whole path at most 259.
  constexpr std::size_t nameLimit = 255;
  constexpr std::size_t windowsPathLimit = 259;
  const std::size_t folderLength = path("").size();
  const bool windows = fs::path::preferred_separator == '\\';
  // At this length nothing can be added to the name, so a working file called after the target
  // plus a suffix could not be created. On Windows a folderLength of 60 leaves 199 characters.
  const std::size_t length = windows ? std::min(nameLimit, windowsPathLimit - folderLength) : nameLimit;
  const std::string name = std::string(length - 4, 's') + ".dcf";
  ASSERT_EQ(applet.saveConfig(nullptr, path(name).c_str()), 0);
  EXPECT_EQ(textOf(name), savedHeader);
  EXPECT_EQ(entries(), std::vector<std::string>{name});
}

TEST_F(ConfigHeader, ALoadWhoseValuesThrowACodeFails) {
  ASSERT_EQ(applet.saveConfig(nullptr, path("setup.dcf").c_str()), 0);
  // The return type must be spelled out: a body that only throws would be deduced as void, which
  // does not fit a function returning bool.
  applet.loadValues = [](Fg_ConfigFileParser&) -> bool { throw int{-6000}; };
  EXPECT_EQ(applet.loadConfig(nullptr, path("setup.dcf").c_str()), loadFailed);
  EXPECT_EQ(applet.getLastError(), loadFailed);
}

TEST_F(ConfigHeader, LoadOfASavedFileAnswersWhatLoadingTheValuesAnswers) {
  ASSERT_EQ(applet.saveConfig(nullptr, path("setup.dcf").c_str()), 0);
  EXPECT_EQ(applet.loadConfig(nullptr, path("setup.dcf").c_str()), 0);
  EXPECT_EQ(applet.getLastError(), 0);
  applet.loadValues = [](Fg_ConfigFileParser&) { return false; };
  EXPECT_EQ(applet.loadConfig(nullptr, path("setup.dcf").c_str()), loadFailed);
  EXPECT_EQ(applet.getLastError(), loadFailed);
  // Both loads got as far as the values, so the second failure comes from their answer and not
  // from the header.
  EXPECT_EQ(applet.loadCalls, 2);
}

TEST_F(ConfigHeader, SaveAndLoadRefuseNamesWithoutDotDcf) {
  // The content is a valid header, so the refusal of the load can only come from the name.
  write("setup.txt", savedHeader);
  EXPECT_EQ(applet.saveConfig(nullptr, path("other.txt").c_str()), accessFailed);
  EXPECT_EQ(applet.getLastError(), accessFailed);
  EXPECT_EQ(applet.loadConfig(nullptr, path("setup.txt").c_str()), notOpened);
  EXPECT_EQ(applet.getLastError(), loadFailed);
  EXPECT_EQ(applet.loadCalls, 0);
  // The refused save must not have created other.txt, nor left a working file.
  EXPECT_EQ(entries(), std::vector<std::string>{"setup.txt"});
}

struct HeaderCase {
  // Becomes part of the test's name through the generator at the end, so it must be unique and
  // consist of letters and digits.
  const char* name;
  const char* file;
  std::int32_t result;
};

class LoadedHeader : public ConfigHeader, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(LoadedHeader, IsCheckedBeforeAnyValueIsRead) {
  write("setup.dcf", GetParam().file);
  EXPECT_EQ(applet.loadConfig(nullptr, path("setup.dcf").c_str()), GetParam().result);
  EXPECT_EQ(applet.getLastError(), GetParam().result);
  // The default loadValues answers true, so the result depends on the header alone, and a header
  // that fails must stop the load before a single value is read.
  EXPECT_EQ(applet.loadCalls, GetParam().result == 0 ? 1 : 0);
}

// The maker must be present but may be another one, and AktivePort may hold another port, as the
// first case shows. The type must match in full: a shorter name and one with a trailing blank both
// fail. AktivePort counts only after the [Kamerasektion] line, so the last case fails although the
// key is in the file.
INSTANTIATE_TEST_SUITE_P(
    Headers, LoadedHeader,
    ::testing::Values(
        HeaderCase{"OtherMaker", "[Kamerasektion]\nHersteller='Other';\nTyp='TetraPlaneMono8';\nAktivePort=3;\n", 0},
        HeaderCase{"NoMaker", "[Kamerasektion]\nTyp='TetraPlaneMono8';\nAktivePort=0;\n", loadFailed},
        HeaderCase{"NoTyp", "[Kamerasektion]\nHersteller='Velquist GmbH';\nAktivePort=0;\n", loadFailed},
        HeaderCase{"OtherApplet",
                   "[Kamerasektion]\nHersteller='Velquist GmbH';\nTyp='TetraPlaneMosaic24';\nAktivePort=0;\n",
                   loadFailed},
        HeaderCase{"TypPrefix",
                   "[Kamerasektion]\nHersteller='Velquist GmbH';\nTyp='TetraPlaneMono';\nAktivePort=0;\n",
                   loadFailed},
        HeaderCase{"TypLonger",
                   "[Kamerasektion]\nHersteller='Velquist GmbH';\nTyp='TetraPlaneMono8 ';\nAktivePort=0;\n",
                   loadFailed},
        // The first line that contains "Typ" is the one compared.
        HeaderCase{"TypInAnEarlierLine",
                   "[Kamerasektion]\nHersteller='Velquist GmbH';\nOldTyp='x';\nTyp='TetraPlaneMono8';\nAktivePort=0;\n",
                   loadFailed},
        HeaderCase{"NoAktivePort", "[Kamerasektion]\nHersteller='Velquist GmbH';\nTyp='TetraPlaneMono8';\n",
                   loadFailed},
        HeaderCase{"AktivePortBeforeTheHeaderLine",
                   "AktivePort=0;\n[Kamerasektion]\nHersteller='Velquist GmbH';\nTyp='TetraPlaneMono8';\n",
                   loadFailed}),
    [](const ::testing::TestParamInfo<HeaderCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace velq
