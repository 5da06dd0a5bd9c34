// Twin2xPlaneMono12's gray table of 4096 entries: computed from the processing parameters, read from
// a LUT file's gray section, set and read entry by entry, and saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "interfaces/TypedValues.h"
#include "tests/applets/Twin2xPlaneMono12/Mono12Session.h"
#include "tests/applets/common/ConfigurationLines.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {
namespace {

// Drives the gray table through the applet's parameter calls and checks the result on the
// simulated board. The fixture wraps the indexed and the path forms of these calls. tableEntry
// shows what the design holds and getEntry what the applet answers, so a test can tell a cached
// value from a written one. Tests that load a file choose the custom table type for that port
// first.
constexpr std::int32_t lutValue = 300001;
constexpr std::int32_t lutType = 110017;
constexpr std::int32_t lutSaveFile = 110021;
constexpr std::int32_t lutCustomFile = 300000;
constexpr std::int32_t processingGain = 300002;
constexpr std::int32_t processingGamma = 300003;
constexpr std::int32_t processingInvert = 300005;
constexpr std::uint32_t custom = 0;

class GrayLookupTableTest : public Mono12Session {
protected:
  // IndexedValue takes the value before the index, the reverse of these arguments. Both are
  // std::uint32_t, so a swap would compile unnoticed.
  std::int32_t setEntry(std::uint32_t index, std::uint32_t value, std::uint32_t dma = 0) {
    IndexedValue entry{value, index};
    return applet().Fg_setParameterWithType(slot(), lutValue, &entry, dma, 4098);
  }
  // The value is copied out whatever the result, so a refused read overwrites the caller's
  // variable too. Check the result before using it.
  std::int32_t getEntry(std::uint32_t index, std::uint32_t& value, std::uint32_t dma = 0) {
    IndexedValue entry{0, index};
    const std::int32_t result = applet().Fg_getParameterWithType(slot(), lutValue, &entry, dma, 4098);
    value = entry.value;
    return result;
  }
  std::int32_t setPath(std::int32_t id, const std::string& path, std::uint32_t dma = 0) {
    return applet().Fg_setParameterWithType(slot(), id, path.c_str(), dma, 0);
  }
  // A LUT file with one gray section of `count` entries, each holding `value`.
  std::string grayFile(std::uint32_t count, std::uint32_t value) {
    const std::string path = folder.file("gray.lut");
    // The stream closes when the function returns, so the whole text is in the file before the
    // applet opens it.
    std::ofstream file(path);
    file << "# Lut data file v1.1\n[gray]\nid=3;\nnrOfElements=" << count << ";\nformat=0;\nnumber=0;\n";
    for (std::uint32_t i = 0; i < count; ++i) file << i << "," << value << ";\n";
    return path;
  }

