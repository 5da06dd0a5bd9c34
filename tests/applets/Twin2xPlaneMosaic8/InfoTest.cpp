// Twin2xPlaneMosaic8's Info through the built library: every request code of its table, its texts,
// its icon and design image at every index, the handles of the newest initialisation, the per-port
// answers of its two cameras and the values of its 52 symbols.
#include <array>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/applets/common/InfoCell.h"

namespace velq::testing {
namespace {

namespace fs = std::filesystem;

// Sends request codes to the applet's Info function and checks both ways it answers: through the
// returned number, or through a cell and pointer the caller passes in. The cell also shows how
// many bytes were written, so an answer wider than expected is caught. Most requests are made
// without creating an instance in the test; the handle requests need one first. Icon and design
// bytes are compared with the files they come from.
constexpr std::int32_t invalidParameter = -2070;
constexpr std::int32_t notSupported = -2130;

struct Symbol {
  const char* name;
  std::int32_t value;
};

// The size is fixed at 52. One entry too many does not compile, while one too few leaves a null
// name at the end, which the symbol test would pass on. Several names share a value, so the lookup
// is checked only from name to value.
constexpr std::array<Symbol, 52> documentedSymbols{{
    {"MONO8", 0}, {"MONO8_SIGNED", 1}, {"MONO10", 2}, {"MONO12", 4}, {"MONO16", 6}, {"FG_YES", 1}, {"FG_NO", 0},
    {"FG_COL24", 2}, {"FG_LEFT_ALIGNED", 1}, {"FG_RIGHT_ALIGNED", 0}, {"LUT_TYPE_PROCESSING", 3},
    {"LUT_TYPE_CUSTOM", 0}, {"LUT_IMPLEMENTATION_FULL_LUT", 0}, {"LUT_IMPLEMENTATION_KNEELUT", 1}, {"FG_ON", 1},
    {"FG_OFF", 0}, {"GreenFollowedByRed", 3}, {"GreenFollowedByBlue", 0}, {"RedFollowedByGreen", 2},
    {"BlueFollowedByGreen", 1}, {"ATM_GENERATOR", 1}, {"ATM_EXTERNAL", 2}, {"ATM_SOFTWARE", 4},
    {"ATM_SYNCHRONIZED", 3}, {"TS_ACTIVE", 0}, {"TS_ASYNC_STOP", 1}, {"TS_SYNC_STOP", 2}, {"FG_APPLY", 1},
    {"TRGINSRC_0", 0}, {"TRGINSRC_1", 1}, {"TRGINSRC_2", 2}, {"TRGINSRC_3", 3}, {"TRGINSRC_4", 4},
    {"TRGINSRC_5", 5}, {"TRGINSRC_6", 6}, {"TRGINSRC_7", 7}, {"LOW_ACTIVE", 1}, {"HIGH_ACTIVE", 0},
    {"IS_BUSY", 1}, {"IS_NOT_BUSY", 0}, {"PULSEGEN0", 0}, {"PULSEGEN1", 1}, {"PULSEGEN2", 2}, {"PULSEGEN3", 3},
    {"GND", 4}, {"VCC", 5}, {"NOT_PULSEGEN0", 6}, {"NOT_PULSEGEN1", 7}, {"NOT_PULSEGEN2", 8},
    {"NOT_PULSEGEN3", 9}, {"INPUT_BYPASS", 10}, {"NOT_INPUT_BYPASS", 11},
}};

// Binary mode keeps the bytes untranslated. A file that cannot be opened is reported and gives an
// empty vector, so the callers check the size as well.
std::vector<char> fileBytes(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  EXPECT_TRUE(stream) << file;
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

class InfoTest : public InfoSession {
protected:
  InfoTest() : InfoSession("Twin2xPlaneMosaic8") {}

  // A binary record's bytes as Info hands them out, its length taken from the cell.
  std::vector<char> record(std::int32_t request, std::uint32_t index, std::uint32_t subindex) {
    Cell length;
    const char* bytes = nullptr;
    EXPECT_EQ(info(request, index, subindex, length.data(), &bytes), 0) << request;
    // The length may fill the first 8 bytes of the cell and nothing beyond them.
    EXPECT_TRUE(length.untouchedFrom(8)) << request;
    // A null pointer gives an empty record, so a missing answer fails the caller's comparison
    // instead of being read.
    if (bytes == nullptr) return {};
    return {bytes, bytes + length.number()};
  }
};

TEST_F(InfoTest, EveryNumberRequestOfTheTableAnswersItsNumberAndWritesNothing) {
  // For these requests the return value is the answer itself, so notSupported is told from a
  // number by being negative. Code 4097 lies just past the text request 4096, and 0 and INT_MIN
  // try the low end.
  const struct {
    std::int32_t request;
    std::int32_t result;
  } cases[] = {
      {848, 0},  {1040, 0}, {2160, 0}, {2192, 0}, {2560, 0}, {3072, 0}, {3328, 0}, {1045, 1}, {2816, 1},
      {1792, 2}, {1872, 2}, {1888, 2}, {4608, 2}, {2048, 131076}, {2176, 3650},
      {4097, notSupported}, {0, notSupported}, {INT_MIN, notSupported},
  };
  for (const auto& c : cases) EXPECT_EQ(infoWritingNothing(c.request, 0, 0), c.result) << c.request;
  Cell zero;
  EXPECT_EQ(info(2304, 0, 0, zero.data()), 0);
  // Request 2304 writes its zero into the cell and only four bytes of it. The mask drops the upper
  // half, which still holds what the cell was filled with.
  EXPECT_EQ(zero.number() & 0xFFFFFFFFu, 0u);
  EXPECT_TRUE(zero.untouchedFrom(4));
}

TEST_F(InfoTest, TextRequestsHandOutTheAppletsTexts) {
  expectText(applet(), 1043, "6ac03c62-3e01-4b18-84eb-a935db588e4b");
  expectText(applet(), 1044, "");
  expectText(applet(), 4096,
             "Framewell Extended LAG for compatible link aggregation cameras with high quality extended Bayer (QX2) "
             "demosaicing, 8Bit image processing, white balancing and lookup table for two Gigabit Ethernet "
             "grayscale area scan cameras with Bayer CFA.");
  expectText(applet(), 4112, "Framewell Extended:LAG:Area");
  expectText(applet(), 4128,
             "class=standard,family=framewell,type=dual,sensortype=area,color=bayer,interface=gige,lag=2");
  expectText(applet(), 4176, "Twin2xPlaneMosaic8");
  expectText(applet(), 4192, "2.4.2.2");
  expectText(applet(), 4208, "2.4.2.2.20161220.050922");
}

TEST_F(InfoTest, TheIconAndTheDesignImageAnswerWhateverTheIndex) {
  const std::vector<char> icon = record(1041, 0, 0);
  // The size is asserted before the header check, which gets a bare pointer and no length.
  ASSERT_GE(icon.size(), 33u);
  expectIconHeader(reinterpret_cast<const std::uint8_t*>(icon.data()));
  EXPECT_EQ(icon, fileBytes(TWIN2X_PLANE_MOSAIC8_ICON_FILE));
  // Index and subindex must not change the answer.
  EXPECT_EQ(record(1041, 3, 7), icon);
  // The design image lies beside the applet under the same name, with the extension .hap.
  const fs::path designFile = fs::path(host::appletPathBesideProgram("Twin2xPlaneMosaic8")).replace_extension(".hap");
  const std::vector<char> design = fileBytes(designFile);
  // Without this, an empty file and an empty record would compare as equal.
  ASSERT_FALSE(design.empty());
  EXPECT_EQ(record(1042, 0, 0), design);
  EXPECT_EQ(record(1042, 5, 1), design);
}

TEST_F(InfoTest, TheHandleRequestsNameTheNewestInitialisation) {
  // The instance has to exist first, since the requests below report the handles of the latest
  // one.
  ASSERT_NE(create(0), nullptr);
  Cell board;
  EXPECT_EQ(info(4144, 0, 0, board.data()), 0);
  EXPECT_EQ(board.number(), reinterpret_cast<std::uintptr_t>(board_));
  Cell design;
  EXPECT_EQ(info(4160, 0, 0, design.data()), 0);
  // The test holds no design handle to compare with, so it checks only that there is one.
  EXPECT_NE(design.number(), 0u);
}

TEST_F(InfoTest, PortRequestsAnswerForTheTwoCameras) {
  for (std::uint32_t port = 0; port < 2; ++port) {
    EXPECT_EQ(infoWritingNothing(4704, port, 3), 8) << port;
    for (const std::int32_t request : {4624, 4640, 4688}) EXPECT_EQ(infoWritingNothing(request, port, 5), 1);
    for (const std::int32_t request : {4656, 4672}) {
      // These two requests answer the port's own number at subindex 0 and refuse subindex 1,
      // whereas the requests above answer at subindexes 3 and 5.
      EXPECT_EQ(infoWritingNothing(request, port, 0), static_cast<std::int32_t>(port)) << request;
      EXPECT_EQ(infoWritingNothing(request, port, 1), invalidParameter) << request;
    }
  }
  // Port 2 is the first one past the two cameras, and each port request refuses it.
  for (const std::int32_t request : {4624, 4640, 4656, 4672, 4688, 4704})
    EXPECT_EQ(infoWritingNothing(request, 2, 0), invalidParameter) << request;
}

TEST_F(InfoTest, EverySymbolAnswersItsValueAndOnlyExactNamesAreKnown) {
  for (const Symbol& symbol : documentedSymbols) expectSymbol(applet(), symbol.name, symbol.value);
  // "fg_on" differs from a known name only in case and "FG_ON " only by a trailing space, so a
  // lookup that folds case or trims would fail here.
  for (const char* name : {"fg_on", "FG_GRAY", "FG_CAMPORT", "MONO10_PACKED", "FG_ON "})
    EXPECT_EQ(info(4352, 0, 0, const_cast<char*>(name)), invalidParameter) << name;
  // A request without a name is refused with the same result as an unknown one.
  EXPECT_EQ(info(4352), invalidParameter);
}

}  // namespace
}  // namespace velq::testing
