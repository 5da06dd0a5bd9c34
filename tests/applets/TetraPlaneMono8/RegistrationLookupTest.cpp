// TetraPlaneMono8's parameters through the host's lookups: by index, by id and by name, and the
// answers for what was never registered.
#include <string>

#include "tests/integration/AppletSession.h"

namespace velq::testing {
namespace {

constexpr std::int32_t invalidParameter = -2070;

// A fresh instance without direct register access, so that only the parameter table is listed.
class RegistrationLookupTest : public AppletTest {
protected:
  void SetUp() override { ASSERT_NE(create(), nullptr); }
  std::int32_t lastError() { return applet().Fg_getLastErrorNumber(slot()); }

  ScopedEnvironment noDirectRegisterAccess_{"VELQ_ENABLE_DRA", nullptr};
  ScopedEnvironment noPublishedRuntimeParameters_{"VELQ_ENABLE_DGXA", nullptr};
};

TEST_F(RegistrationLookupTest, CountsTheNinetyThreeTableParameters) {
  EXPECT_EQ(applet().Fg_getNrOfParameter(slot()), 93);
}

TEST_F(RegistrationLookupTest, SpotRowsAnswerTheirNameAndIdByIndexAndTheirIdByName) {
  const struct {
    std::int32_t index;
    const char* name;
    std::int32_t id;
  } rows[] = {
      {0, "FG_TIMEOUT", 600},
      {3, "FG_APPLET_ID", 24010},
      {14, "FG_APC_STOP_TIMEOUT", 601},
      {16, "FG_WIDTH", 100},
      {21, "FG_OVERFLOW", 110087},
      {25, "FG_GEN_ENABLE", 30099},
      {26, "FG_GEN_START", 30113},
      {50, "FG_TRIGGER_FRAMESPERSECOND", 90},
      {73, "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 300241},
      {82, "FG_CAMERA_ACTION_COMMAND_SOURCE", 200394},
      {91, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242},
      {92, "FG_DIGIO_OUTPUT", 14020},
  };
  for (const auto& row : rows) {
    const char* name = applet().Fg_getParameterName(slot(), row.index);
    ASSERT_NE(name, nullptr) << row.index;
    EXPECT_STREQ(name, row.name) << row.index;
    EXPECT_EQ(lastError(), 0) << row.index;
    EXPECT_EQ(applet().Fg_getParameterId(slot(), row.index), row.id) << row.index;
    EXPECT_EQ(applet().Fg_getParameterIdByName(slot(), row.name), row.id) << row.name;
    EXPECT_EQ(lastError(), 0) << row.name;
  }
}

TEST_F(RegistrationLookupTest, IndicesOutsideTheTableAnswerNothingWithInvalidParameter) {
  for (const std::int32_t index : {93, -1, 2147483647}) {
    EXPECT_EQ(applet().Fg_getParameterName(slot(), index), nullptr) << index;
    EXPECT_EQ(lastError(), invalidParameter) << index;
    EXPECT_EQ(applet().Fg_getParameterId(slot(), index), invalidParameter) << index;
    EXPECT_EQ(lastError(), invalidParameter) << index;
  }
}

TEST_F(RegistrationLookupTest, NamesMatchOnlyExactlyAndCaseSensitively) {
  for (const char* name : {"fg_trigger_framespersecond", "FG_Trigger_FramesPerSecond", "FG_TRIGGER_FRAMESPERSECOND ",
                           "FG_TRIGGER_FRAMESPERSEC", "FG_PARAMETER_DESCRIPTION", "DRA_FG_WIDTH"}) {
    EXPECT_EQ(applet().Fg_getParameterIdByName(slot(), name), invalidParameter) << name;
    EXPECT_EQ(lastError(), invalidParameter) << name;
  }
}

// Start-up resolves every register of the design once, by name, before the host gets the instance;
// nothing on the parameter path looks a name up again.
TEST_F(RegistrationLookupTest, StartUpBindsEveryDesignRegisterOnce) {
  const auto idLookups = loggedCalls("Fg_getParameterIdByName");
  ASSERT_EQ(idLookups.size(), 246u);
  EXPECT_STREQ(idLookups.front().name, "Device1_Process0_LookupTable_LookupTable_LUTcontent");
  for (const auto& lookup : idLookups) EXPECT_EQ(lookup.isError, 0) << lookup.name;
  const auto addressLookups = loggedCalls("hapGetRegisterAddress");
  ASSERT_EQ(addressLookups.size(), 32u);
  for (const auto& lookup : addressLookups) EXPECT_EQ(lookup.isError, 0) << lookup.name;
  EXPECT_LT(firstCallPosition("Fg_getParameterIdByName"), firstCallPosition("hapGetRegisterAddress"));
}

}  // namespace
}  // namespace velq::testing
