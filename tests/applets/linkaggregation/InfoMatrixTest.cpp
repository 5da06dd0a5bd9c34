// The Info of the link-aggregation applets through their built libraries: every request code of the
// table, the texts, the icon and design image at every index, the handles of the newest
// initialisation, the per-port answers of the two cameras and the values of the symbols.
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/applets/common/InfoCell.h"
#include "tests/applets/linkaggregation/LinkAggregationApplet.h"

namespace velq::testing {
namespace {

namespace fs = std::filesystem;

// The answers compared with these two codes differ in kind: -2070 meets a port, subindex or symbol
// name that is not accepted, and -2130 a request code outside the table.
constexpr std::int32_t invalidParameter = -2070;
constexpr std::int32_t notSupported = -2130;

// Binary mode keeps line-end translation from changing the bytes. The check on the stream is an
// EXPECT because ASSERT needs a function returning void, so a file that does not open still yields
// an empty vector, and callers must not take an empty result as a match.
std::vector<char> fileBytes(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  EXPECT_TRUE(stream) << file;
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

class InfoTest : public LinkAggregationMatrix<InfoSession> {
protected:

  // A binary record's bytes as Info hands them out, its length taken from the cell.
  std::vector<char> record(std::int32_t request, std::uint32_t index, std::uint32_t subindex) {
    // The request answers in two places, the length in the cell and the address in bytes. Only the
    // cell's first eight bytes may change.
    Cell length;
    const char* bytes = nullptr;
    EXPECT_EQ(info(request, index, subindex, length.data(), &bytes), 0) << request;
    EXPECT_TRUE(length.untouchedFrom(8)) << request;
    // A null address gives an empty record, so the comparison in the test fails instead of the
    // copy reading through null.
    if (bytes == nullptr) return {};
    return {bytes, bytes + length.number()};
  }
};

TEST_P(InfoTest, EveryNumberRequestOfTheTableAnswersItsNumberAndWritesNothing) {
  const struct {
    std::int32_t request;
    std::int32_t result;
  } cases[] = {
      {848, 0},  {1040, 0}, {2160, 0}, {2192, 0}, {2560, 0}, {3072, 0}, {3328, 0}, {1045, 1}, {2816, 1},
      {1792, 2}, {1872, 2}, {1888, 2}, {4608, 2}, {2048, 131076}, {2176, 3650},
      {4097, notSupported}, {0, notSupported}, {INT_MIN, notSupported},
  };
  for (const auto& c : cases) EXPECT_EQ(infoWritingNothing(c.request, 0, 0), c.result) << c.request;
  // Request 2304 stands apart because its 0 arrives in the cell. It writes four bytes, so the
  // upper half of the number keeps the cell's earlier content and has to be masked off.
  Cell zero;
  EXPECT_EQ(info(2304, 0, 0, zero.data()), 0);
  EXPECT_EQ(zero.number() & 0xFFFFFFFFu, 0u);
  EXPECT_TRUE(zero.untouchedFrom(4));
}

TEST_P(InfoTest, TextRequestsHandOutTheAppletsTexts) {
  expectText(applet(), 1043, row().identifier);
  expectText(applet(), 1044, "");
  expectText(applet(), 4096, row().description);
  expectText(applet(), 4112, "Framewell Extended:LAG:Area");
  expectText(applet(), 4128, row().appletClass);
  expectText(applet(), 4176, row().name);
  expectText(applet(), 4192, "2.4.2.2");
  expectText(applet(), 4208, row().buildVersion);
}

TEST_P(InfoTest, TheIconAndTheDesignImageAnswerWhateverTheIndex) {
  const std::vector<char> icon = record(1041, 0, 0);
  // This has to stop the test, since the header check gets a bare pointer without a size.
  ASSERT_GE(icon.size(), 33u);
  expectIconHeader(reinterpret_cast<const std::uint8_t*>(icon.data()));
  EXPECT_EQ(icon, fileBytes(row().iconFile));
  EXPECT_EQ(record(1041, 3, 7), icon);
  const fs::path designFile = fs::path(host::appletPathBesideProgram(row().name)).replace_extension(".hap");
  const std::vector<char> design = fileBytes(designFile);
  // An empty file would equal an empty record, and the comparisons below would then prove nothing.
  ASSERT_FALSE(design.empty());
  EXPECT_EQ(record(1042, 0, 0), design);
  EXPECT_EQ(record(1042, 5, 1), design);
}

TEST_P(InfoTest, TheHandleRequestsNameTheNewestInitialisation) {
  ASSERT_NE(create(0), nullptr);
  Cell board;
  EXPECT_EQ(info(4144, 0, 0, board.data()), 0);
  EXPECT_EQ(board.number(), reinterpret_cast<std::uintptr_t>(board_));
  Cell design;
  EXPECT_EQ(info(4160, 0, 0, design.data()), 0);
  // The test holds no design handle of its own to compare with, so it can only ask for a value
  // other than zero.
  EXPECT_NE(design.number(), 0u);
}

TEST_P(InfoTest, PortRequestsAnswerForTheTwoCameras) {
  for (std::uint32_t port = 0; port < 2; ++port) {
    // Subindex 3 has no influence here: the second applet answers 9 for port 0 and 8 for port 1.
    EXPECT_EQ(infoWritingNothing(4704, port, 3), row().portNumbers[port]) << port;
    for (const std::int32_t request : {4624, 4640, 4688}) EXPECT_EQ(infoWritingNothing(request, port, 5), 1);
    // These two answer the port itself, and unlike the requests above they refuse a subindex other
    // than 0, tried here with 1.
    for (const std::int32_t request : {4656, 4672}) {
      EXPECT_EQ(infoWritingNothing(request, port, 0), static_cast<std::int32_t>(port)) << request;
      EXPECT_EQ(infoWritingNothing(request, port, 1), invalidParameter) << request;
    }
  }
  for (const std::int32_t request : {4624, 4640, 4656, 4672, 4688, 4704})
    EXPECT_EQ(infoWritingNothing(request, 2, 0), invalidParameter) << request;
}

TEST_P(InfoTest, EverySymbolAnswersItsValueAndOnlyExactNamesAreKnown) {
  for (const Symbol& symbol : row().symbols) expectSymbol(applet(), symbol.name, symbol.value);
  // The name travels in through the buffer argument that other requests write to, hence the cast.
  // Wrong case, a trailing space or a symbol of the other applet must all fail.
  for (const char* name : row().unknownSymbols)
    EXPECT_EQ(info(4352, 0, 0, const_cast<char*>(name)), invalidParameter) << name;
  EXPECT_EQ(info(4352), invalidParameter);
}

INSTANTIATE_TEST_SUITE_P(LinkAggregation, InfoTest, linkAggregationApplets, AppletName{});

}  // namespace
}  // namespace velq::testing
