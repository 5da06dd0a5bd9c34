// TetraPlaneMosaic24's Info through the built library, read as a host reads it without an
// instance: its texts, identifier, icon and design image, the answers of every request code, and
// the enumeration values by name.
#include <array>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "applets/common/vocabulary/JoinedTables.h"
#include "tests/applets/areascan/AreaScanSymbols.h"
#include "tests/applets/areascan/TetraPlaneMosaic24Row.h"
#include "tests/applets/common/InfoCell.h"

namespace velq::testing {
namespace {

namespace fs = std::filesystem;

// A request code that exists but gets a bad argument, such as port 4 or an unknown symbol name,
// answers -2070. A code outside the table, such as 9999 or 0, answers -2130.
constexpr std::int32_t invalidParameter = -2070;
constexpr std::int32_t notSupported = -2130;

// The colour output format and the Bayer patterns.
constexpr std::array<SymbolValue, 5> bayerSymbols{{
    {"FG_COL24", 2}, {"GreenFollowedByRed", 3}, {"GreenFollowedByBlue", 0}, {"RedFollowedByGreen", 2},
    {"BlueFollowedByGreen", 1},
}};

// The applet's enumeration symbols with their values, as documented.
constexpr std::array<SymbolValue, 49> documentedSymbols =
    joined(monoCameraFormatSymbols, areaScanSymbols, bayerSymbols);

// A file that cannot be opened fails the expectation, but the caller still gets an empty vector
// and goes on, so a comparison with it needs a non-empty check of its own. Binary mode keeps the
// bytes free of line-end translation.
std::vector<char> fileBytes(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  EXPECT_TRUE(stream) << file;
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// A binary record's bytes as Info hands them out, its length taken from the value slot.
std::vector<char> recordOf(const host::AppletExports& applet, std::int32_t request) {
  Cell length;
  const char* bytes = nullptr;
  EXPECT_EQ(applet.Info(request, 0, 0, length.data(), &bytes), 0) << request;
  EXPECT_TRUE(length.untouchedFrom(8)) << request;
  // A request that left the pointer null gives an empty record, because forming a range from a
  // null pointer and a length would be undefined.
  if (bytes == nullptr) return {};
  // The bytes are copied, so the result no longer depends on the library that handed them out.
  return {bytes, bytes + length.number()};
}

class InfoTest : public InfoSession {
protected:
  InfoTest() : InfoSession("TetraPlaneMosaic24") {}
  // The exports are a parameter so that the same helper can read a second applet for comparison. A
  // null text becomes "", which then fails the caller's length check, where building a string from
  // null would be undefined.
  std::string identifierOf(const host::AppletExports& exports) {
    const char* text = nullptr;
    EXPECT_EQ(exports.Info(1043, 0, 0, nullptr, &text), 0);
    return text != nullptr ? text : "";
  }
};

TEST_F(InfoTest, TheIdentifierIsALowerCaseGuidOfItsOwn) {
  const std::string identifier = identifierOf(applet());
  ASSERT_EQ(identifier.size(), 36u) << identifier;
  for (std::size_t i = 0; i < identifier.size(); ++i) {
    const char c = identifier[i];
    // Groups of 8, 4, 4, 4 and 12 digits make 32 digits and 4 hyphens, 36 characters in all. The
    // first hyphen is at 8, the next at 8 + 1 + 4 = 13, then 18 and 23.
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      EXPECT_EQ(c, '-') << identifier;
    } else {
      EXPECT_TRUE(('0' <= c && c <= '9') || ('a' <= c && c <= 'f')) << identifier;
    }
  }
  const host::AppletLibrary mono8("TetraPlaneMono8");
  ASSERT_TRUE(mono8.isLoaded()) << mono8.path();
  EXPECT_NE(identifierOf(mono8.exports()), identifier);
}

TEST_F(InfoTest, EveryOtherRequestCodeOfTheTableAnswersItsNumberAndWritesNothing) {
  const struct {
    std::int32_t request;
    std::int32_t result;
  } cases[] = {
      {848, 0},  {1040, 0},     {1045, 0}, {2160, 0},    {2192, 0}, {2560, 0}, {3072, 0}, {3328, 0},
      {1792, 4}, {1872, 4},     {1888, 4}, {4608, 4},    {2048, 196608}, {2176, 3650}, {2816, 1},
      {9999, notSupported}, {0, notSupported}, {4720, notSupported}, {INT_MIN, notSupported},
  };
  for (const auto& [request, result] : cases) EXPECT_EQ(infoWritingNothing(request, 0, 0), result) << request;

  // Request 2304 also writes a number, so it cannot stand in the table above. Only the low 32 bits
  // are compared, the bytes from offset 4 on must be as they were, and the text pointer must keep
  // its starting value.
  Cell zero;
  const char* text = untouchedText;
  EXPECT_EQ(info(2304, 0, 0, zero.data(), &text), 0);
  EXPECT_EQ(zero.number() & 0xFFFFFFFFu, 0u);
  EXPECT_TRUE(zero.untouchedFrom(4));
  EXPECT_EQ(text, untouchedText);
}

TEST_F(InfoTest, PortRequestsAnswerForPortsZeroToThreeAndTheOutputFormatIs24BitColour) {
  // Requests 4656 and 4672 answer the port number itself, so a constant 0 would pass on port 0 and
  // fail from port 1 on. The other four answer the same on each port.
  for (std::uint32_t port = 0; port < 4; ++port) {
    SCOPED_TRACE(port);
    EXPECT_EQ(infoWritingNothing(4704, port, 0), 8);
    EXPECT_EQ(infoWritingNothing(4624, port, 0), 1);
    EXPECT_EQ(infoWritingNothing(4640, port, 0), 1);
    EXPECT_EQ(infoWritingNothing(4688, port, 0), 1);
    EXPECT_EQ(infoWritingNothing(4656, port, 0), static_cast<std::int32_t>(port));
    EXPECT_EQ(infoWritingNothing(4672, port, 0), static_cast<std::int32_t>(port));
  }
  // Port 4 is the first one past the valid range 0 to 3.
  for (const std::int32_t request : {4624, 4640, 4656, 4672, 4688, 4704})
    EXPECT_EQ(infoWritingNothing(request, 4, 0), invalidParameter) << request;
}

TEST_F(InfoTest, TheIconIsTheApplets32By32RgbaPngAtItsRealLength) {
  const std::vector<char> icon = recordOf(applet(), 1041);
  // A PNG starts with 8 signature bytes and a 25-byte IHDR chunk (4 length, 4 type, 13 data, 4
  // checksum), which makes 33. The check has to be fatal, as the header check below gets a bare
  // pointer without a length.
  ASSERT_GE(icon.size(), 33u);  // signature and header chunk
  expectIconHeader(reinterpret_cast<const std::uint8_t*>(icon.data()));
  EXPECT_EQ(icon, fileBytes(TETRA_PLANE_MOSAIC24_ICON_FILE));

  const host::AppletLibrary mono8("TetraPlaneMono8");
  ASSERT_TRUE(mono8.isLoaded()) << mono8.path();
  EXPECT_NE(recordOf(mono8.exports(), 1041), icon) << "an icon of its own";
}

TEST_F(InfoTest, TheDesignImageIsTheOneTheBuildWrites) {
  const fs::path file = fs::path(host::appletPathBesideProgram("TetraPlaneMosaic24")).replace_extension(".hap");
  const std::vector<char> built = fileBytes(file);
  // Without this check a missing design file and an empty record would compare equal and the test
  // would pass.
  ASSERT_FALSE(built.empty());
  EXPECT_EQ(recordOf(applet(), 1042), built);
}

TEST_F(InfoTest, EverySymbolOfTheEnumerationsAnswersItsValue) {
  for (const auto& [name, value] : documentedSymbols) expectSymbol(applet(), name, value);
}

TEST_F(InfoTest, TheGrayscaleAndLookupTableSymbolsAndInexactNamesAreInvalid) {
  // Lookup is by exact name: "greenfollowedbyred" differs from a valid symbol only in case and
  // "RedFollowedByGreen " only by its trailing space.
  for (const char* name : {"FG_GRAY", "LUT_TYPE_CUSTOM", "LUT_TYPE_PROCESSING", "LUT_IMPLEMENTATION_FULL_LUT",
                           "LUT_IMPLEMENTATION_KNEELUT", "mono8", "greenfollowedbyred", "RedFollowedByGreen ", ""})
    EXPECT_EQ(info(4352, 0, 0, const_cast<char*>(name)), invalidParameter) << '"' << name << '"';
  EXPECT_EQ(info(4352, 0, 0, nullptr), invalidParameter);
}

}  // namespace
}  // namespace velq::testing
