// The image-processing parameters of each port through the host's set entry: the median filter,
// the lookup table's source, entries and files, and the processing parameters.
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "framework/ParameterValues.h"
#include "tests/applets/common/SetterSession.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {
namespace {

// The two file errors belong to different directions: the first answers a user file that cannot be
// opened for loading, the second a table that cannot be saved.
constexpr std::int32_t fileNotOpened = -2076;
constexpr std::int32_t fileAccessFailed = -5001;

constexpr std::int32_t median = 12200;
constexpr std::int32_t lutType = 110017;
constexpr std::int32_t saveFile = 110021;
constexpr std::int32_t customFile = 300000;
constexpr std::int32_t lutValue = 300001;
constexpr std::int32_t gain = 300002;
constexpr std::int32_t gamma = 300003;
constexpr std::int32_t offset = 300004;
constexpr std::int32_t invert = 300005;
// The sources are not contiguous: 1 lies between them and is refused.
constexpr std::uint32_t custom = 0, processor = 3;

class ImageProcessingTest : public SetterSession {
protected:
  std::string path(const std::string& name) const { return folder_.file(name); }
  std::int32_t setText(std::int32_t id, const std::string& text, std::uint32_t dma = 0) {
    return applet().Fg_setParameterWithType(slot(), id, text.c_str(), dma, 2);
  }
  // Entry `index` of the camera's table in the design; a table never written fails the test.
  std::uint64_t designEntry(std::uint32_t camera, std::uint32_t index) {
    // The camera number appears twice, in the process part of the name and as the DMA index, and
    // both have to agree to reach that camera's table.
    const std::string name = "Device1_Process" + std::to_string(camera) + "_LookupTable_LookupTable_LUTcontent";
    std::uint64_t value = 0;
    EXPECT_EQ(boardsim_get_design_element(board_, name.c_str(), camera, index, &value), 1) << name;
    return value;
  }
  // Reads the applet's own copy of the table, as opposed to designEntry, which looks at the board.
  // The index travels in with the structure and the value comes back in the same structure.
  std::uint32_t cachedEntry(std::uint32_t camera, std::uint32_t index) {
    IndexedValue entry{0, index};
    EXPECT_EQ(applet().Fg_getParameterWithType(slot(), lutValue, &entry, camera, ValueType::IndexedValue), 0);
    return entry.value;
  }
  std::int32_t setEntry(std::uint32_t value, std::uint32_t index, std::uint32_t dma = 0) {
    IndexedValue entry{value, index};
    return applet().Fg_setParameterWithType(slot(), lutValue, &entry, dma, ValueType::IndexedValue);
  }
  // Writes consecutive entries of camera 0 starting at `first`. The values are taken by copy
  // because the block carries a plain pointer to them, which stays valid until the call returns.
  // `type` describes the elements and is varied only to provoke a refusal.
  std::int32_t setBlock(std::uint32_t first, std::vector<std::uint32_t> values,
                        std::uint32_t type = ValueType::UInt32) {
    FieldValueBlock block{type, first, static_cast<std::uint32_t>(values.size()), 0, values.data()};
    return applet().Fg_setParameterWithType(slot(), lutValue, &block, 0, ValueType::FieldValues);
  }
  // Writes a table file in the layout the applet loads: a header with the element count, then one
  // "index,value;" line per entry. Values are written unchecked, so a test can put in numbers
  // above 255.
  void writeGrayFile(const std::string& file, const std::vector<std::int32_t>& values) {
    std::ofstream out(file);
    out << "# Lut data file v1.1\n[gray]\nid=3;\nnrOfElements=" << values.size() << ";\nformat=0;\nnumber=0;\n";
    for (std::size_t i = 0; i < values.size(); ++i) out << i << "," << values[i] << ";\n";
  }

