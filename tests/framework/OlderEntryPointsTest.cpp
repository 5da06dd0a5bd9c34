// The older entry points, as a host meets them in each applet built on them: the type code stops at
// the export stub, runtime parameters go to the runtime's untyped calls, and Std_entry hands the
// runtime a yes/no slave flag and applies the default set only without flags.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "tests/integration/AppletSession.h"

namespace velq::testing {
namespace {

// The applets on the older entry points.
constexpr std::array<const char*, 2> olderEntryApplets{"Twin2xPlaneMosaic8", "Twin2xPlaneMono12"};
constexpr std::int32_t invalidParameter = -2070;
constexpr std::int32_t unknownRuntimeId = BOARDSIM_ERR_UNKNOWN_ID;

class OlderEntryPointsTest : public AppletTest, public ::testing::WithParamInterface<const char*> {
protected:
  OlderEntryPointsTest() : AppletTest(GetParam()) {}

  // Calls of the runtime's typed parameter entries since the log was cleared.
  static std::size_t typedCalls() {
    return loggedCalls("Fg_setParameterWithType").size() + loggedCalls("Fg_getParameterWithType").size();
  }
};

enum class Route { Runtime, BoardRegister, Switch };

struct RoutingCase {
  std::int32_t id;
  bool directRegisterAccess;
  Route route;
};

// Runtime parameter 1 is one the runtime does not know; the switch knows none of these ids.
constexpr std::array<RoutingCase, 7> routingCases{{
    {2000001, false, Route::Runtime},
    {2000001, true, Route::Runtime},
    {2000000, true, Route::BoardRegister},
    {2000000, false, Route::Switch},
    {1000000, true, Route::Switch},
    {-5, true, Route::Switch},
    {-5, false, Route::Switch},
}};

constexpr std::array<std::int32_t, 4> typeCodes{2, 3, 4, 4096};

TEST_P(OlderEntryPointsTest, RoutesByIdRangeAloneWhateverTheTypeCode) {
  for (const RoutingCase& c : routingCases) {
    ScopedEnvironment access("VELQ_ENABLE_DRA", c.directRegisterAccess ? "yes" : nullptr);
    ASSERT_NE(create(), nullptr);
    for (const std::int32_t type : typeCodes) {
      const std::string label = std::to_string(c.id) + " type " + std::to_string(type);
      boardsim_log_clear();
      std::uint64_t value = 7;
      const std::int32_t setResult = applet().Fg_setParameterWithType(slot(), c.id, &value, 0, type);
      const std::int32_t getResult = applet().Fg_getParameterWithType(slot(), c.id, &value, 0, type);
      EXPECT_EQ(typedCalls(), 0u) << label;
      switch (c.route) {
        case Route::Runtime: {
          EXPECT_EQ(setResult, unknownRuntimeId) << label;
          EXPECT_EQ(getResult, unknownRuntimeId) << label;
          const auto sets = loggedCalls("Fg_setParameter");
          const auto gets = loggedCalls("Fg_getParameter");
          ASSERT_EQ(sets.size(), 1u) << label;
          ASSERT_EQ(gets.size(), 1u) << label;
          EXPECT_EQ(sets[0].id, 1) << label;
          EXPECT_EQ(gets[0].id, 1) << label;
          break;
        }
        case Route::BoardRegister: {
          EXPECT_EQ(setResult, 0) << label;
          EXPECT_EQ(getResult, 0) << label;
          const auto writes = loggedCalls("hwWriteRegister");
          const auto reads = loggedCalls("hwReadRegister");
          ASSERT_EQ(writes.size(), 1u) << label;
          ASSERT_EQ(reads.size(), 1u) << label;
          EXPECT_EQ(writes[0].address, 1000000u) << label;
          EXPECT_EQ(reads[0].address, 1000000u) << label;
          break;
        }
        case Route::Switch:
          EXPECT_EQ(setResult, invalidParameter) << label;
          EXPECT_EQ(getResult, invalidParameter) << label;
          EXPECT_EQ(boardsim_log_count(), 0u) << label;
          break;
      }
      EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), getResult) << label;
    }
    freeInstance();
  }
}

TEST_P(OlderEntryPointsTest, TheRuntimesOwnParameterKeepsItsValueUntyped) {
  ASSERT_NE(create(), nullptr);
  boardsim_log_clear();
  std::uint32_t timeout = 77;
  EXPECT_EQ(applet().Fg_setParameterWithType(slot(), 2000600, &timeout, 1, 4096), 0);
  std::uint32_t read = 0;
  EXPECT_EQ(applet().Fg_getParameterWithType(slot(), 2000600, &read, 1, 5), 0);
  EXPECT_EQ(read, 77u);
  EXPECT_EQ(typedCalls(), 0u);
  for (const char* call : {"Fg_setParameter", "Fg_getParameter"}) {
    const auto calls = loggedCalls(call);
    ASSERT_EQ(calls.size(), 1u) << call;
    EXPECT_EQ(calls[0].id, 600) << call;
    EXPECT_EQ(calls[0].dma, 1) << call;
  }
}

