// Twin2xPlaneMosaic8's Info through the built library: every request code of its table, its texts,
// its icon and design image at every index, the handles of the newest initialisation, the per-port
// answers of its two cameras and the values of its 52 symbols.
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
constexpr std::uint64_t untouched = 0xA5A5A5A5A5A5A5A5u;
constexpr char untouchedText[] = "untouched";

struct Symbol {
  const char* name;
  std::int32_t value;
};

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

std::vector<char> fileBytes(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  EXPECT_TRUE(stream) << file;
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

class InfoTest : public AppletTest {
protected:
  InfoTest() : AppletTest("Twin2xPlaneMosaic8") {}

  // The request's result with both outputs given; `value` and `text` receive what it wrote.
  std::int32_t info(std::int32_t request, std::uint32_t index, std::uint32_t subindex, std::uint64_t& value,
                    const char*& text) {
    value = untouched;
    text = untouchedText;
    return applet().Info(request, index, subindex, &value, &text);
  }
  std::int32_t infoWritingNothing(std::int32_t request, std::uint32_t index = 0, std::uint32_t subindex = 0) {
    std::uint64_t value = 0;
    const char* text = nullptr;
    const std::int32_t result = info(request, index, subindex, value, text);
    EXPECT_EQ(value, untouched) << request;
    EXPECT_EQ(text, untouchedText) << request;
    return result;
  }
  std::vector<char> record(std::int32_t request, std::uint32_t index, std::uint32_t subindex) {
    std::uint64_t length = 0;
    const char* bytes = nullptr;
    EXPECT_EQ(info(request, index, subindex, length, bytes), 0) << request;
    return {bytes, bytes + length};
  }
};

TEST_F(InfoTest, EveryNumberRequestOfTheTableAnswersItsNumberAndWritesNothing) {
  const struct {
    std::int32_t request;
    std::int32_t result;
  } cases[] = {
      {848, 0},  {1040, 0}, {2160, 0}, {2192, 0}, {2560, 0}, {3072, 0}, {3328, 0}, {1045, 1}, {2816, 1},
      {1792, 2}, {1872, 2}, {1888, 2}, {4608, 2}, {2048, 131076}, {2176, 3650},
      {4097, notSupported}, {0, notSupported}, {INT_MIN, notSupported},
  };
  for (const auto& c : cases) EXPECT_EQ(infoWritingNothing(c.request), c.result) << c.request;
  std::uint64_t value = 0;
  const char* text = nullptr;
  EXPECT_EQ(info(2304, 0, 0, value, text), 0);
  EXPECT_EQ(value, untouched & ~std::uint64_t{0xFFFFFFFF}) << "a 32-bit 0";
}

TEST_F(InfoTest, TextRequestsHandOutTheAppletsTexts) {
  const struct {
    std::int32_t request;
    const char* text;
  } cases[] = {
      {1043, "6ac03c62-3e01-4b18-84eb-a935db588e4b"},
      {1044, ""},
      {4096, "Framewell Extended LAG for compatible link aggregation cameras with high quality extended Bayer (QX2) "
             "demosaicing, 8Bit image processing, white balancing and lookup table for two Gigabit Ethernet grayscale "
             "area scan cameras with Bayer CFA."},
      {4112, "Framewell Extended:LAG:Area"},
      {4128, "class=standard,family=framewell,type=dual,sensortype=area,color=bayer,interface=gige,lag=2"},
      {4176, "Twin2xPlaneMosaic8"},
      {4192, "2.4.2.2"},
      {4208, "2.4.2.2.20161220.050922"},
  };
  for (const auto& c : cases) {
    std::uint64_t value = 0;
    const char* text = nullptr;
    EXPECT_EQ(info(c.request, 0, 0, value, text), 0) << c.request;
    EXPECT_STREQ(text, c.text);
    EXPECT_EQ(value, untouched) << c.request;
    EXPECT_EQ(applet().Info(c.request, 0, 0, nullptr, nullptr), 0) << c.request << " without outputs";
  }
}

TEST_F(InfoTest, TheIconAndTheDesignImageAnswerWhateverTheIndex) {
  const std::vector<char> icon = record(1041, 0, 0);
  EXPECT_EQ(icon, fileBytes(TWIN2X_PLANE_MOSAIC8_ICON_FILE));
  EXPECT_EQ(record(1041, 3, 7), icon);
  const fs::path designFile = fs::path(host::appletPathBesideProgram("Twin2xPlaneMosaic8")).replace_extension(".hap");
  const std::vector<char> design = fileBytes(designFile);
  ASSERT_FALSE(design.empty());
  EXPECT_EQ(record(1042, 0, 0), design);
  EXPECT_EQ(record(1042, 5, 1), design);
}

TEST_F(InfoTest, TheHandleRequestsNameTheNewestInitialisation) {
  ASSERT_NE(create(0), nullptr);
  std::uint64_t value = 0;
  const char* text = nullptr;
  EXPECT_EQ(info(4144, 0, 0, value, text), 0);
  EXPECT_EQ(value, reinterpret_cast<std::uintptr_t>(board_));
  EXPECT_EQ(info(4160, 0, 0, value, text), 0);
  EXPECT_NE(value, 0u);
  EXPECT_EQ(text, untouchedText);
}

TEST_F(InfoTest, PortRequestsAnswerForTheTwoCameras) {
  for (std::uint32_t port = 0; port < 2; ++port) {
    EXPECT_EQ(infoWritingNothing(4704, port, 3), 8) << port;
    for (const std::int32_t request : {4624, 4640, 4688}) EXPECT_EQ(infoWritingNothing(request, port, 5), 1);
    for (const std::int32_t request : {4656, 4672}) {
      EXPECT_EQ(infoWritingNothing(request, port, 0), static_cast<std::int32_t>(port)) << request;
      EXPECT_EQ(infoWritingNothing(request, port, 1), invalidParameter) << request;
    }
  }
  for (const std::int32_t request : {4624, 4640, 4656, 4672, 4688, 4704})
    EXPECT_EQ(infoWritingNothing(request, 2, 0), invalidParameter) << request;
}

TEST_F(InfoTest, EverySymbolAnswersItsValueAndOnlyExactNamesAreKnown) {
  for (const Symbol& symbol : documentedSymbols)
    EXPECT_EQ(applet().Info(4352, 0, 0, const_cast<char*>(symbol.name), nullptr), symbol.value) << symbol.name;
  for (const char* name : {"fg_on", "FG_GRAY", "FG_CAMPORT", "MONO10_PACKED", "FG_ON "})
    EXPECT_EQ(applet().Info(4352, 0, 0, const_cast<char*>(name), nullptr), invalidParameter) << name;
  EXPECT_EQ(applet().Info(4352, 0, 0, nullptr, nullptr), invalidParameter);
}

}  // namespace
}  // namespace velq::testing