  const ScratchFolder folder_{runningTestName()};
};

// The register has the opposite sense of the parameter: median 1 writes 0 to MedianOff, and median
// 0 writes 1.
TEST_F(ImageProcessingTest, TheMedianRegisterSwitchesTheFilterOff) {
  ASSERT_EQ(set(median, 1, 1), 0);
  EXPECT_EQ(designValue("Device1_Process1_MedianOff_Value", 1), 0u);
  ASSERT_EQ(set(median, 0, 1), 0);
  EXPECT_EQ(designValue("Device1_Process1_MedianOff_Value", 1), 1u);
  EXPECT_EQ(set(median, 2, 1), valueOutOfRange);
}

// Each step builds on the one before. Gain 2 turns entry 127 into 254, then inversion turns entry
// 0 into 255. The single entry written as 7 lasts only until the next processing parameter is set,
// which recomputes the whole table with gain and inversion still in force.
TEST_F(ImageProcessingTest, TheProcessorTableFollowsEachProcessingParameter) {
  ASSERT_EQ(set(lutType, processor, 2), 0);
  EXPECT_EQ(designEntry(2, 200), 200u) << "the identity";
  ASSERT_EQ(setDouble(gain, 2.0, 2), 0);
  EXPECT_EQ(designEntry(2, 127), 254u);
  ASSERT_EQ(set(invert, 1, 2), 0);
  EXPECT_EQ(designEntry(2, 0), 255u);
  EXPECT_EQ(cachedEntry(2, 0), 255u);
  ASSERT_EQ(setEntry(7, 0, 2), 0);
  EXPECT_EQ(cachedEntry(2, 0), 7u);
  ASSERT_EQ(setDouble(offset, 0.0, 2), 0);
  EXPECT_EQ(cachedEntry(2, 0), 255u) << "the next computation replaces a written entry";
}

TEST_F(ImageProcessingTest, ProcessingRangesIncludeTheirBoundsAndRefuseNaN) {
  // NaN compares false with both bounds, so a check written as "below minimum or above maximum"
  // would let it through; it needs its own refusal.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    std::int32_t id;
    double value;
    std::int32_t result;
  };
  for (const Case& c : {Case{gain, 256.0, 0}, {gain, 256.0000001, valueOutOfRange}, {gain, -0.0000001, valueOutOfRange},
                        {offset, -1.0, 0}, {offset, 1.0, 0}, {offset, 1.0000001, valueOutOfRange}, {gamma, 0.0, 0},
                        {gamma, -1000.0, 0}, {gamma, 1000.0, 0}, {gamma, 1000.5, valueOutOfRange},
                        {gain, nan, valueOutOfRange}, {offset, nan, valueOutOfRange}})
    EXPECT_EQ(setDouble(c.id, c.value), c.result) << c.id << " = " << c.value;
  EXPECT_EQ(set(invert, 2), valueOutOfRange);
}

// The table has 256 entries of 8 bits, so index and value each run from 0 to 255. A block has to
// fit as a whole, and its values are checked as well as its position.
TEST_F(ImageProcessingTest, TableEntriesAndBlocksStayWithinTheTable) {
  EXPECT_EQ(setEntry(255, 255), 0);
  EXPECT_EQ(setEntry(256, 0), valueOutOfRange);
  EXPECT_EQ(setEntry(0, 256), valueOutOfRange);
  EXPECT_EQ(applet().Fg_setParameterWithType(slot(), lutValue, nullptr, 0, ValueType::IndexedValue), invalidParameter)
      << "a null value is refused before the switch";

  EXPECT_EQ(setBlock(255, {9}), 0);
  EXPECT_EQ(cachedEntry(0, 255), 9u);
  // 200 + 57 = 257 is one entry past the end; 56 values would just fit.
  EXPECT_EQ(setBlock(200, std::vector<std::uint32_t>(57, 1)), valueOutOfRange);
  EXPECT_EQ(setBlock(10, {}), 0) << "an empty block is written and caches nothing";
  // The last value alone is out of range, yet entry 10 stays 0 below: a refused block leaves none
  // of its earlier values behind.
  EXPECT_EQ(setBlock(10, {1, 2, 256}), valueOutOfRange);
  EXPECT_EQ(cachedEntry(0, 10), 0u);
  // The same values succeed on the next line with the proper element type, so the type alone
  // causes this refusal.
  EXPECT_EQ(setBlock(10, {1, 2}, 5), invalidParameter);
  ASSERT_EQ(setBlock(10, {1, 2}), 0);
  EXPECT_EQ(designEntry(0, 11), 2u);
}

