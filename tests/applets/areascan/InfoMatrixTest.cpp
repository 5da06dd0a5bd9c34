// Info of every area-scan applet, read as a host reads it without an instance: the applet's texts,
// the numbers and port answers the applets share, and enumeration values by name.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/applets/areascan/AreaScanApplets.h"
#include "tests/applets/common/InfoCell.h"
#include "tests/applets/common/InfoRecordBytes.h"

namespace velq::testing {
namespace {

// The answer to a known request with a port or subindex out of range; an unknown request code gets
// notSupported instead.
constexpr std::int32_t invalidParameter = -2070;
constexpr std::int32_t notSupported = -2130;

class InfoMatrixTest : public AreaScanMatrix<InfoSession> {
protected:
  // Replaces the inherited set-up and creates no instance; a test that needs one calls create()
  // itself. A missing Info entry stops the test here, before a call through a null pointer.
  void SetUp() override { ASSERT_NE(applet().Info, nullptr) << row().name << " is not loaded"; }
};

TEST_P(InfoMatrixTest, TextRequestsHandOutTheAppletsTexts) {
  for (const auto& [request, expected] : row().texts) expectText(applet(), request, expected);
}

TEST_P(InfoMatrixTest, NumberRequestsAnswerTheirNumberForAnyIndexAndWriteNothing) {
  const struct {
    std::int32_t request;
    std::int32_t result;
  } cases[] = {
      {1040, 0}, {1045, 0}, {1792, 4}, {1872, 4}, {1888, 4}, {2048, 196608}, {2160, 0},
      {2176, 3650}, {2192, 0}, {2560, 0}, {2816, 1}, {3072, 0}, {3328, 0}, {4608, 4},
  };
  for (const auto& [request, result] : cases) {
    EXPECT_EQ(infoWritingNothing(request, 0, 0), result) << request;
    // Index 9 lies beyond the four ports, so an equal answer shows that these requests ignore both
    // index and subindex.
    EXPECT_EQ(infoWritingNothing(request, 9, 9), result) << request;
  }
  // Kept out of the table because its answer comes from the applet's row.
  EXPECT_EQ(infoWritingNothing(848, 0, 0), row().answer848);
}

TEST_P(InfoMatrixTest, UnknownRequestCodesAnswerNotSupportedAndWriteNothing) {
  // Several codes sit right beside answered ones, such as 847 before 848, 1046 after 1045 and 2305
  // after 2304, so a match on a range instead of the exact code would show.
  for (const std::int32_t request : {9999, 0, -1, 847, 1046, 2305, 4353, 4720, INT_MIN, INT_MAX})
    EXPECT_EQ(infoWritingNothing(request, 0, 0), notSupported) << request;
}

TEST_P(InfoMatrixTest, PortRequestsAnswerForPortsZeroToThreeOnly) {
  for (std::uint32_t port = 0; port < 4; ++port) {
    // These four requests give the same answer for subindex 0 and 1, while 4656 and 4672 below
    // refuse a subindex other than 0.
    for (const std::uint32_t subindex : {0u, 1u}) {
      EXPECT_EQ(infoWritingNothing(4624, port, subindex), 1) << port;
      EXPECT_EQ(infoWritingNothing(4640, port, subindex), 1) << port;
      EXPECT_EQ(infoWritingNothing(4688, port, subindex), 1) << port;
      EXPECT_EQ(infoWritingNothing(4704, port, subindex), row().outputFormatCode) << port;
    }
    // The answer is the port number itself: port 2 gives 2.
    EXPECT_EQ(infoWritingNothing(4656, port, 0), static_cast<std::int32_t>(port));
    EXPECT_EQ(infoWritingNothing(4672, port, 0), static_cast<std::int32_t>(port));
    EXPECT_EQ(infoWritingNothing(4656, port, 1), invalidParameter) << port;
    EXPECT_EQ(infoWritingNothing(4672, port, UINT_MAX), invalidParameter) << port;
  }
  for (const std::int32_t request : {4624, 4640, 4656, 4672, 4688, 4704}) {
    EXPECT_EQ(infoWritingNothing(request, 4, 0), invalidParameter) << request;
    // UINT_MAX would become -1 if the index were read as signed, and would then pass a check of
    // the upper bound alone.
    EXPECT_EQ(infoWritingNothing(request, UINT_MAX, 0), invalidParameter) << request;
  }
}

TEST_P(InfoMatrixTest, SymbolsAnswerTheAppletsOwnValues) {
  // A row may give -2070 as the value of a symbol its applet lacks, so this loop checks absent
  // symbols too.
  for (const auto& [symbol, value] : row().symbols) expectSymbol(applet(), symbol, value);
}

TEST_P(InfoMatrixTest, Request2304ZeroesFourBytesAndTheHandlesAreThoseOfTheLastStart) {
  Cell zero;
  EXPECT_EQ(info(2304, 0, 0, zero.data()), 0);
  // The cell starts filled with 0xA5, so zeros here must have been written by the request. The
  // mask drops the upper four bytes, which still hold the pattern.
  EXPECT_EQ(zero.number() & 0xFFFFFFFFu, 0u);
  EXPECT_TRUE(zero.untouchedFrom(4));

  ASSERT_NE(create(), nullptr);
  // The design handle is the result of the latest logged load, so create() has to come first;
  // back() on an empty log would be undefined.
  const auto design = static_cast<std::uint64_t>(loggedCalls("hapLoadFromMemory").back().result);
  Cell board;
  Cell handle;
  EXPECT_EQ(info(4144, 0, 0, board.data()), 0);
  EXPECT_EQ(info(4160, 0, 0, handle.data()), 0);
  EXPECT_EQ(board.number(), reinterpret_cast<std::uintptr_t>(board_));
  EXPECT_EQ(handle.number(), design);
  EXPECT_TRUE(board.untouchedFrom(8) && handle.untouchedFrom(8));
}

TEST_P(InfoMatrixTest, TheIconAndTheDesignImageAreTheAppletsOwnAtTheirRealLength) {
  const std::string applet = row().name;
  // The local string hides the fixture's applet(), hence the this-> here and below.
  const std::vector<char> icon = recordOf(this->applet(), 1041);
  // The header check receives a bare pointer without a length, so the size must be asserted before
  // it reads.
  ASSERT_GE(icon.size(), 33u);
  expectIconHeader(reinterpret_cast<const std::uint8_t*>(icon.data()));
  EXPECT_EQ(icon, fileBytes(std::string(BRINDLE_APPLETS_FOLDER) + "/" + applet + "/" + applet + ".icon.png"));
  const std::vector<char> design = builtDesignImage(applet);
  // Without this, a missing design image would compare equal to an empty record and the test would
  // pass.
  ASSERT_FALSE(design.empty());
  EXPECT_EQ(recordOf(this->applet(), 1042), design);
}

INSTANTIATE_TEST_SUITE_P(AreaScan, InfoMatrixTest, ::testing::ValuesIn(areaScanApplets), AppletName{});

}  // namespace
}  // namespace velq::testing
