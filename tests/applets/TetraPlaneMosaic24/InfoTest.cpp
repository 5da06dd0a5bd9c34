// TetraPlaneMosaic24's Info through the built library, read as a host reads it without an
// instance: its texts, identifier, icon and design image, the answers of every request code, and
// the enumeration values by name.
#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/integration/AppletSession.h"

namespace velq::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::int32_t invalidParameter = -2070;
constexpr std::int32_t notSupported = -2130;

// Where Info leaves the text pointer untouched, it still points here.
constexpr char untouchedText[] = "untouched";

// An 8-byte value slot followed by a guard, all filled with a pattern, so that every byte written shows.
class Cell {
public:
  Cell() { bytes_.fill(pattern); }
  void* data() { return bytes_.data(); }
  std::uint64_t number() const {
    std::uint64_t number = 0;
    std::memcpy(&number, bytes_.data(), sizeof number);
    return number;
  }
  bool untouchedFrom(std::size_t offset) const {
    return std::all_of(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), bytes_.end(),
                       [](std::uint8_t byte) { return byte == pattern; });
  }

private:
  static constexpr std::uint8_t pattern = 0xA5;
  std::array<std::uint8_t, 16> bytes_{};
};

struct Symbol {
  const char* name;
  std::int32_t value;
};

// The applet's enumeration symbols with their values, as documented.
constexpr std::array<Symbol, 49> documentedSymbols{{
    {"MONO8", 0}, {"MONO8_SIGNED", 1}, {"MONO10", 2}, {"MONO10_PACKED", 3}, {"MONO12", 4}, {"MONO12_PACKED", 5},
    {"MONO14", 7}, {"MONO16", 6}, {"FG_COL24", 2}, {"FG_LEFT_ALIGNED", 1}, {"FG_RIGHT_ALIGNED", 0},
    {"FG_CAMPORT", 0}, {"FG_GENERATOR", 1}, {"FG_ON", 1}, {"FG_OFF", 0}, {"GreenFollowedByRed", 3},
    {"GreenFollowedByBlue", 0}, {"RedFollowedByGreen", 2}, {"BlueFollowedByGreen", 1},
    {"ATM_GENERATOR", 1}, {"ATM_EXTERNAL", 2}, {"ATM_SOFTWARE", 4}, {"TS_ACTIVE", 0}, {"TS_ASYNC_STOP", 1},
    {"TS_SYNC_STOP", 2}, {"FG_YES", 1}, {"FG_NO", 0}, {"FG_APPLY", 1}, {"TRGINSRC_0", 0}, {"TRGINSRC_1", 1},
    {"TRGINSRC_2", 2}, {"TRGINSRC_3", 3}, {"TRGINSRC_4", 4}, {"TRGINSRC_5", 5}, {"TRGINSRC_6", 6},
    {"TRGINSRC_7", 7}, {"LOW_ACTIVE", 1}, {"HIGH_ACTIVE", 0}, {"IS_BUSY", 1}, {"IS_NOT_BUSY", 0},
    {"PULSEGEN0", 0}, {"PULSEGEN1", 1}, {"GND", 4}, {"VCC", 5}, {"NOT_PULSEGEN0", 6}, {"NOT_PULSEGEN1", 7},
    {"INPUT_BYPASS", 10}, {"NOT_INPUT_BYPASS", 11}, {"ATM_SYNCHRONIZED", 3},
}};

std::uint32_t bigEndian32(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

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
  if (bytes == nullptr) return {};
  return {bytes, bytes + length.number()};
}

class InfoTest : public AppletTest {
protected:
  InfoTest() : AppletTest("TetraPlaneMosaic24") {}
  std::int32_t info(std::int32_t request, std::uint32_t index = 0, std::uint32_t subindex = 0, void* value = nullptr,
                    const char** text = nullptr) {
    return applet().Info(request, index, subindex, value, text);
  }
  // The request's result with both outputs given, expecting neither to be written.
  std::int32_t infoWritingNothing(std::int32_t request, std::uint32_t index, std::uint32_t subindex) {
    Cell cell;
    const char* text = untouchedText;
    const std::int32_t result = info(request, index, subindex, cell.data(), &text);
    EXPECT_TRUE(cell.untouchedFrom(0)) << request;
    EXPECT_EQ(text, untouchedText) << request;
    return result;
  }
  std::string identifierOf(const host::AppletExports& exports) {
    const char* text = nullptr;
    EXPECT_EQ(exports.Info(1043, 0, 0, nullptr, &text), 0);
    return text != nullptr ? text : "";
  }
};

