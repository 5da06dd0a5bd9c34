// The line-scan switches over every id of their case table and every port: read-only ids, the ids
// the applets lack, the DMA indices they lack, the runtime's forwarded ids, the description query
// and the constants and status composites of each applet.
#include <array>
#include <cstring>
#include <string>

#include "tests/applets/linescan/LineScanApplets.h"

namespace velq::testing {
namespace {

// One row drives two expectations: the id must be readable on ports 0 to 3, and readOnly decides
// whether a write to it must be refused as not available. The flag does not matter for a bad DMA
// index, where both kinds of id give the same error. A new id belongs in the table once, with the
// array's length raised to match.
struct CaseId {
  std::int32_t id;
  bool readOnly;
};

// The 39 ids of the case table.
constexpr std::array<CaseId, 39> caseTable{{
    {100, false},    {200, false},    {300, false},   {400, false},   {600, false},   {601, true},
    {700, false},    {2000, true},    {2050, true},   {3050, true},   {3060, true},   {3070, true},
    {3080, true},    {3090, true},    {4000, true},   {4010, false},  {5210, true},   {11011, false},
    {14010, true},   {14020, false},  {24010, true},  {24020, true},  {24030, true},  {24092, true},
    {24108, true},   {24114, true},   {30099, false}, {30100, true},  {30101, true},  {30102, false},
    {30103, true},   {30104, false},  {30105, false}, {30106, false}, {30107, false}, {30112, false},
    {30113, false},  {110086, true},  {110087, true},
}};

// Area-scan parameters that the line-scan applets do not have.
constexpr std::array<std::int32_t, 6> foreignIds{12200, 110017, 300000, 300200, 8110, 90};

// Room for the longest value: a design file's name or a description.
using Buffer = std::array<char, 256>;

using LineScanSwitches = LineScanSession;

TEST_P(LineScanSwitches, ReadOnlyIdsRefuseEverySetAndEveryCaseIdReadsOnEveryPort) {
  for (std::uint32_t dma = 0; dma < 4; ++dma)
    for (const CaseId& entry : caseTable) {
      Buffer buffer{};
      // Id 24114 takes its input from the buffer and refuses a name it does not know, so a zeroed
      // buffer would not do for that row. The name is written again for each id because a read may
      // overwrite it.
      std::strcpy(buffer.data(), "FG_WIDTH");  // the description query's name
      EXPECT_EQ(applet().Fg_getParameterWithType(slot(), entry.id, buffer.data(), dma, 2), 0) << entry.id << "@" << dma;
      if (entry.readOnly) {
        // This code differs from invalidParameter, so a read-only id stays distinguishable from
        // one the applet lacks.
        EXPECT_EQ(set(entry.id, 0, dma), notAvailable) << entry.id << "@" << dma;
      }
    }
}

TEST_P(LineScanSwitches, ADmaIndexBeyondTheFourCamerasIsRefusedForEveryIdKnownOrNot) {
  // 4 is the first index past ports 0 to 3. 4294967295 has all bits set and would be -1 as a
  // signed number, so a signed test for less than 4 would let it through.
  for (const std::uint32_t dma : {4u, 5u, 4294967295u}) {
    for (const CaseId& entry : caseTable) {
      Buffer buffer{};
      EXPECT_EQ(applet().Fg_getParameterWithType(slot(), entry.id, buffer.data(), dma, 2), invalidParameter)
          << entry.id;
      // The index outranks the access right: a read-only id that gives notAvailable on port 2
      // gives invalidParameter on port 4.
      EXPECT_EQ(set(entry.id, 1, dma), invalidParameter) << entry.id;
    }
    EXPECT_EQ(set(12200, 0, dma), invalidParameter);
  }
}

TEST_P(LineScanSwitches, AreaScanParametersAreUnknownInBothDirections) {
  for (const std::int32_t id : foreignIds) {
    Buffer buffer{};
    // Port 2 exists, so the refusal can only come from the id.
    EXPECT_EQ(set(id, 1, 2), invalidParameter) << id;
    EXPECT_EQ(applet().Fg_getParameterWithType(slot(), id, buffer.data(), 2, 2), invalidParameter) << id;
  }
}

TEST_P(LineScanSwitches, RuntimeIdsGoToTheRuntimeWithTheCallersDmaIndexAndType) {
  for (const std::int32_t id : {601, 3050, 3060, 3070, 3080, 3090, 5210}) {
    // Clearing the log inside the loop makes the count of one below belong to this id alone.
    boardsim_log_clear();
    std::uint64_t value = 0;
    EXPECT_EQ(applet().Fg_getParameterWithType(slot(), id, &value, 3, 3), 0) << id;
    const auto calls = loggedCalls("Fg_getParameterWithType");
    ASSERT_EQ(calls.size(), 1u) << id;
    EXPECT_EQ(calls[0].id, id);
    EXPECT_EQ(calls[0].dma, 3);
    EXPECT_EQ(calls[0].type, 3);
  }
}

TEST_P(LineScanSwitches, TheDescriptionQueryReplacesANameByItsTextAndRefusesAnUnknownName) {
  // FG_GEN_WIDTH is a known name with an empty text: the query succeeds and empties the buffer,
  // unlike an unknown name.
  const std::array<std::pair<const char*, const char*>, 4> described{{
      {"FG_WIDTH", "Image width of the acquisition ROI."},
      {"FG_GEN_WIDTH", ""},
      {"FG_OVERFLOW", "Fill level of the buffers."},
      {"FG_DIGIO_OUTPUT", "Select a value to be mapped to the digital outputs at the trigger board."},
  }};
  for (const auto& [name, text] : described) {
    Buffer buffer{};
    std::strcpy(buffer.data(), name);
    EXPECT_EQ(applet().Fg_getParameterWithType(slot(), 24114, buffer.data(), 1, 2), 0) << name;
    EXPECT_STREQ(buffer.data(), text);
  }
  for (const char* name : {"DRA_CamGenRoll0", "FG_WIDHT", "FG_MEDIAN"}) {
    Buffer buffer{};
    std::strcpy(buffer.data(), name);
    EXPECT_EQ(applet().Fg_getParameterWithType(slot(), 24114, buffer.data(), 1, 2), invalidParameter) << name;
    // A refused query leaves the caller's name in the buffer untouched.
    EXPECT_STREQ(buffer.data(), name);
  }
}

TEST_P(LineScanSwitches, ConstantsNameTheAppletAndItsDepth) {
  for (std::uint32_t dma = 0; dma < 4; ++dma) {
    EXPECT_EQ(get(4000, dma), row().pixelDepth);
    EXPECT_EQ(get(24020, dma), 3u);
    EXPECT_EQ(get(24030, dma), 0u);
    EXPECT_EQ(get(24010, dma), 0u);
    Buffer buffer{};
    ASSERT_EQ(applet().Fg_getParameterWithType(slot(), 24108, buffer.data(), dma, 2), 0);
    EXPECT_EQ(std::string(buffer.data()), std::string(row().name) + ".hap");
  }
}

// Bits 6 and 7 the quarter of the buffer filled, bit 5 the overflow flag, the rest the runtime's.
TEST_P(LineScanSwitches, BufferStatusReadsTheCamerasOwnRegistersIntoTheExtendedStatus) {
  // The fills sit on both sides of each quarter's edge: 74 / 25 is 2, and 2 shifted left by 6 is
  // 0x80, while 75 / 25 is 3 and gives 0xC0. The overflow row has a fill below 25, so 0x20 stands
  // alone.
  const struct {
    std::uint64_t fill;
    std::uint64_t overflow;
    std::uint32_t status;
  } cases[] = {{24, 0, 0x00}, {25, 0, 0x40}, {49, 0, 0x40}, {50, 0, 0x80}, {74, 0, 0x80}, {75, 0, 0xC0}, {10, 1, 0x20}};
  for (const auto& c : cases) {
    setCameraStatus("Buffer_FillLevel", 2, c.fill);
    setCameraStatus("Buffer_Overflow", 2, c.overflow);
    EXPECT_EQ(get(110086, 2), c.fill);
    EXPECT_EQ(get(110087, 2), c.overflow);
    EXPECT_EQ(get(2050, 2), c.status) << c.fill << " " << c.overflow;
    EXPECT_EQ(get(2000, 2), 0u) << "bit 0 of the runtime's status";
  }
  EXPECT_EQ(get(110086, 1), 0u) << "camera 1 keeps its own";
}

TEST_P(LineScanSwitches, AFailedRuntimeReadReachesTheCaller) {
  // The fault is tied to camera 3's register name, so the read below must use port 3 to meet it,
  // and -7 must come back unchanged.
  boardsim_fault_add("Fg_getParameterWithType", BOARDSIM_MATCH_NAME, 0, "Device1_Process3_Buffer_FillLevel", 0, -7);
  std::uint32_t value = 0;
  EXPECT_EQ(applet().Fg_getParameterWithType(slot(), 110086, &value, 3, 2), -7);
}

INSTANTIATE_TEST_SUITE_P(LineScan, LineScanSwitches, ::testing::ValuesIn(lineScanApplets), AppletName{});

}  // namespace
}  // namespace velq::testing
