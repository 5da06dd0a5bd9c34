// Twin2xPlaneMosaic8's three colour tables: computed from the processing parameters, read section by
// section from a LUT file, set entry by entry and saved; and the white-balance gains.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "interfaces/TypedValues.h"
#include "tests/applets/common/ConfigurationLines.h"
#include "tests/applets/Twin2xPlaneMosaic8/Mosaic8Session.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {
namespace {

// Exercises the red, green and blue tables together and checks each against the design's copy.
// Every helper takes a Colour, which ties a table's parameter id to its register, or a path for
// the load and save parameters. With the default table type the processing parameters fill the
// tables; the tests that load a file switch to the custom type first. The last test leaves the
// tables and follows a white-balance gain into its register.
constexpr std::int32_t lutType = 110017;
constexpr std::int32_t lutSaveFile = 110021;
constexpr std::int32_t lutCustomFile = 300000;
constexpr std::int32_t processingInvert = 300005;
constexpr std::int32_t scalingFactorRed = 13000;
constexpr std::uint32_t custom = 0, processor = 3;

struct Colour {
  std::int32_t id;
  const char* table;  // the design register's name after "Device1_Process<k>_"
};
// The order is that of the section ids in a LUT file, 0 for red, 1 for green and 2 for blue, so an
// index means the same colour here and in lutFile.
constexpr std::array<Colour, 3> colours{{
    {300009, "LookupTable_R_LUTcontent"},
    {300010, "LookupTable_G_LUTcontent"},
    {300011, "LookupTable_B_LUTcontent"},
}};

class ColourLookupTablesTest : public Mosaic8Session {
protected:

  // Camera 1 and red give "Device1_Process1_LookupTable_R_LUTcontent". The board call answers 1 on
  // success, unlike the applet's calls, which answer 0.
  std::uint64_t designEntry(const Colour& colour, std::uint32_t camera, std::uint32_t index) {
    const std::string name = "Device1_Process" + std::to_string(camera) + "_" + colour.table;
    std::uint64_t value = 0;
    EXPECT_EQ(boardsim_get_design_element(board_, name.c_str(), camera, index, &value), 1) << name;
    return value;
  }
  // The arguments run index then value, but IndexedValue is filled value first.
  std::int32_t setEntry(const Colour& colour, std::uint32_t index, std::uint32_t value, std::uint32_t dma = 0) {
    IndexedValue entry{value, index};
    return applet().Fg_setParameterWithType(slot(), colour.id, &entry, dma, 4098);
  }
  std::int32_t getEntry(const Colour& colour, std::uint32_t index, std::uint32_t& value, std::uint32_t dma = 0) {
    IndexedValue entry{0, index};
    const std::int32_t result = applet().Fg_getParameterWithType(slot(), colour.id, &entry, dma, 4098);
    value = entry.value;
    return result;
  }
  std::int32_t setPath(std::int32_t id, const std::string& path, std::uint32_t dma = 0) {
    return applet().Fg_setParameterWithType(slot(), id, path.c_str(), dma, 0);
  }
  // A LUT file of sections with their entry counts, every entry of a section holding its value.
  std::string lutFile(const std::string& name, std::initializer_list<std::array<std::uint32_t, 3>> sections) {
    // Indexed by the first number of each section, which must therefore be 0, 1 or 2.
    static constexpr std::array<const char*, 3> markers{"[red]", "[green]", "[blue]"};
    std::ofstream file(folder.file(name));
    file << "# Lut data file v1.1\n";
    // The triple {1, 10, 7} writes a [green] section with id 1 and ten lines, from "0,7;" to
    // "9,7;".
    for (const auto& [colour, count, value] : sections) {
      file << markers[colour] << "\nid=" << colour << ";\nnrOfElements=" << count << ";\nformat=0;\nnumber=0;\n";
      for (std::uint32_t i = 0; i < count; ++i) file << i << "," << value << ";\n";
    }
    return folder.file(name);
  }