TEST_F(InfoTest, TextRequestsHandOutTheAppletsTexts) {
  const struct {
    std::int32_t request;
    const char* text;
  } cases[] = {
      {4096, "Framewell Applet with 8 bit image processing (per color component) and white balancing for four "
             "GigE Vision Bayer area scan cameras."},
      {4112, "Framewell:Area"},
      {4128, "class=standard,family=legacy,type=quad,sensortype=area,color=bayer,interface=gige,lag=1"},
      {4176, "TetraPlaneMosaic24"},
      {4192, "3.0.2.2"},
      {4208, "3.0.2.2.20170412.021518"},
      {1044, ""},
  };
  for (const auto& [request, expected] : cases) {
    Cell cell;
    const char* text = nullptr;
    EXPECT_EQ(info(request, 0, 0, cell.data(), &text), 0) << request;
    EXPECT_STREQ(text, expected) << request;
    EXPECT_TRUE(cell.untouchedFrom(0)) << request;
    EXPECT_EQ(info(request), 0) << request << " without outputs";
  }
}

TEST_F(InfoTest, TheIdentifierIsALowerCaseGuidOfItsOwn) {
  const std::string identifier = identifierOf(applet());
  ASSERT_EQ(identifier.size(), 36u) << identifier;
  for (std::size_t i = 0; i < identifier.size(); ++i) {
    const char c = identifier[i];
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

  Cell zero;
  const char* text = untouchedText;
  EXPECT_EQ(info(2304, 0, 0, zero.data(), &text), 0);
  EXPECT_EQ(zero.number() & 0xFFFFFFFFu, 0u);
  EXPECT_TRUE(zero.untouchedFrom(4));
  EXPECT_EQ(text, untouchedText);
}

TEST_F(InfoTest, PortRequestsAnswerForPortsZeroToThreeAndTheOutputFormatIs24BitColour) {
  for (std::uint32_t port = 0; port < 4; ++port) {
    SCOPED_TRACE(port);
    EXPECT_EQ(infoWritingNothing(4704, port, 0), 8);
    EXPECT_EQ(infoWritingNothing(4624, port, 0), 1);
    EXPECT_EQ(infoWritingNothing(4640, port, 0), 1);
    EXPECT_EQ(infoWritingNothing(4688, port, 0), 1);
    EXPECT_EQ(infoWritingNothing(4656, port, 0), static_cast<std::int32_t>(port));
    EXPECT_EQ(infoWritingNothing(4672, port, 0), static_cast<std::int32_t>(port));
  }
  for (const std::int32_t request : {4624, 4640, 4656, 4672, 4688, 4704})
    EXPECT_EQ(infoWritingNothing(request, 4, 0), invalidParameter) << request;
}

TEST_F(InfoTest, TheIconIsTheApplets32By32RgbaPngAtItsRealLength) {
  const std::vector<char> icon = recordOf(applet(), 1041);
  ASSERT_GE(icon.size(), 33u);  // signature and header chunk
  const auto* png = reinterpret_cast<const std::uint8_t*>(icon.data());
  constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), png));
  EXPECT_EQ(std::string(icon.data() + 12, 4), "IHDR");
  EXPECT_EQ(bigEndian32(png + 16), 32u);  // width
  EXPECT_EQ(bigEndian32(png + 20), 32u);  // height
  EXPECT_EQ(png[24], 8);                  // bits per sample
  EXPECT_EQ(png[25], 6);                  // RGBA
  EXPECT_EQ(icon, fileBytes(TETRA_PLANE_MOSAIC24_ICON_FILE));

  const host::AppletLibrary mono8("TetraPlaneMono8");
  ASSERT_TRUE(mono8.isLoaded()) << mono8.path();
  EXPECT_NE(recordOf(mono8.exports(), 1041), icon) << "an icon of its own";
}

TEST_F(InfoTest, TheDesignImageIsTheOneTheBuildWrites) {
  const fs::path file = fs::path(host::appletPathBesideProgram("TetraPlaneMosaic24")).replace_extension(".hap");
  const std::vector<char> built = fileBytes(file);
  ASSERT_FALSE(built.empty());
  EXPECT_EQ(recordOf(applet(), 1042), built);
}

TEST_F(InfoTest, EverySymbolOfTheEnumerationsAnswersItsValue) {
  for (const auto& [name, value] : documentedSymbols) {
    const char* text = untouchedText;
    EXPECT_EQ(info(4352, 0, 0, const_cast<char*>(name), &text), value) << name;
    EXPECT_EQ(text, untouchedText) << name;
  }
}

TEST_F(InfoTest, TheGrayscaleAndLookupTableSymbolsAndInexactNamesAreInvalid) {
  for (const char* name : {"FG_GRAY", "LUT_TYPE_CUSTOM", "LUT_TYPE_PROCESSING", "LUT_IMPLEMENTATION_FULL_LUT",
                           "LUT_IMPLEMENTATION_KNEELUT", "mono8", "greenfollowedbyred", "RedFollowedByGreen ", ""})
    EXPECT_EQ(info(4352, 0, 0, const_cast<char*>(name)), invalidParameter) << '"' << name << '"';
  EXPECT_EQ(info(4352, 0, 0, nullptr), invalidParameter);
}

}  // namespace
}  // namespace velq::testing