// A 32-bit answer arrives in a cleared 64-bit cell; the cell is cleared before the call, also
// when the call then fails.
TEST_P(OlderEntryPointsTest, TypeCodesThreeAndFourClearTheCallersEightBytesFirst) {
  ASSERT_NE(create(), nullptr);
  for (const std::int32_t type : typeCodes) {
    std::uint64_t cell = ~std::uint64_t{0};
    EXPECT_EQ(applet().Fg_getParameterWithType(slot(), -5, &cell, 0, type), invalidParameter);
    EXPECT_EQ(cell, type == 3 || type == 4 ? 0u : ~std::uint64_t{0}) << type;
  }
  EXPECT_EQ(applet().Fg_getParameterWithType(slot(), 2000600, nullptr, 0, 3), invalidParameter);
  EXPECT_EQ(applet().Fg_setParameterWithType(slot(), 2000600, nullptr, 0, 2), invalidParameter);
}

TEST_P(OlderEntryPointsTest, WithoutAnInstanceTheStubsAnswerInvalidHandle) {
  std::uint64_t value = 0;
  EXPECT_EQ(applet().Fg_setParameterWithType(nullptr, 100, &value, 0, 2), -2001);
  host::Instance none = nullptr;
  EXPECT_EQ(applet().Fg_getParameterWithType(&none, 100, &value, 0, 2), -2001);
}

// The default set writes FG_TIMEOUT of both cameras through the runtime's untyped call.
std::size_t defaultTimeoutsWrittenUntyped() {
  std::size_t writes = 0;
  for (const BoardsimLogEntry& call : loggedCalls("Fg_setParameter")) {
    std::int32_t value = 0;
    std::memcpy(&value, call.value, sizeof value);
    if (call.id == 600 && value == 1000000) ++writes;
  }
  return writes;
}

TEST_P(OlderEntryPointsTest, AnyFlagMakesASlaveAndSkipsTheDefaultSet) {
  const struct {
    std::int32_t flags;
    std::int32_t slave;
  } cases[] = {{0, 0}, {1, 1}, {2, 1}, {-1, 1}};
  for (const auto& c : cases) {
    boardsim_log_clear();
    ASSERT_NE(create(c.flags), nullptr);
    const auto inits = loggedCalls("Fg_InitHandleSlaveAware");
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits[0].id, c.slave) << c.flags;
    EXPECT_EQ(defaultTimeoutsWrittenUntyped(), c.flags == 0 ? 2u : 0u) << c.flags;
    freeInstance();
  }
}

// Every failure gives back what was acquired: the design once, no runtime handle to free.
TEST_P(OlderEntryPointsTest, FailedCreationGivesEverythingBackAndAnswersNull) {
  const struct {
    const char* function;
    std::int64_t code;
    std::int32_t expected;
    std::size_t releases;
  } cases[] = {
      {"hapLoadFromMemory", 0, -100, 0},
      {"Fg_InitHandleSlaveAware", -3333, -3333, 1},
      {"Fg_InitHandleSlaveAware", 0, -100, 1},
  };
  for (const auto& c : cases) {
    for (const bool withErrorCell : {true, false}) {
      boardsim_log_clear();
      boardsim_fault_clear();
      boardsim_fault_add(c.function, BOARDSIM_MATCH_ANY, 0, nullptr, 0, c.code);
      std::int32_t error = 0;
      EXPECT_EQ(create(0, withErrorCell ? &error : nullptr), nullptr) << c.function;
      if (withErrorCell) {
        EXPECT_EQ(error, c.expected) << c.function << " " << c.code;
      }
      EXPECT_EQ(loggedCalls("hapRelease").size(), c.releases) << c.function;
      EXPECT_TRUE(loggedCalls("Fg_FreeGrabber").empty());
      EXPECT_TRUE(loggedCalls("Fg_setParameter").empty()) << "no start-up step runs";
    }
  }
}

std::string appletOf(const ::testing::TestParamInfo<const char*>& row) { return row.param; }

INSTANTIATE_TEST_SUITE_P(OlderEntries, OlderEntryPointsTest, ::testing::ValuesIn(olderEntryApplets), appletOf);

}  // namespace
}  // namespace velq::testing
