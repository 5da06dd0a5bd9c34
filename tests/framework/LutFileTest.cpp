// LUT files: the grayscale and colour forms as written, read back section by section, the
// matching rules of the reader, the failures, and the knee-LUT variant.
#include "framework/LutFile.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/TextFileReader.h"
#include "platform/Files.h"
#include "platform/Locale.h"
#include "tests/support/SystemFileSupport.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using velq::KneeLutData;
using velq::LutData;
using velq::LutFile;
using velq::testing::FileOpenCounter;
using velq::testing::makeFifo;

// A table whose every entry differs from its index and from the others: 7 * i + 1.
std::vector<std::int32_t> distinctEntries(std::uint32_t count) {
  // The entries are zero at first and all filled below; entry 7 becomes 7 * 7 + 1 = 50. A table
  // read one place off therefore never matches by chance, as it might with constant entries.
  std::vector<std::int32_t> values(count);
  for (std::uint32_t index = 0; index < count; ++index) {
    values[index] = static_cast<std::int32_t>(7 * index + 1);
  }
  return values;
}

LutData record(std::vector<std::int32_t> values, std::int32_t id) {
  LutData lut;
  // The count is taken before the values are moved away; after the move the vector's size could no
  // longer be relied on.
  lut.nrOfElements = static_cast<std::uint32_t>(values.size());
  lut.values = std::move(values);
  lut.id = id;
  return lut;
}

// A final line feed ends the last line and starts no empty one, so the number of lines equals the
// number of line feeds in a complete file.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

// Every test works in its own folder below the system's temporary folder.
class LutFileTest : public testing::Test {
protected:
  std::string pathOf(const std::string& name) const { return (work / name).string(); }

  // A file holding the text byte for byte.
  std::string fileWith(const std::string& text, const std::string& name = "table.lut") const {
    // Written in binary so that "\r\n" and "\n" reach the reader exactly as the test spells them.
    // The stream closes when the function returns, before the test opens the path.
    const std::string path = pathOf(name);
    std::ofstream file(path, std::ios::binary);
    file << text;
    return path;
  }

