// Info of each line-scan applet over every request code it answers, read as a host reads it
// without an instance: its texts, numbers, port answers, symbols, icon and design image.
#include <climits>
#include <string>
#include <vector>

#include "tests/applets/common/InfoCell.h"
#include "tests/applets/common/InfoRecordBytes.h"
#include "tests/applets/linescan/LineScanApplets.h"

namespace velq::testing {
namespace {

// Asks one applet at a time for its info by request code and compares the answers with the
// applet's row. Most requests need no instance; only the test of the handle requests creates one,
// because they report the board and the loaded design of a start. Helpers of the session check the
// result together with what was written, so an answer given only as a return value must leave the
// caller's buffer alone.
constexpr std::int32_t notSupported = -2130;

class LineScanInfo : public InfoSession, public ::testing::WithParamInterface<LineScanApplet> {
protected:
  // GetParam is usable this early because GoogleTest sets the parameter before it constructs the
  // fixture.
  LineScanInfo() : InfoSession(GetParam().name) {}
  static const LineScanApplet& row() { return GetParam(); }
};

// Texts given as literals are shared by the three applets; the others come from the row.
TEST_P(LineScanInfo, TextRequestsHandOutTheAppletsTexts) {
  const struct {
    std::int32_t request;
    const char* text;
  } texts[] = {
      {4096, row().description}, {4112, "Framewell:Line"}, {4128, row().appletClass}, {4176, row().name},
      {4192, "3.0.2.2"},         {4208, row().buildVersion}, {1043, row().identifier}, {1044, ""},
  };
  for (const auto& [request, text] : texts) expectText(applet(), request, text);
}

TEST_P(LineScanInfo, NumberRequestsAnswerTheirNumberForAnyIndexAndWriteNothing) {
  const struct {
    std::int32_t request;
    std::int32_t result;
  } cases[] = {
      {1040, 0}, {1045, 0}, {1792, 4}, {1872, 4}, {1888, 4}, {2048, 196608}, {2160, 0}, {2176, 3650},
      {2192, 0}, {2560, 0}, {2816, 0}, {3072, 0}, {3328, 0}, {4608, 4},      {848, row().answer848},
  };
  // Asked twice, with index and subindex 0, 0 and then 7, 3, to show that neither changes the
  // answer.
  for (const auto& [request, result] : cases) {
    EXPECT_EQ(infoWritingNothing(request, 0, 0), result) << request;
    EXPECT_EQ(infoWritingNothing(request, 7, 3), result) << request;
  }
  // Several of these lie right beside a code that is answered, such as 847 before 848 and 2305
  // after 2304, so a range check in place of an exact match would fail here.
  for (const std::int32_t request : {4097, 0, -1, 847, 1046, 2305, 4353, 4720, INT_MIN, INT_MAX})
    EXPECT_EQ(infoWritingNothing(request, 0, 0), notSupported) << request;
}

TEST_P(LineScanInfo, PortRequestsAnswerForTheFourPortsOnly) {
  for (std::uint32_t port = 0; port < 4; ++port) {
    // These four requests look only at the port and accept any subindex, up to UINT_MAX.
    for (const std::uint32_t subindex : {0u, 1u, UINT_MAX}) {
      for (const std::int32_t request : {4624, 4640, 4688}) EXPECT_EQ(infoWritingNothing(request, port, subindex), 1);
      EXPECT_EQ(infoWritingNothing(4704, port, subindex), row().portNumber);
    }
    // Unlike the requests above, these two return the port itself and refuse a subindex other than
    // 0, here 1.
    for (const std::int32_t request : {4656, 4672}) {
      EXPECT_EQ(infoWritingNothing(request, port, 0), static_cast<std::int32_t>(port));
      EXPECT_EQ(infoWritingNothing(request, port, 1), invalidParameter);
    }
  }
  // UINT_MAX would be -1 if the index were treated as signed, so it must fail the upper bound as
  // an unsigned number.
  for (const std::int32_t request : {4624, 4640, 4656, 4672, 4688, 4704})
    for (const std::uint32_t index : {4u, UINT_MAX}) EXPECT_EQ(infoWritingNothing(request, index, 0), invalidParameter);
}

TEST_P(LineScanInfo, SymbolsAnswerTheAppletsOwnValuesExactly) {
  // Rows also hold names the applet must refuse. The lower-case fg_on of TetraScanMono16 shows
  // that the lookup respects case.
  for (const auto& [symbol, value] : row().symbols) expectSymbol(applet(), symbol, value);
  EXPECT_EQ(info(4352), invalidParameter) << "no name";
}

TEST_P(LineScanInfo, Request2304ZeroesFourBytesAndTheHandleRequestsNameTheNewestStart) {
  Cell zero;
  ASSERT_EQ(info(2304, 5, 5, zero.data()), 0);
  // Only four bytes are written, so the upper half of the number still holds the cell's fill and
  // is masked off.
  EXPECT_EQ(zero.number() & 0xFFFFFFFFu, 0u);
  EXPECT_TRUE(zero.untouchedFrom(4));
  // The handles exist only after a start. The expected design handle is the result of the newest
  // hapLoadFromMemory in the log, hence back().
  ASSERT_NE(create(), nullptr);
  const struct {
    std::int32_t request;
    std::uint64_t handle;
  } handles[] = {{4144, reinterpret_cast<std::uintptr_t>(board_)},
                 {4160, static_cast<std::uint64_t>(loggedCalls("hapLoadFromMemory").back().result)}};
  for (const auto& [request, handle] : handles) {
    Cell cell;
    EXPECT_EQ(info(request, 0, 0, cell.data()), 0);
    EXPECT_EQ(cell.number(), handle) << request;
    EXPECT_TRUE(cell.untouchedFrom(8)) << request;
  }
}

TEST_P(LineScanInfo, TheIconAtEveryIndexAndTheDesignImageAreTheAppletsOwn) {
  const std::string name = row().name;
  const std::vector<char> icon = recordOf(applet(), 1041);
  // Checked first because expectIconHeader gets a bare pointer without a length.
  ASSERT_GE(icon.size(), 33u);
  expectIconHeader(reinterpret_cast<const std::uint8_t*>(icon.data()));
  EXPECT_EQ(icon, fileBytes(std::string(BRINDLE_APPLETS_FOLDER) + "/" + name + "/" + name + ".icon.png"));
  std::uint64_t length = 0;
  const char* bytes = nullptr;
  // Another index and subindex must give the same icon. The applet hands out a pointer and a
  // length, which are compared by content.
  EXPECT_EQ(info(1041, 3, 2, &length, &bytes), 0);
  EXPECT_EQ(std::vector<char>(bytes, bytes + length), icon);
  EXPECT_EQ(recordOf(applet(), 1042), builtDesignImage(name));
}

INSTANTIATE_TEST_SUITE_P(LineScan, LineScanInfo, ::testing::ValuesIn(lineScanApplets), AppletName{});

}  // namespace
}  // namespace velq::testing