  const ScratchFolder folder{runningTestName()};
};

TEST_F(ColourLookupTablesTest, TheDefaultSetWritesThreeIdentityTablesInvertingThemAllThree) {
  for (const Colour& colour : colours)
    for (const std::uint32_t index : {0u, 1u, 128u, 255u}) EXPECT_EQ(designEntry(colour, 1, index), index);
  ASSERT_EQ(set(processingInvert, 1, 1), 0);
  for (const Colour& colour : colours) {
    for (const std::uint32_t index : {0u, 1u, 128u, 255u}) {
      // Inverting gives 255 less the index, so entry 1 becomes 254 and entry 128 becomes 127. The
      // applet's own answer is read as well, because it must follow the design's table.
      EXPECT_EQ(designEntry(colour, 1, index), 255u - index) << colour.table;
      std::uint32_t cached = 0;
      EXPECT_EQ(getEntry(colour, index, cached, 1), 0);
      EXPECT_EQ(cached, 255u - index);
    }
  }
  EXPECT_EQ(designEntry(colours[0], 0, 0), 0u) << "camera 0 keeps its table";
}

TEST_F(ColourLookupTablesTest, WithTheUserFileTypeTheProcessingValuesAreOnlyCached) {
  ASSERT_EQ(set(lutType, custom), 0);
  // Cleared after the type change, so that a write made by that call is not counted against the
  // invert call.
  boardsim_log_clear();
  ASSERT_EQ(set(processingInvert, 1), 0);
  EXPECT_EQ(get(processingInvert), 1u);
  EXPECT_TRUE(loggedCalls("Fg_setParameterWithType").empty());
}

// Each section takes effect with its own count: green changes its first ten entries, blue its first
// five, red all of them.
TEST_F(ColourLookupTablesTest, AFileIsReadSectionBySectionEachWithItsOwnCount) {
  const std::string path = lutFile("uneven.lut", {{0, 256, 1}, {1, 10, 7}, {2, 5, 9}});
  ASSERT_EQ(set(lutType, custom), 0);
  ASSERT_EQ(setPath(lutCustomFile, path), 0);
  // Indexes 9 and 10 lie on either side of green's end, and both are past blue's. One count used
  // for all three sections would give a wrong value at one of them.
  for (const std::uint32_t index : {0u, 9u, 10u, 255u}) {
    EXPECT_EQ(designEntry(colours[0], 0, index), 1u) << index;
    EXPECT_EQ(designEntry(colours[1], 0, index), index < 10 ? 7u : index) << index;
    EXPECT_EQ(designEntry(colours[2], 0, index), index < 5 ? 9u : index) << index;
  }
}

TEST_F(ColourLookupTablesTest, AMissingFileIsRefusedAndChangesNoTable) {
  ASSERT_EQ(set(lutType, custom), 0);
  EXPECT_EQ(setPath(lutCustomFile, folder.file("missing.lut")), fileNotOpened);
  // Entry 200 still holds its identity value in all three tables.
  for (const Colour& colour : colours) EXPECT_EQ(designEntry(colour, 0, 200), 200u);
  // A path of 1024 characters gets valueOutOfRange rather than fileNotOpened, so it is refused for
  // its length and not for a missing file.
  EXPECT_EQ(setPath(lutCustomFile, std::string(1024, 'x')), valueOutOfRange);
}

TEST_F(ColourLookupTablesTest, SavingWritesTheThreeColoursWithTheirIds) {
  ASSERT_EQ(setEntry(colours[2], 3, 99), 0);
  const std::string path = folder.file("saved.lut");
  ASSERT_EQ(setPath(lutSaveFile, path), 0);
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  const std::string content = text.str();
  std::size_t at = 0;
  for (const char* section : {"[red]\n\nid=0;\nnrOfElements=256;", "[green]\n\nid=1;\nnrOfElements=256;",
                              "[blue]\n\nid=2;\nnrOfElements=256;"}) {
    // Each search starts at the previous hit, so the sections must also stand in the order red,
    // green, blue.
    at = content.find(section, at);
    EXPECT_NE(at, std::string::npos) << section;
  }
  // The search goes on from the blue header, so the changed entry has to be in the blue section.
  EXPECT_NE(content.find("3,99;", at), std::string::npos);
  EXPECT_EQ(setPath(lutSaveFile, ""), 0);
  char stored[8] = "x";
  EXPECT_EQ(applet().Fg_getParameterWithType(slot(), lutSaveFile, stored, 0, 0), 0);
  EXPECT_STREQ(stored, "");
}

TEST_F(ColourLookupTablesTest, EntriesAreCheckedAgainstTheTableAndTheValueRange) {
  EXPECT_EQ(setEntry(colours[1], 255, 255), 0);
  EXPECT_EQ(designEntry(colours[1], 0, 255), 255u);
  EXPECT_EQ(setEntry(colours[1], 255, 256), valueOutOfRange);
  // An index past the table is valueOutOfRange when setting but invalidParameter when getting.
  EXPECT_EQ(setEntry(colours[1], 256, 0), valueOutOfRange);
  std::uint32_t value = 0;
  EXPECT_EQ(getEntry(colours[2], 255, value), 0);
  EXPECT_EQ(value, 255u);
  EXPECT_EQ(getEntry(colours[2], 256, value), invalidParameter);
}

TEST_F(ColourLookupTablesTest, TheWhiteBalanceGainsReachFour) {
  ASSERT_EQ(setDouble(scalingFactorRed, 4.0, 1), 0);
  std::uint64_t bits = 0;
  // The register comes back as 64 raw bits. Copying them into a double reads them as the number
  // that was written, where a plain conversion would turn the bit pattern itself into a number.
  ASSERT_EQ(boardsim_get_design_value(board_, "Device1_Process1_Bayer_White_RedCoefficient", 1, &bits), 1);
  double written = 0;
  std::memcpy(&written, &bits, sizeof written);
  EXPECT_EQ(written, 4.0);
  EXPECT_EQ(setDouble(scalingFactorRed, 4.0001, 1), valueOutOfRange);
  // The refused 4.0001 leaves the accepted gain in the cache.
  EXPECT_DOUBLE_EQ(get<double>(scalingFactorRed, 1), 4.0);
}

}  // namespace
}  // namespace velq::testing