  // What a file holds, as another program reads it in text mode.
  static std::string textOf(const std::string& path) {
    // Text mode turns Windows line ends into line feeds, so one expected text serves on every
    // platform.
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  // Has to stand before the path below, which is taken from it; the folder is named after the
  // running test to keep tests apart.
  const velq::testing::ScratchFolder scratch{velq::testing::runningTestName()};
  const fs::path work = scratch.path();
};

// --- The written forms -------------------------------------------------------------------------

TEST_F(LutFileTest, GrayFileIsTheTitleThreeBlankLinesTheSectionTheKeysAndTheEntries) {
  const std::string path = pathOf("gray.lut");
  // The count written to the file comes from the three values here. The negative entry and
  // negative number show that signs are kept.
  LutData lut = record({10, 200, -3}, 3);
  lut.format = 4;
  lut.number = -5;
  EXPECT_EQ(LutFile().writeLut(path, lut), 0);
  EXPECT_EQ(textOf(path),
            "# Lut data file v1.1\n"
            "\n"
            "\n"
            "\n"
            "[gray]\n"
            "\n"
            "id=3;\n"
            "nrOfElements=3;\n"
            "format=4;\n"
            "number=-5;\n"
            "0,10;\n"
            "1,200;\n"
            "2,-3;\n");
}

// The count line is spelled out in the row rather than built from the entries, so the expectation
// does not repeat the calculation it checks.
struct GrayFileSize {
  const char* applet;
  std::uint32_t entries;
  const char* countLine;
};

class GrayFileOfAnApplet : public LutFileTest, public testing::WithParamInterface<GrayFileSize> {};

TEST_P(GrayFileOfAnApplet, HasTenLinesBeforeOneLinePerEntry) {
  const std::string path = pathOf("applet.lut");
  ASSERT_EQ(LutFile().writeLut(path, record(distinctEntries(GetParam().entries), 3)), 0);
  const std::vector<std::string> lines = linesOf(textOf(path));
  ASSERT_EQ(lines.size(), 10 + GetParam().entries);
  EXPECT_EQ(lines[0], "# Lut data file v1.1");
  EXPECT_EQ(lines[4], "[gray]");
  EXPECT_EQ(lines[6], "id=3;");
  EXPECT_EQ(lines[7], GetParam().countLine);
  EXPECT_EQ(lines[10], "0,1;");
  EXPECT_EQ(lines[17], "7,50;");
  // For 256 entries the last line is "255,1786;", and for 4096 it is "4095,28666;".
  EXPECT_EQ(lines.back(), std::to_string(GetParam().entries - 1) + "," +
                              std::to_string(7 * (GetParam().entries - 1) + 1) + ";");
}

INSTANTIATE_TEST_SUITE_P(Applets, GrayFileOfAnApplet,
                         testing::Values(GrayFileSize{"TetraPlaneMono8", 256, "nrOfElements=256;"},
                                         GrayFileSize{"Twin2xPlaneMono12", 4096,
                                                      "nrOfElements=4096;"}),
                         [](const testing::TestParamInfo<GrayFileSize>& param) {
                           return std::string(param.param.applet);
                         });

TEST_F(LutFileTest, ColourFileHasOneSectionPerColourWithTwoBlankLinesBetweenThem) {
  const std::string path = pathOf("colour.lut");
  // The tables have 2, 1 and 2 entries, so a count shared between the colours would show. One
  // blank line follows the title here, where the gray file has three.
  EXPECT_EQ(LutFile().writeRgbLut(path, record({5, 6}, 0), record({7}, 1), record({8, 9}, 2)), 0);
  EXPECT_EQ(textOf(path),
            "# Lut data file v1.1\n"
            "\n"
            "[red]\n"
            "\n"
            "id=0;\n"
            "nrOfElements=2;\n"
            "format=0;\n"
            "number=0;\n"
            "0,5;\n"
            "1,6;\n"
            "\n"
            "\n"
            "[green]\n"
            "\n"
            "id=1;\n"
            "nrOfElements=1;\n"
            "format=0;\n"
            "number=0;\n"
            "0,7;\n"
            "\n"
            "\n"
            "[blue]\n"
            "\n"
            "id=2;\n"
            "nrOfElements=2;\n"
            "format=0;\n"
            "number=0;\n"
            "0,8;\n"
            "1,9;\n");
}

TEST_F(LutFileTest, EntriesTheValuesDoNotHoldAreWrittenAsZero) {
  LutData lut = record({4}, 3);
  // The count is raised above the single value held. It alone decides how many lines are written,
  // and the writer must not read past the end of the values.
  lut.nrOfElements = 3;
  const std::string text = LutFile::lutText(lut);
  // Comparing from the number line on leaves the title and the other keys out of this check.
  EXPECT_EQ(text.substr(text.find("number=0;\n")), "number=0;\n0,4;\n1,0;\n2,0;\n");
}

// The smallest value has no positive counterpart in 32 bits, so a writer that negated it before
// printing would go wrong here.
TEST_F(LutFileTest, ExtremeEntryValuesAreWrittenInFull) {
  const LutData lut = record(
      {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}, 3);
  const std::string text = LutFile::lutText(lut);
  EXPECT_EQ(text.substr(text.find("number=0;\n")), "number=0;\n0,-2147483648;\n1,2147483647;\n");
}

// --- Reading back --------------------------------------------------------------------------------

TEST_F(LutFileTest, GrayFileReadsBackEveryKeyAndEntry) {
  const std::string path = pathOf("gray.lut");
  LutData written = record(distinctEntries(4096), 3);
  // One negative entry among thousands, so the sign is tested on the way back as well.
  written.values[5] = -17;
  written.format = 2;
  written.number = 9;
  ASSERT_EQ(LutFile().writeLut(path, written), 0);

  LutData read;
  EXPECT_EQ(LutFile().readLut(path, read, "[gray]"), 0);
  // Compares the whole record, so a key lost in the file fails the test just as a wrong entry
  // does.
  EXPECT_EQ(read, written);
}

TEST_F(LutFileTest, ColourFileReadsBackEachTableWithItsOwnKeys) {
  const std::string path = pathOf("colour.lut");
  // The three tables differ in content and id, and blue also in format, so a section read into the
  // wrong record cannot pass.
  LutData red = record(distinctEntries(256), 0);
  LutData green = record(std::vector<std::int32_t>(256, 128), 1);
  LutData blue = record(std::vector<std::int32_t>(256, 255), 2);
  blue.format = 1;
  ASSERT_EQ(LutFile().writeRgbLut(path, red, green, blue), 0);

  LutData readRed;
  LutData readGreen;
  LutData readBlue;
  EXPECT_EQ(LutFile().readRgbLut(path, readRed, readGreen, readBlue), 0);
  EXPECT_EQ(readRed, red);
  EXPECT_EQ(readGreen, green);
  EXPECT_EQ(readBlue, blue);
}

TEST_F(LutFileTest, EachColourTakesTheEntryCountOfItsOwnSection) {
  // The counts are 3, 2 and 4. Using red's count for the others would add a zero to green and cut
  // blue after its third entry.
  const std::string path = fileWith(
      "# Lut data file v1.1\n\n[red]\n\nid=0;\nnrOfElements=3;\nformat=0;\nnumber=0;\n"
      "0,1;\n1,2;\n2,3;\n\n\n"
      "[green]\n\nid=1;\nnrOfElements=2;\nformat=0;\nnumber=0;\n0,4;\n1,5;\n\n\n"
      "[blue]\n\nid=2;\nnrOfElements=4;\nformat=0;\nnumber=0;\n0,6;\n1,7;\n2,8;\n3,9;\n");
  LutData red;
  LutData green;
  LutData blue;
  ASSERT_EQ(LutFile().readRgbLut(path, red, green, blue), 0);
  EXPECT_EQ(red.values, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(green.nrOfElements, 2U);
  EXPECT_EQ(green.values, (std::vector<std::int32_t>{4, 5}));
  EXPECT_EQ(blue.id, 2);
  EXPECT_EQ(blue.values, (std::vector<std::int32_t>{6, 7, 8, 9}));
}

TEST_F(LutFileTest, ASectionEndsAtTheNextSectionLineEvenWhenItsCountAsksForMore) {
  // Red asks for 4 entries but has lines for 0 and 1. Lines "2,30;" and "3,40;" carry the indices
  // it still lacks, yet they stand below [green] and must not be borrowed.
  const LutData read = [&] {
    LutData lut;
    EXPECT_EQ(LutFile::readLutText("[red]\nnrOfElements=4;\n0,1;\n1,2;\n[green]\nnrOfElements=2;\n"
                                   "2,30;\n3,40;\n",
                                   lut, "[red]"),
              0);
    return lut;
  }();
  EXPECT_EQ(read.values, (std::vector<std::int32_t>{1, 2, 0, 0}));
}

// A table's section follows the first section line that holds its name anywhere, in its letter
// case, and runs to the next section line; a later line of the name starts none.
struct SectionCase {
  // The values are the whole expected table; a row without values is one whose text has no
  // matching section line.
  const char* name;
  const char* text;
  std::vector<std::int32_t> values;
};

// GoogleTest finds this function by the argument's type and prints the row's name in messages,
// instead of a dump of the struct's bytes.
void PrintTo(const SectionCase& tried, std::ostream* out) { *out << tried.name; }

class SectionLines : public LutFileTest, public testing::WithParamInterface<SectionCase> {};

TEST_P(SectionLines, OnlyTheFirstSectionLineOfTheNameHeadsTheTable) {
  LutData lut;
  // The answer is 0 even when no line heads the section, so the rows differ in their values alone.
  // In the last row the count is 2, but "1,20;" stands below a second [gray] line, which leaves
  // {10, 0}.
  ASSERT_EQ(LutFile::readLutText(GetParam().text, lut, "[gray]"), 0);
  EXPECT_EQ(lut.values, GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, SectionLines,
    testing::Values(SectionCase{"IndentedWithTextAfterIt", "  [gray] my table\nnrOfElements=1;\n0,5;\n", {5}},
                    SectionCase{"TextBeforeTheBracket", "x[gray]\nnrOfElements=1;\n0,5;\n", {}},
                    SectionCase{"OtherLetterCase", "[GRAY]\nnrOfElements=1;\n0,5;\n", {}},
                    SectionCase{"ALaterLineOfTheNameStartsNone",
                                "[gray]\nnrOfElements=2;\n0,10;\n[other]\n[gray]\n1,20;\n", {10, 0}}),
    [](const testing::TestParamInfo<SectionCase>& param) { return std::string(param.param.name); });

TEST_F(LutFileTest, KeysOutsideTheSectionAreNotTaken) {
  LutData lut;
  // The stray keys stand on both sides: id and format before the section line, number after the
  // next one.
  ASSERT_EQ(
      LutFile::readLutText("id=9;\nformat=8;\n[gray]\nnrOfElements=1;\n0,4;\n[red]\nnumber=7;\n",
                           lut, "[gray]"),
      0);
  EXPECT_EQ(lut.id, 0);
  EXPECT_EQ(lut.format, 0);
  EXPECT_EQ(lut.number, 0);
  EXPECT_EQ(lut.values, (std::vector<std::int32_t>{4}));
}

TEST_F(LutFileTest, AMissingSectionReadsAsAnEmptyTable) {
  const std::string path = pathOf("gray.lut");
  ASSERT_EQ(LutFile().writeLut(path, record({1, 2, 3}, 3)), 0);
  LutData red;
  // Absence of the section is no failure: the answer is 0, and a caller learns of it from the
  // empty table.
  EXPECT_EQ(LutFile().readLut(path, red, "[red]"), 0);
  EXPECT_EQ(red, LutData{});
}

TEST_F(LutFileTest, ASectionWithoutKeyLinesHasNoEntries) {
  const std::string path = fileWith("# Lut data file v1.1\n\n[gray]\n\n0,5;\n1,6;\n");
  // Filled beforehand, so the comparison shows that values, count and id are all reset and do not
  // survive from an earlier use.
  LutData lut = record({1, 2}, 3);
  EXPECT_EQ(LutFile().readLut(path, lut, "[gray]"), 0);
  // Without a count line the count is zero, so the entry lines "0,5;" and "1,6;" are not looked
  // for.
  EXPECT_EQ(lut, LutData{});
}

TEST_F(LutFileTest, MissingEntryLinesLeaveTheirEntriesZero) {
  LutData lut;
  ASSERT_EQ(LutFile::readLutText("[gray]\nnrOfElements=5;\n0,11;\n1,12;\n", lut, "[gray]"), 0);
  // The table has its full size of 5 from the count line; the entry lines only fill it.
  EXPECT_EQ(lut.values, (std::vector<std::int32_t>{11, 12, 0, 0, 0}));
}

TEST_F(LutFileTest, AnEntryIsTakenFromTheNextLineThatContainsItsIndexAndTheComma) {
  // The line of entry 1 is missing: the line of entry 11 contains "1," and serves entry 1, the
  // line of entry 12 then serves entry 2, and nothing is left for the entries after it.
  std::string text = "[gray]\nnrOfElements=13;\n0,100;\n";
  // Index 1 is left out. While entry 1 is searched, "10,110;" is passed over because it contains
  // "0," and not "1,".
  for (int index = 2; index <= 12; ++index) {
    // The value is 100 plus the line's own index, so the result shows which line served which
    // entry.
    text += std::to_string(index) + "," + std::to_string(100 + index) + ";\n";
  }
  LutData lut;
  ASSERT_EQ(LutFile::readLutText(text, lut, "[gray]"), 0);
  std::vector<std::int32_t> expected(13, 0);
  expected[0] = 100;
  expected[1] = 111;
  expected[2] = 112;
  EXPECT_EQ(lut.values, expected);
}

TEST_F(LutFileTest, AReadReleasesTheRecordsPreviousValues) {
  const std::string path = fileWith("[gray]\nnrOfElements=2;\n0,1;\n1,2;\n");
  // With 300 old entries and 2 new ones, values that were merely overwritten in place would leave
  // 298 behind.
  LutData lut = record(distinctEntries(300), 3);
  ASSERT_EQ(LutFile().readLut(path, lut, "[gray]"), 0);
  EXPECT_EQ(lut.values, (std::vector<std::int32_t>{1, 2}));
}

TEST_F(LutFileTest, LinesEndingWithCarriageReturnAndLineFeedReadAsLineFeedOnes) {
  const std::string path = fileWith(
      "# Lut data file v1.1\r\n\r\n[gray]\r\n\r\n"
      "id=3;\r\nnrOfElements=2;\r\nformat=1;\r\nnumber=2;\r\n"
      "0,7;\r\n1,8;\r\n");
  LutData lut;
  // A carriage return left on the section line or behind a number must change nothing: the record
  // equals one read from plain line feeds.
  ASSERT_EQ(LutFile().readLut(path, lut, "[gray]"), 0);
  LutData expected = record({7, 8}, 3);
  expected.format = 1;
  expected.number = 2;
  EXPECT_EQ(lut, expected);
}

// The text includes its semicolon where there is one, as the conversion itself has to stop there.
struct NumberCase {
  const char* name;
  const char* text;
  std::int32_t value;
};

class NumberConversion : public testing::TestWithParam<NumberCase> {};

// The rules are optional blanks, one optional sign, then digits up to the first other character:
// "12abc;" gives 12, "+-5;" gives 0 and "0x1F;" gives the 0 before the x. Numbers outside 32 bits
// are held at the nearest limit, so "2147483648;" reads as 2147483647; for plain atoi that case is
// undefined.
TEST_P(NumberConversion, KeyAndEntryValuesConvertLikeAtoi) {
  LutData lut;
  // The same text is used once as the value of id and once as entry 0, so both ways of reading a
  // number must follow the same rules.
  const std::string text = std::string("[gray]\nid=") + GetParam().text + "\nnrOfElements=1;\n0," +
                           GetParam().text + "\n";
  ASSERT_EQ(LutFile::readLutText(text, lut, "[gray]"), 0);
  EXPECT_EQ(lut.id, GetParam().value);
  ASSERT_EQ(lut.values.size(), 1U);
  EXPECT_EQ(lut.values[0], GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberConversion,
    testing::Values(NumberCase{"Plain", "42;", 42}, NumberCase{"Negative", "-42;", -42},
                    NumberCase{"PlusSign", "+42;", 42}, NumberCase{"LeadingBlanks", "  \t42;", 42},
                    NumberCase{"LeadingDigits", "12abc;", 12}, NumberCase{"NotANumber", "abc;", 0},
                    NumberCase{"TwoSigns", "+-5;", 0}, NumberCase{"Empty", "", 0},
                    NumberCase{"HexIsNotRead", "0x1F;", 0},
                    NumberCase{"LargestInt32", "2147483647;", 2147483647},
                    NumberCase{"AboveInt32Saturates", "2147483648;", 2147483647},
                    NumberCase{"FarAboveSaturates", "99999999999999999999999;", 2147483647},
                    NumberCase{"SmallestInt32", "-2147483648;",
                               std::numeric_limits<std::int32_t>::min()},
                    NumberCase{"BelowInt32Saturates", "-2147483649;",
                               std::numeric_limits<std::int32_t>::min()}),
    [](const testing::TestParamInfo<NumberCase>& param) { return std::string(param.param.name); });

// The count is kept as text because one row holds a number that does not fit in 32 bits.
struct RefusedCount {
  const char* name;
  const char* count;
};

class RefusedEntryCount : public LutFileTest, public testing::WithParamInterface<RefusedCount> {};

// The count is checked after conversion and before the table is made: "99999999999" has become
// 2147483647 by then and is above the limit like 65537. Negative counts must not turn into huge
// unsigned sizes.
TEST_P(RefusedEntryCount, AnswersMinusOneWithAnEmptyTable) {
  const std::string path =
      fileWith(std::string("[gray]\nid=3;\nnrOfElements=") + GetParam().count + ";\n0,1;\n");
  LutData lut = record({1, 2}, 0);
  EXPECT_EQ(LutFile().readLut(path, lut, "[gray]"), -1);
  EXPECT_TRUE(lut.values.empty());
  EXPECT_EQ(lut.nrOfElements, 0U);
  // The record held 0 before, so the 3 comes from the file: keys read ahead of the refused count
  // stay in the record, while its table is emptied.
  EXPECT_EQ(lut.id, 3);
}

INSTANTIATE_TEST_SUITE_P(Counts, RefusedEntryCount,
                         testing::Values(RefusedCount{"Negative", "-1"},
                                         RefusedCount{"MostNegative", "-2147483648"},
                                         RefusedCount{"AboveTheLimit", "65537"},
                                         RefusedCount{"Saturated", "99999999999"}),
                         [](const testing::TestParamInfo<RefusedCount>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(LutFileTest, TheLargestEntryCountIsRead) {
  LutData lut;
  // 65536 is the last count accepted, one below the smallest refused one above. A single entry
  // line suffices, as the rest of the table is zero.
  ASSERT_EQ(LutFile::readLutText("[gray]\nnrOfElements=65536;\n0,3;\n", lut, "[gray]"), 0);
  ASSERT_EQ(lut.values.size(), LutFile::maximumElements);
  EXPECT_EQ(lut.values.front(), 3);
  EXPECT_EQ(lut.values.back(), 0);
}

// --- Files, failures and the open file -----------------------------------------------------------

TEST_F(LutFileTest, ReadingAMissingFileAnswersMinusOneAndLeavesNoFileOpen) {
  LutFile reader;
  // Filled beforehand, so that an empty table afterwards shows that a failed read drops the old
  // entries as well.
  LutData lut = record({1, 2, 3}, 3);
  EXPECT_EQ(reader.readLut(pathOf("missing.lut"), lut, "[gray]"), -1);
  EXPECT_TRUE(lut.values.empty());
  EXPECT_FALSE(reader.isOpen());

  LutData red;
  // Green and blue hold an entry each to show that the read stops at red: had they been tried,
  // they would have been emptied like the record above.
  LutData green = record({4}, 1);
  LutData blue = record({5}, 2);
  EXPECT_EQ(reader.readRgbLut(pathOf("missing.lut"), red, green, blue), -1);
  EXPECT_FALSE(reader.isOpen());
  // The colours after the first failure are left alone.
  EXPECT_EQ(green.values, (std::vector<std::int32_t>{4}));
  EXPECT_EQ(blue.values, (std::vector<std::int32_t>{5}));
}

TEST_F(LutFileTest, AFolderIsThereButNeitherReadNorWritten) {
  LutFile reader;
  LutData lut;
  // fileExists answers true for a folder, so a true answer does not promise that the path can be
  // read as a table.
  EXPECT_TRUE(LutFile::fileExists(work.string()));
  EXPECT_EQ(reader.readLut(work.string(), lut, "[gray]"), -1);
  EXPECT_FALSE(reader.isOpen());
  EXPECT_EQ(reader.writeLut(work.string(), record({1}, 3)), -1);
  // The failed write must not have replaced the folder with a file.
  EXPECT_TRUE(fs::is_directory(work));
}

// Read at all, such a file would block the reader or fill its memory.
TEST_F(LutFileTest, AFifoADeviceAndAFileAboveTheBoundAreRefusedAtOnce) {
  const std::string fifo = pathOf("fifo.lut");
  const std::string zero = pathOf("zero.lut");
  std::error_code error;
  // The form with an error code does not throw where links are not permitted; the failure leads to
  // the skip below.
  fs::create_symlink("/dev/zero", zero, error);
  // All three kinds of file are needed by the loop, so the test is skipped as a whole when one
  // cannot be made.
  if (!velq::testing::makeFifo(fifo) || error || !fs::exists("/dev/zero")) {
    GTEST_SKIP() << "this system makes no FIFO or device link";
  }
  // The file starts with a complete table and is then filled up beyond the bound with line feeds.
  // A reader that just took the beginning would succeed, so the -1 shows that the size alone leads
  // to refusal.
  const std::string large = fileWith("[gray]\nid=3;\nnrOfElements=1;\n0,9;\n" +
                                     std::string(velq::largestReadableFile, '\n'));
  for (const std::string& path : {fifo, zero, large}) {
    LutFile reader;
    LutData lut = record({1}, 3);
    LutData green;
    LutData blue;
    // The path does exist in all three cases, so the failures that follow come from what it leads
    // to.
    EXPECT_TRUE(LutFile::fileExists(path)) << path;
    EXPECT_EQ(reader.readLut(path, lut, "[gray]"), -1) << path;
    EXPECT_TRUE(lut.values.empty());
    EXPECT_EQ(reader.readRgbLut(path, lut, green, blue), -1) << path;
  }
}

TEST_F(LutFileTest, WritersAnswerMinusOneWhenTheFileCannotBeCreated) {
  // The parent folder does not exist, and writers are not expected to create it.
  const std::string path = pathOf("missing") + "/table.lut";
  LutFile writer;
  const LutData lut = record({1, 2}, 3);
  EXPECT_EQ(writer.writeLut(path, lut), -1);
  EXPECT_EQ(writer.writeRgbLut(path, lut, lut, lut), -1);
  KneeLutData knee;
  knee.values = {0.5};
  knee.count = 1;
  EXPECT_EQ(writer.writeKneeLut(path, knee, "header"), -1);
  EXPECT_EQ(writer.writeRgbKneeLut(path, knee, knee, knee), -1);
  const std::vector<std::int32_t> values = {1};
  EXPECT_EQ(writer.writeValues(path, "header\n", values), -1);
  EXPECT_FALSE(writer.isOpen());
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(LutFileTest, WritersRefuseATableLargerThanAnyReadTakes) {
  const std::string path = pathOf("large.lut");
  LutFile writer;
  LutData large;
  // The count is one above the limit while the values stay empty: the writer judges by the count,
  // so the test needs no large table.
  large.nrOfElements = LutFile::maximumElements + 1;
  const LutData small = record({1}, 0);
  EXPECT_EQ(writer.writeLut(path, large), -1);
  // Only the third table is too large. All three have to be checked before the file is created, or
  // the path would exist afterwards with red and green in it.
  EXPECT_EQ(writer.writeRgbLut(path, small, small, large), -1);
  KneeLutData largeKnee;
  largeKnee.count = LutFile::maximumElements + 1;
  EXPECT_EQ(writer.writeKneeLut(path, largeKnee, "h"), -1);
  EXPECT_EQ(writer.writeRgbKneeLut(path, largeKnee, KneeLutData{}, KneeLutData{}), -1);
  // This writer takes its count from the vector, so here the entries must really be there.
  EXPECT_EQ(writer.writeValues(path, "h", std::vector<std::int32_t>(LutFile::maximumElements + 1)),
            -1);
  EXPECT_FALSE(fs::exists(path));

  // The limit itself is allowed. No values are held, so 65536 zeros are written, and they read
  // back as a full table.
  large.nrOfElements = LutFile::maximumElements;
  ASSERT_EQ(writer.writeLut(path, large), 0);
  LutData read;
  EXPECT_EQ(LutFile().readLut(path, read, "[gray]"), 0);
  EXPECT_EQ(read.values, std::vector<std::int32_t>(LutFile::maximumElements, 0));
}

TEST_F(LutFileTest, WritingReplacesTheFilesPreviousContents) {
  // Longer than the new text, so anything left from the old contents would follow the table and
  // fail the comparison.
  const std::string path = fileWith(std::string(5000, 'x'));
  ASSERT_EQ(LutFile().writeLut(path, record({1}, 3)), 0);
  EXPECT_EQ(textOf(path), LutFile::lutText(record({1}, 3)));
}

TEST_F(LutFileTest, ReadingAColourFileKeepsOneFileOpenUntilTheLutFileIsDestroyed) {
  const std::string path = pathOf("colour.lut");
  const LutData table = record({1}, 0);
  ASSERT_EQ(LutFile().writeRgbLut(path, table, table, table), 0);
  {
    LutFile reader;
    LutData red;
    LutData green;
    LutData blue;
    ASSERT_EQ(reader.readRgbLut(path, red, green, blue), 0);
    // Reading leaves the file open after the last colour; the end of this block destroys the
    // reader and thereby closes it.
    EXPECT_TRUE(reader.isOpen());
  }
  // Windows refuses to remove a file that is still open.
  EXPECT_TRUE(fs::remove(path));
}

// Every reader opens the path once and reads what it opened, so a FIFO or device put in the file's
// place after a check is neither read nor waited on.
TEST_F(LutFileTest, EveryReaderOpensItsFileOnce) {
  const std::string path = pathOf("colour.lut");
  const LutData table = record({1, 2}, 0);
  ASSERT_EQ(LutFile().writeRgbLut(path, table, table, table), 0);
  // Created after the file has been written, so the writer's own open is not counted.
  FileOpenCounter counter(path);
  if (!counter.active()) GTEST_SKIP() << "this system does not tell when a file is opened";
  // Each reader is a function so that the loop can run them one at a time and check the count in
  // between. The knee readers need their count set beforehand, since their files hold none.
  const std::pair<const char*, std::function<void()>> readers[] = {
      {"readLut", [&] { LutData lut; EXPECT_EQ(LutFile().readLut(path, lut, "[green]"), 0); }},
      {"readRgbLut", [&] { LutData r, g, b; EXPECT_EQ(LutFile().readRgbLut(path, r, g, b), 0); }},
      {"readKneeLut", [&] { KneeLutData lut{.values = {}, .count = 2}; EXPECT_EQ(LutFile().readKneeLut(path, lut, "[red]"), 0); }},
      {"readRgbKneeLut", [&] {
         // Green and blue are copied from red here, before the read, so all three ask for 2
         // entries.
         KneeLutData r{.values = {}, .count = 2}, g = r, b = r;
         EXPECT_EQ(LutFile().readRgbKneeLut(path, r, g, b), 0);
       }},
      {"open and read keys and entries", [&] {
         LutFile file;
         // False opens the file for both reading and writing. The key lookup, the entries of
         // [blue] and the added text all go through this one open.
         ASSERT_TRUE(file.open(path, false));
         std::int32_t id = -1;
         EXPECT_TRUE(file.readIntKey("id", id, "="));
         std::vector<std::int32_t> values(2);
         EXPECT_EQ(file.readIntValues(values, ',', "[blue]"), 2U);
         file.writeText("# more\n");
       }},
  };
  for (const auto& [name, read] : readers) {
    read();
    // The expected number is 1 after every reader and not a running total, so opens has to count
    // from its previous call.
    EXPECT_EQ(counter.opens(), 1U) << name;
  }
}

TEST_F(LutFileTest, AnOpenTellsAMissingFileFromOneThatIsNoRegularFile) {
  LutFile file;
  EXPECT_FALSE(file.open(pathOf("missing.lut"), true));
  // The refusal belongs to the latest open, so it has to be read before the next one.
  EXPECT_EQ(file.openRefusal(), velq::os::OpenRefusal::CannotOpen);
  if (!makeFifo(pathOf("fifo.lut"))) GTEST_SKIP() << "this system makes no FIFO";
  EXPECT_FALSE(file.open(pathOf("fifo.lut"), true));
  EXPECT_EQ(file.openRefusal(), velq::os::OpenRefusal::NotRegularFile);
  EXPECT_TRUE(file.open(fileWith("[gray]\n"), true));
  // A successful open clears the refusal left by the FIFO; an old reason must not be reported for
  // a file that is open.
  EXPECT_EQ(file.openRefusal(), velq::os::OpenRefusal::None);
}

TEST_F(LutFileTest, AWrittenFileIsCompleteAndClosedWhenTheWriterReturns) {
  const std::string path = pathOf("gray.lut");
  LutFile writer;
  ASSERT_EQ(writer.writeLut(path, record({1, 2}, 3)), 0);
  // Writers close their file before they return, whereas a LutFile that has read stays open.
  EXPECT_FALSE(writer.isOpen());
  EXPECT_EQ(textOf(path), LutFile::lutText(record({1, 2}, 3)));
  EXPECT_TRUE(fs::remove(path));
}

TEST_F(LutFileTest, FileExistsTellsAReadableFileAndLeavesTheOpenFileAlone) {
  const std::string path = fileWith("[gray]\n");
  LutFile file;
  ASSERT_TRUE(file.open(path, true));
  EXPECT_TRUE(LutFile::fileExists(path));
  EXPECT_FALSE(LutFile::fileExists(pathOf("missing.lut")));
  // fileExists is static and uses no LutFile object, so asking about two other paths cannot
  // disturb the file held here.
  EXPECT_TRUE(file.isOpen());
}

TEST_F(LutFileTest, OpenRefusesAMissingFileInBothModes) {
  LutFile file;
  EXPECT_FALSE(file.open(pathOf("missing.lut"), true));
  // Opening for reading and writing demands an existing file too; the check below makes sure that
  // none was created.
  EXPECT_FALSE(file.open(pathOf("missing.lut"), false));
  EXPECT_FALSE(fs::exists(pathOf("missing.lut")));
  EXPECT_FALSE(file.isOpen());
}

TEST_F(LutFileTest, OpeningAnotherFileClosesThePreviousOne) {
  const std::string first = fileWith("[gray]\n", "first.lut");
  const std::string second = fileWith("[gray]\n", "second.lut");
  LutFile file;
  ASSERT_TRUE(file.open(first, true));
  ASSERT_TRUE(file.open(second, true));
  // On Windows this succeeds only if the second open has closed the first file.
  EXPECT_TRUE(fs::remove(first));
}

TEST_F(LutFileTest, AFileOpenedForReadingAndWritingTakesWritesAfterItsText) {
  const std::string path = fileWith("id=1;\n");
  LutFile file;
  ASSERT_TRUE(file.open(path, false));
  EXPECT_EQ(file.findKeyValue("id", "="), "1;");
  // The lookup before this has moved the reading position. The new line must still land behind the
  // existing text, without overwriting any of it.
  file.writeIntKey("number", 5);
  // The next lookup starts again from the beginning and sees the line just written, with no close
  // or reopen between.
  EXPECT_EQ(file.findKeyValue("number", "="), "5;");
  EXPECT_EQ(textOf(path), "id=1;\nnumber=5;\n");
}

TEST_F(LutFileTest, AcceptsEveryPath) {
  EXPECT_TRUE(LutFile::acceptsPath("table.lut"));
  EXPECT_TRUE(LutFile::acceptsPath("table.txt"));
  EXPECT_TRUE(LutFile::acceptsPath(""));
}

// --- Keys and entries of an open file ------------------------------------------------------------

TEST_F(LutFileTest, FindKeyValueAnswersTheSecondPartOfTheFirstPieceWithTheKey) {
  // The text "id" also occurs inside "valid", but the bare line "id" stands earlier and is met
  // first.
  const std::string path = fileWith("# title\nnrOfElements=256;\nid\nvalid='x'=9;\nname='ab';\n");
  LutFile file;
  ASSERT_TRUE(file.open(path, true));
  // The second argument is a set of separating characters. The semicolon is not among them, so it
  // stays on the value: "256;".
  EXPECT_EQ(file.findKeyValue("nrOfElements", "='"), "256;");
  // The first piece with "id" has no second part.
  EXPECT_EQ(file.findKeyValue("id", "='"), "");
  // Neighbouring separators count as one: "valid='x'=9;" falls into "valid", "x" and "9;", and the
  // second part is the answer.
  EXPECT_EQ(file.findKeyValue("valid", "='"), "x");
  EXPECT_EQ(file.findKeyValue("name", "='"), "ab");
  // A missing key answers the word "Error", so a key whose value is that very word cannot be told
  // from an absent one.
  EXPECT_EQ(file.findKeyValue("missing", "='"), "Error");
}

TEST_F(LutFileTest, FindKeyValueWithoutAnOpenFileAnswersError) {
  LutFile file;
  EXPECT_EQ(file.findKeyValue("id", "="), "Error");
  // Preset to 7 to show that a failed read sets the value to 0 and does not leave it as it was.
  std::int32_t value = 7;
  EXPECT_FALSE(file.readIntKey("id", value, "="));
  EXPECT_EQ(value, 0);
}

TEST_F(LutFileTest, AKeyIsLookedUpInTheSectionGiven) {
  const std::string path = fileWith("[red]\nid=0;\n[green]\nid=1;\n");
  LutFile file;
  ASSERT_TRUE(file.open(path, true));
  std::int32_t value = -1;
  // Both sections have an id line; naming [green] makes the search pass over the first one.
  EXPECT_TRUE(file.readIntKey("id", value, "=", "[green]"));
  EXPECT_EQ(value, 1);
  // Without a section the search covers the text from its start and meets red's id, although the
  // lookup before it had gone further into the file.
  EXPECT_TRUE(file.readIntKey("id", value, "="));
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(file.readIntKey("id", value, "=", "[blue]"));
  EXPECT_EQ(value, 0);
}

TEST_F(LutFileTest, LinesAreReadInPiecesOf255Characters) {
  // The key line starts at column 254: its first piece ends right after "id", so the key is
  // found there without a value.
  const std::string path =
      fileWith(std::string(253, 'x') + "id=5;\nnumber=" + std::string(300, ' ') + "8;\n");
  LutFile file;
  ASSERT_TRUE(file.open(path, true));
  std::int32_t value = -1;
  // The 253 letters and "id" make exactly 255 characters, so "=5;" starts the next piece. The key
  // counts as found, and its missing value converts to 0.
  EXPECT_TRUE(file.readIntKey("id", value, "="));
  EXPECT_EQ(value, 0);
  // The piece with "number" holds only blanks after the equals sign.
  EXPECT_TRUE(file.readIntKey("number", value, "="));
  // "number=" takes 7 of the 255 characters and blanks take the other 248. The remaining 52 blanks
  // and the "8;" belong to the next piece, so the 8 is not seen.
  EXPECT_EQ(value, 0);
}

TEST_F(LutFileTest, ReadIntValuesFillsTheEntriesItFindsAndCountsThem) {
  const std::string path = fileWith("[gray]\n0;5;\n1;6;\n3;8;\n[red]\n2;7;\n");
  LutFile file;
  ASSERT_TRUE(file.open(path, true));
  // Preset to -1 to tell entries that were not filled from entries read as 0.
  std::vector<std::int32_t> values(4, -1);
  // The search for entry 2 runs past "3;8;" to the end of the section, so nothing is left for
  // entry 3. The line "2;7;" belongs to [red] and is not used.
  EXPECT_EQ(file.readIntValues(values, ';', "[gray]"), 2U);
  // Entries that are not found keep their earlier value here, whereas readLut leaves them at zero.
  EXPECT_EQ(values, (std::vector<std::int32_t>{5, 6, -1, -1}));
}

TEST_F(LutFileTest, KeyAndElementWritersWriteOneLineEach) {
  const std::string path = pathOf("lines.txt");
  LutFile file;
  ASSERT_TRUE(file.openForWrite(path));
  file.writeText("text\n");
  // The writer puts the separator between key and value and ends the line with a semicolon; the
  // quotes are part of the value given.
  file.writeKeyValue("name", "'value'", "=");
  file.writeIntKey("id", -3);
  // Double keys are written with up to 12 significant digits and no padding, so 0.1 stays "0.1"
  // and 1e20 takes an exponent.
  file.writeDoubleKey("gain", 0.1);
  file.writeDoubleKey("third", 1.0 / 3.0);
  file.writeDoubleKey("large", 1e20);
  file.writeIntElement(7, 200);
  // Elements have 12 digits after the point instead, padded with zeros: 0.25 becomes
  // "0.250000000000".
  file.writeDoubleElement(2, 0.25);
  file.writeDoubleElement(3, -1.0 / 3.0);
  // The file is still open for writing, so the comparison also shows that the lines have been
  // flushed.
  EXPECT_EQ(textOf(path),
            "text\n"
            "name='value';\n"
            "id=-3;\n"
            "gain=0.1;\n"
            "third=0.333333333333;\n"
            "large=1e+20;\n"
            "7,200;\n"
            "2,0.250000000000;\n"
            "3,-0.333333333333;\n");
}

TEST_F(LutFileTest, WritersWithoutAnOpenFileWriteNothing) {
  LutFile file;
  // Without a file these calls do nothing, and they must not open one either.
  file.writeText("text");
  file.writeIntKey("id", 1);
  EXPECT_FALSE(file.isOpen());
}

TEST_F(LutFileTest, WriteValuesWritesTheHeaderTheCountAndTheEntries) {
  const std::string path = pathOf("values.txt");
  const std::vector<std::int32_t> values = {3, -4};
  // The header is written as given, with the line feed it brings. The count line comes from the
  // vector's size, and none of the other table keys is written.
  EXPECT_EQ(LutFile().writeValues(path, "# values\n", values), 0);
  EXPECT_EQ(textOf(path), "# values\nnrOfElements=2;\n0,3;\n1,-4;\n");
}

// --- Knee-LUT files ------------------------------------------------------------------------------

KneeLutData kneeRecord(std::vector<double> values) {
  KneeLutData lut;
  // Taken before the move below, which leaves the vector without a size to rely on.
  lut.count = static_cast<std::uint32_t>(values.size());
  lut.values = std::move(values);
  return lut;
}

TEST_F(LutFileTest, KneeLutFileVersion10IsTheTitleTheHeaderAndTwelveDecimalEntries) {
  const std::string path = pathOf("knee.lut");
  // The header is set between two blank lines and gets its line feed from the writer, unlike the
  // header of writeValues. No count is written.
  EXPECT_EQ(LutFile().writeKneeLut(path, kneeRecord({0.5, -2.0, 1.0 / 3.0}), "my header"), 0);
  EXPECT_EQ(textOf(path),
            "# KneeLut data file v1.0\n"
            "\n"
            "my header\n"
            "\n"
            "0,0.500000000000;\n"
            "1,-2.000000000000;\n"
            "2,0.333333333333;\n");
}

TEST_F(LutFileTest, KneeLutFileVersion11HasTheThreeColourSections) {
  // The sections hold entry lines alone, without id or count, so a reader must be told how many
  // entries to expect.
  const std::string path = pathOf("knee.lut");
  EXPECT_EQ(LutFile().writeRgbKneeLut(path, kneeRecord({0.25}), kneeRecord({0.5, 0.75}),
                                      kneeRecord({1.0})),
            0);
  EXPECT_EQ(textOf(path),
            "# KneeLut data file v1.1\n"
            "\n"
            "[red]\n"
            "\n"
            "0,0.250000000000;\n"
            "\n"
            "\n"
            "[green]\n"
            "\n"
            "0,0.500000000000;\n"
            "1,0.750000000000;\n"
            "\n"
            "\n"
            "[blue]\n"
            "\n"
            "0,1.000000000000;\n");
}

TEST_F(LutFileTest, KneeLutFilesReadBackTheirPresetCountOfEntries) {
  const std::string single = pathOf("single.lut");
  const std::string colour = pathOf("colour.lut");
  // These values are sums of powers of two with few decimals, so 12 decimals hold them exactly and
  // the comparisons below can ask for equality.
  ASSERT_EQ(LutFile().writeKneeLut(single, kneeRecord({0.125, 2.5, -0.0625}), "header"), 0);
  ASSERT_EQ(LutFile().writeRgbKneeLut(colour, kneeRecord({0.25}), kneeRecord({0.5, 0.75}),
                                      kneeRecord({1.0})),
            0);

  KneeLutData read;
  // The caller sets the count, since the file has none. It asks for 4 where 3 were written, and
  // the last entry reads as 0.0.
  read.count = 4;
  EXPECT_EQ(LutFile().readKneeLut(single, read, ""), 0);
  EXPECT_EQ(read.values, (std::vector<double>{0.125, 2.5, -0.0625, 0.0}));

  KneeLutData red;
  KneeLutData green;
  KneeLutData blue;
  red.count = 1;
  green.count = 2;
  // Blue has one line and asks for two, which shows that the zero filling works for the separate
  // sections as well.
  blue.count = 2;
  EXPECT_EQ(LutFile().readRgbKneeLut(colour, red, green, blue), 0);
  EXPECT_EQ(red.values, (std::vector<double>{0.25}));
  EXPECT_EQ(green.values, (std::vector<double>{0.5, 0.75}));
  EXPECT_EQ(blue.values, (std::vector<double>{1.0, 0.0}));

  KneeLutData missing;
  missing.count = 1;
  EXPECT_EQ(LutFile().readKneeLut(pathOf("missing.lut"), missing, ""), -1);
  // A failed read leaves no entries, even though a count of 1 was asked for.
  EXPECT_TRUE(missing.values.empty());
}

struct DoubleCase {
  const char* name;
  // A std::string and not a plain pointer, because one row builds its text of 400 digits at run
  // time.
  std::string text;
  double value;
};

class DoubleConversion : public testing::TestWithParam<DoubleCase> {};

// Hexadecimal forms are read here, unlike in the integer tables: "0x1p3;" is 1 * 2^3 = 8.
// "100e307;" is 1e309, above the largest double, so it becomes infinity although neither part is
// extreme by itself. A comma ends the number, so "1,5;" gives 1.
TEST_P(DoubleConversion, KneeEntriesConvertLikeAtof) {
  KneeLutData lut;
  lut.count = 1;
  // The prefix "0," takes two characters of the first piece of 255. That is why 253 of the 400
  // nines count, and as a double they round to 1e253.
  ASSERT_EQ(LutFile::readKneeLutText("0," + GetParam().text + "\n", lut, ""), 0);
  ASSERT_EQ(lut.values.size(), 1U);
  EXPECT_EQ(lut.values[0], GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DoubleConversion,
    testing::Values(
        DoubleCase{"Fixed", "0.500000000000;", 0.5}, DoubleCase{"Negative", "-2.25;", -2.25},
        DoubleCase{"PlusAndBlanks", " +1.5;", 1.5}, DoubleCase{"Exponent", "1e3;", 1000.0},
        DoubleCase{"Hexadecimal", "0x1p3;", 8.0}, DoubleCase{"HexPrefixAlone", "0x;", 0.0},
        DoubleCase{"CommaIsNotAPoint", "1,5;", 1.0}, DoubleCase{"NotANumber", "abc;", 0.0},
        DoubleCase{"Infinity", "-inf;", -std::numeric_limits<double>::infinity()},
        DoubleCase{"TooLarge", "1e400;", std::numeric_limits<double>::infinity()},
        DoubleCase{"TooLargeWithDigitsAndExponent", "100e307;",
                   std::numeric_limits<double>::infinity()},
        // A line is read in pieces of 255 characters: 253 of the 400 digits count.
        DoubleCase{"DigitsCutAtThePiece", std::string(400, '9') + ";", 1e253},
        DoubleCase{"TooSmall", "1e-400;", 0.0},
        DoubleCase{"TooSmallManyDigits", "0.000000001e-320;", 0.0},
        DoubleCase{"HexTooLarge", "0x1p2000;", std::numeric_limits<double>::infinity()}),
    [](const testing::TestParamInfo<DoubleCase>& param) { return std::string(param.param.name); });

TEST_F(LutFileTest, NaNEntriesAreWrittenAndReadBack) {
  const std::string path = pathOf("knee.lut");
  ASSERT_EQ(
      LutFile().writeKneeLut(path, kneeRecord({std::numeric_limits<double>::quiet_NaN()}), "h"), 0);
  EXPECT_EQ(textOf(path), "# KneeLut data file v1.0\n\nh\n\n0,nan;\n");
  KneeLutData lut;
  lut.count = 1;
  ASSERT_EQ(LutFile().readKneeLut(path, lut, ""), 0);
  ASSERT_EQ(lut.values.size(), 1U);
  // NaN is unequal to everything, itself included, so an equality check could never pass here.
  EXPECT_TRUE(std::isnan(lut.values[0]));
}

TEST_F(LutFileTest, ADoubleKeyIsReadWithItsDigits) {
  const std::string path = fileWith("gain=0.333333333333;\n");
  LutFile file;
  ASSERT_TRUE(file.open(path, true));
  double value = 0.0;
  EXPECT_TRUE(file.readDoubleKey("gain", value, "="));
  // Exact equality is meant: the digits in the file and those of this literal are the same decimal
  // number and have to round to the same double.
  EXPECT_EQ(value, 0.333333333333);
}

TEST_F(LutFileTest, NumbersAreWrittenAndReadTheSameInALocaleWithADecimalComma) {
  // Where a locale with a decimal comma exists (German on Windows), it is in force for the test;
  // elsewhere the test runs in the locale there is.
  const bool german = velq::os::setProcessLocale("German") ||
                      velq::os::setProcessLocale("de_DE.UTF-8") ||
                      velq::os::setProcessLocale("de_DE");
  const std::string path = pathOf("knee.lut");
  // The outcome is kept in a variable and not asserted at once, because a failed assertion would
  // leave the test before the locale is put back.
  const bool written = LutFile().writeKneeLut(path, kneeRecord({0.5}), "h") == 0;
  KneeLutData read;
  read.count = 1;
  const bool readBack = LutFile().readKneeLut(path, read, "") == 0;
  // The locale belongs to the whole process, so it is reset before the checks and cannot reach
  // later tests.
  std::setlocale(LC_ALL, "C");
  EXPECT_TRUE(written && readBack) << "German locale in force: " << german;
  // With a decimal comma the entry would read "0,0,500000000000;", and a reader that stops at the
  // second comma would take it as 0.
  EXPECT_EQ(textOf(path), "# KneeLut data file v1.0\n\nh\n\n0,0.500000000000;\n");
  EXPECT_EQ(read.values, (std::vector<double>{0.5}));
}

}  // namespace