  const ScratchFolder folder{runningTestName()};
};

TEST_F(GrayLookupTableTest, TheDefaultProcessingValuesWriteTheIdentityAsOneBlock) {
  for (const std::uint32_t index : {0u, 1u, 2048u, 4095u}) EXPECT_EQ(tableEntry(1, index), index);
  // Clearing the log makes the count below cover the invert call alone.
  boardsim_log_clear();
  ASSERT_EQ(set(processingInvert, 1, 1), 0);
  const auto writes = loggedCalls("Fg_setParameterWithType");
  ASSERT_EQ(writes.size(), 1u);
  // One call carries all 4096 entries, under type 4096 where a single indexed entry goes under
  // 4098.
  EXPECT_EQ(writes[0].type, 4096);
  EXPECT_EQ(tableEntry(1, 0), 4095u);
  EXPECT_EQ(tableEntry(1, 4095), 0u);
  EXPECT_EQ(tableEntry(0, 4095), 4095u) << "camera 0 keeps its table";
}

// Gamma -1 makes entry 0 infinite, which ends as 0; the other entries pass the top and end there.
// A gain that the 8-bit applets refuse is taken up to 4096.
TEST_F(GrayLookupTableTest, ValuesBeyondTheFormulasRangeEndAtTheDocumentedEntries) {
  ASSERT_EQ(setDouble(processingGamma, -1.0), 0);
  EXPECT_EQ(tableEntry(0, 0), 0u);
  EXPECT_EQ(tableEntry(0, 1), 4095u);
  EXPECT_EQ(tableEntry(0, 4095), 4095u);
  // Gamma goes back to 1 so that the gain alone shapes the table. Half of 4095 is 2047.5 and must
  // end as 2048, so a computation that cuts off the fraction fails here.
  ASSERT_EQ(setDouble(processingGamma, 1.0), 0);
  ASSERT_EQ(setDouble(processingGain, 0.5), 0);
  EXPECT_EQ(tableEntry(0, 4095), 2048u);
  EXPECT_EQ(setDouble(processingGain, 4096.0), 0);
  EXPECT_EQ(setDouble(processingGain, 4096.5), valueOutOfRange);
}

TEST_F(GrayLookupTableTest, AShorterFileChangesOnlyItsLeadingEntries) {
  ASSERT_EQ(set(lutType, custom), 0);
  ASSERT_EQ(setPath(lutCustomFile, grayFile(256, 7)), 0);
  EXPECT_EQ(tableEntry(0, 0), 7u);
  EXPECT_EQ(tableEntry(0, 255), 7u);
  // Entry 256 is the first one the file does not name, and it keeps its identity value.
  EXPECT_EQ(tableEntry(0, 256), 256u);
  EXPECT_EQ(tableEntry(0, 4095), 4095u);
  std::uint32_t cached = 0;
  ASSERT_EQ(getEntry(255, cached), 0);
  EXPECT_EQ(cached, 7u);
  EXPECT_EQ(setPath(lutCustomFile, folder.file("missing.lut")), fileNotOpened);
}

TEST_F(GrayLookupTableTest, EntriesAreBoundedByTheTwelveBitTable) {
  ASSERT_EQ(setEntry(4095, 4095, 1), 0);
  EXPECT_EQ(tableEntry(1, 4095), 4095u);
  // Index and value both end at 4095. A set beyond either answers valueOutOfRange, while a get
  // beyond the table answers invalidParameter.
  EXPECT_EQ(setEntry(0, 4096), valueOutOfRange);
  EXPECT_EQ(setEntry(4096, 0), valueOutOfRange);
  std::uint32_t cached = 0;
  ASSERT_EQ(getEntry(4095, cached, 1), 0);
  EXPECT_EQ(cached, 4095u);
  EXPECT_EQ(getEntry(4096, cached), invalidParameter);
  EXPECT_EQ(applet().Fg_setParameterWithType(slot(), lutValue, nullptr, 0, 4098), invalidParameter);
}

// The first entry written one at a time is sent as the single entry it is.
TEST_F(GrayLookupTableTest, AnEntryGoesToTheDesignAsOneIndexedValue) {
  ASSERT_EQ(setEntry(10, 99), 0);
  const auto writes = loggedCalls("Fg_setParameterWithType");
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].type, 4098);
  EXPECT_EQ(tableEntry(0, 10), 99u);
}

// The file reads back into the other camera's table.
TEST_F(GrayLookupTableTest, TheSavedFileHoldsTheWholeTableInItsGraySection) {
  ASSERT_EQ(setEntry(4095, 17), 0);
  const std::string path = folder.file("saved.lut");
  ASSERT_EQ(setPath(lutSaveFile, path), 0);
  const Lines lines = readLines(path);
  for (const char* line : {"[gray]", "id=3;", "nrOfElements=4096;", "format=0;", "number=0;", "1,1;", "4095,17;"})
    EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << line;
  // The header lines hold no comma, so counting lines with one counts the entries.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return line.find(',') != line.npos; }),
            4096);
  ASSERT_EQ(set(lutType, custom, 1), 0);
  ASSERT_EQ(setPath(lutCustomFile, path, 1), 0);
  // Camera 1 held 4095 here before the load, so the 17 can only have come from the file.
  EXPECT_EQ(tableEntry(1, 4095), 17u);
  EXPECT_EQ(tableEntry(1, 4094), 4094u);
}

}  // namespace
}  // namespace velq::testing