TEST_F(ImageProcessingTest, AFailedTableWriteRestoresTheEntriesItChanged) {
  const char* table = "Device1_Process0_LookupTable_LookupTable_LUTcontent";
  // The fault matches the table's register name, so the write to the design fails after the block
  // has passed its checks. Its code -77 comes back to the caller, and neither 40 nor 50 may stay
  // in the cached table.
  boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_NAME, 0, table, 0, -77);
  EXPECT_EQ(setBlock(3, {40, 50}), -77);
  EXPECT_EQ(cachedEntry(0, 3), 0u);
  EXPECT_EQ(cachedEntry(0, 4), 0u);
}

TEST_F(ImageProcessingTest, AUserFileReplacesTheLeadingEntriesAsTheyAre) {
  const std::string file = path("short.lut");
  writeGrayFile(file, {300, 5, 6});
  // Selecting the processor first fills the table with the identity, which gives the entries
  // beyond the three in the file known values to keep.
  ASSERT_EQ(set(lutType, processor, 3), 0);
  ASSERT_EQ(setText(customFile, file, 3), 0) << "only stored while the processor is the source";
  EXPECT_EQ(designEntry(3, 0), 0u);
  // Switching the source is what loads the stored file: entries 0 to 2 become 300, 5 and 6, while
  // entry 3 keeps its 3.
  ASSERT_EQ(set(lutType, custom, 3), 0);
  EXPECT_EQ(designEntry(3, 0), 300u) << "no range check on file values";
  EXPECT_EQ(designEntry(3, 2), 6u);
  EXPECT_EQ(designEntry(3, 3), 3u) << "entries beyond the file keep the computed values";
}

TEST_F(ImageProcessingTest, AMissingUserFileKeepsTheProcessorTable) {
  ASSERT_EQ(set(lutType, processor, 1), 0);
  // Storing the path succeeds because the file is not opened yet; the error appears when the
  // source is switched. The source then still reads as processor, and entry 9 still holds 9.
  ASSERT_EQ(setText(customFile, path("missing.lut"), 1), 0);
  EXPECT_EQ(set(lutType, custom, 1), fileNotOpened);
  EXPECT_EQ(get(lutType, 1), processor);
  EXPECT_EQ(designEntry(1, 9), 9u);
  ASSERT_EQ(set(lutType, custom, 2), 0) << "an empty path writes nothing and succeeds";
  EXPECT_EQ(set(lutType, 1, 2), valueOutOfRange);
}

TEST_F(ImageProcessingTest, TheSavedFileHoldsTheCachedTableAndLoadsBack) {
  ASSERT_EQ(set(lutType, processor), 0);
  ASSERT_EQ(set(invert, 1), 0);
  const std::string file = path("saved.lut");
  // Setting this parameter writes the file at once. Inversion makes the table differ from the
  // identity, so camera 1 can show 255 and 0 at its ends only if the saved values were really
  // loaded.
  ASSERT_EQ(setText(saveFile, file), 0);
  std::ifstream in(file);
  std::string firstLine;
  std::getline(in, firstLine);
  EXPECT_EQ(firstLine, "# Lut data file v1.1");
  ASSERT_EQ(setText(customFile, file, 1), 0);
  ASSERT_EQ(set(lutType, custom, 1), 0);
  EXPECT_EQ(designEntry(1, 0), 255u);
  EXPECT_EQ(designEntry(1, 255), 0u);

  EXPECT_EQ(setText(saveFile, path("no-such-folder/saved.lut")), fileAccessFailed);
  // The buffer has room for a full path of up to 1023 characters with its terminator, matching the
  // refusal of 1024 characters below.
  std::string kept(1024, '\0');
  ASSERT_EQ(applet().Fg_getParameterWithType(slot(), saveFile, kept.data(), 0, 2), 0);
  EXPECT_STREQ(kept.c_str(), file.c_str()) << "the previous path stays";
  EXPECT_EQ(setText(saveFile, std::string(1024, 'a')), valueOutOfRange) << "paths are bounded";
}

}  // namespace
}  // namespace velq::testing
