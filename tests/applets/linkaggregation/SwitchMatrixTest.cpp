// The switches and registration of the link-aggregation applets as a host meets them: the two cameras' DMA indices,
// the runtime's parameters, the read-only and foreign ids, the frame buffer's status, the parameter
// names and indices, the descriptions and the events with their per-camera aliases.
#include <cstring>
#include <string>

#include "tests/applets/linkaggregation/LinkAggregationApplet.h"
#include "tests/applets/linkaggregation/LinkAggregationSession.h"

namespace velq::testing {
namespace {

constexpr std::int32_t widthId = 100;
constexpr std::int32_t camStatusExtended = 2050;
constexpr std::int32_t nrOfDmas = 3050;
constexpr std::int32_t fillLevel = 110086;
constexpr std::int32_t description = 24114;

const char* const overflowFlag = "Device1_Process1_Overflow_OverflowOccurred";
const char* const fillRegister = "Device1_Process1_Buffer_0_DRAM_A_0_FillLevel";

using SwitchesTest = LinkAggregationMatrix<LinkAggregationSession>;

TEST_P(SwitchesTest, ADmaIndexBeyondTheTwoCamerasIsRefusedForEveryId) {
  for (const std::int32_t id : {widthId, 300001, nrOfDmas, description, 123456}) {
    std::uint64_t value = 16;
    EXPECT_EQ(applet().Fg_setParameterWithType(slot(), id, &value, 2, 2), invalidParameter) << id;
    EXPECT_EQ(applet().Fg_getParameterWithType(slot(), id, &value, 2, 2), invalidParameter) << id;
  }
  EXPECT_EQ(set(widthId, 2048, 1), 0);
  EXPECT_EQ(get(widthId, 1), 2048u);
  EXPECT_EQ(get(widthId, 0), 1024u);
}

TEST_P(SwitchesTest, TheRuntimesParametersAreReadUntypedWithTheCallersDmaIndex) {
  get(nrOfDmas, 1);
  const auto reads = loggedCalls("Fg_getParameter");
  ASSERT_EQ(reads.size(), 1u);
  EXPECT_EQ(reads[0].id, nrOfDmas);
  EXPECT_EQ(reads[0].dma, 1);
  EXPECT_TRUE(loggedCalls("Fg_getParameterWithType").empty());
  EXPECT_EQ(set(nrOfDmas, 1), notAvailable);
}

// Parameters of the other applets are unknown here, in both directions.
TEST_P(SwitchesTest, ReadOnlyIdsAnswerNotAvailableAndForeignIdsInvalidParameter) {
  for (const std::int32_t id : {fillLevel, description, 24010, 300202, 4000})
    EXPECT_EQ(set(id, 1), notAvailable) << id;
  for (const std::int32_t id : row().foreignIds) {
    std::uint64_t value = 0;
    EXPECT_EQ(set(id, 1), invalidParameter) << id;
    EXPECT_EQ(applet().Fg_getParameterWithType(slot(), id, &value, 0, 2), invalidParameter) << id;
  }
}

TEST_P(SwitchesTest, TheFillLevelIsFullWhileTheBufferOverflows) {
  setStatus(fillRegister, 1, 37);
  EXPECT_EQ(get(fillLevel, 1), 37u);
  setStatus(overflowFlag, 1, 1);
  EXPECT_EQ(get(fillLevel, 1), 100u);
}

// Bits 6 and 7 the quarter of the buffer filled, bit 5 the overflow flag, the rest the runtime's.
TEST_P(SwitchesTest, TheExtendedStatusCarriesTheBuffersFillClassAndOverflow) {
  const struct {
    std::uint64_t fill;
    std::uint64_t overflow;
    std::uint32_t status;
  } cases[] = {{24, 0, 0x00}, {25, 0, 0x40}, {50, 0, 0x80}, {74, 0, 0x80}, {75, 0, 0xC0}, {10, 1, 0xE0}};
  for (const auto& c : cases) {
    setStatus(fillRegister, 1, c.fill);
    setStatus(overflowFlag, 1, c.overflow);
    EXPECT_EQ(get(camStatusExtended, 1), c.status) << c.fill << " " << c.overflow;
  }
}

TEST_P(SwitchesTest, ADescriptionReplacesTheNameInTheBufferOrLeavesIt) {
  char buffer[256] = "FG_MTU_SIZE";
  ASSERT_EQ(applet().Fg_getParameterWithType(slot(), description, buffer, 1, 0), 0);
  EXPECT_STREQ(buffer, "Size of the MTU configured for the link. Value - 4 has to be a multiple of 8.");
  std::strcpy(buffer, "FG_TRANSFER_LEN");
  ASSERT_EQ(applet().Fg_getParameterWithType(slot(), description, buffer, 0, 0), 0);
  EXPECT_STREQ(buffer, "");
  std::strcpy(buffer, "FG_MEDIAN");
  EXPECT_EQ(applet().Fg_getParameterWithType(slot(), description, buffer, 0, 0), invalidParameter);
  EXPECT_STREQ(buffer, "FG_MEDIAN");
}

TEST_P(SwitchesTest, EveryParameterByIndexNameAndId) {
  EXPECT_EQ(applet().Fg_getNrOfParameter(slot()), row().parameterCount);
  for (const IndexedParameter& parameter : row().indexedParameters) {
    EXPECT_STREQ(applet().Fg_getParameterName(slot(), parameter.index), parameter.name);
    EXPECT_EQ(applet().Fg_getParameterId(slot(), parameter.index), parameter.id) << parameter.name;
    EXPECT_EQ(applet().Fg_getParameterIdByName(slot(), parameter.name), parameter.id);
  }
  EXPECT_EQ(applet().Fg_getParameterName(slot(), row().parameterCount), nullptr);
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), invalidParameter);
}

// Record i of the design has the mask 1 << i: the two overflows, the frame starts and ends, the
// trigger inputs' edges from record 6, each camera's monitoring events from record 22.
TEST_P(SwitchesTest, EventAliasesOfBothCamerasNameTheirMasks) {
  const struct {
    const char* alias;
    std::uint32_t record;
  } aliases[] = {{"FG_OVERFLOW_CAM0", 0},
                 {"FG_OVERFLOW_CAM1", 1},
                 {"FG_END_OF_FRAME_CAM_PORT_1", 5},
                 {"FG_TRIGGER_INPUT0_RISING", 6},
                 {"FG_TRIGGER_INPUT7_FALLING", 21},
                 {"FG_MISSING_CAM0_FRAME_RESPONSE", 23},
                 {"FG_TRIGGER_OUTPUT_CAM1", 31}};
  for (const auto& a : aliases) {
    const std::uint64_t mask = std::uint64_t{1} << a.record;
    EXPECT_EQ(applet().Fg_getEventMask(slot(), a.alias), mask) << a.alias;
    EXPECT_STREQ(applet().Fg_getEventName(slot(), mask), a.alias);
  }
  EXPECT_EQ(applet().Fg_getEventMask(slot(), "Device1_Process0_Overflow_Overflow"), 1u);
  EXPECT_EQ(applet().Fg_getEventMask(slot(), "FG_OVERFLOW_CAM2"), 0u);
}

INSTANTIATE_TEST_SUITE_P(LinkAggregation, SwitchesTest, linkAggregationApplets, AppletName{});

}  // namespace
}  // namespace velq::testing
