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

// Events registered under their design names answer those names; the camera-port transfer events
// are reached only through their aliases. Every camera's aliases are entered in turn, so a trigger
// input's mask names the alias and a camera's frame event keeps its design name.
TEST_F(RegistrationLookupTest, EventsAnswerByDesignNameAndByAlias) {
  const std::string frameStart = "Device1_Process4_Trigger_Monitoring_FVALEvents_Cam0_FrameStart";
  const std::uint64_t mask = applet().Fg_getEventMask(slot(), frameStart.c_str());
  ASSERT_NE(mask, 0u);
  EXPECT_EQ(applet().Fg_getEventMask(slot(), "FG_START_OF_FRAME_CAM_PORT_0"), mask);
  EXPECT_EQ(applet().Fg_getEventName(slot(), mask), frameStart);
  const std::uint64_t camera3 = applet().Fg_getEventMask(slot(), "FG_START_OF_FRAME_CAM_PORT_3");
  EXPECT_STREQ(applet().Fg_getEventName(slot(), camera3), "FG_START_OF_FRAME_CAM_PORT_3");
  const std::uint64_t transfer = applet().Fg_getEventMask(slot(), "FG_START_OF_FRAME_CAM_PORT_A");
  ASSERT_NE(transfer, 0u);
  EXPECT_STREQ(applet().Fg_getEventName(slot(), transfer), "FG_START_OF_FRAME_CAM_PORT_A");
  EXPECT_EQ(applet().Fg_getEventMask(slot(), "Device1_Process4_Trigger_Monitoring_FVAL_CamPort0TransferStart"), 0u)
      << "not registered under its design name";
  EXPECT_EQ(lastError(), invalidParameter);
  EXPECT_EQ(applet().Fg_getEventName(slot(), 0), nullptr);
}

class DirectRegisterAccessLookupTest : public AppletTest {
protected:
  ScopedEnvironment directRegisterAccess_{"VELQ_ENABLE_DRA", "yes"};
};

TEST_F(DirectRegisterAccessLookupTest, EveryDesignRegisterFollowsTheTableAsAParameter) {
  ASSERT_NE(create(), nullptr);
  EXPECT_EQ(applet().Fg_getNrOfParameter(slot()), 93 + 32);
  EXPECT_STREQ(applet().Fg_getParameterName(slot(), 93), "DRA_CamGenEnable0");
  EXPECT_EQ(applet().Fg_getParameterIdByName(slot(), "DRA_CamGenEnable0"), 1000000 + 0x1000);
  EXPECT_EQ(applet().Fg_getParameterId(slot(), 93), 1000000 + 0x1000);
  EXPECT_STREQ(applet().Fg_getParameterName(slot(), 124), "DRA_CamGenRoll3");
}

// A switch is on for exactly "yes", "true", "on" or "1" in any letter case: with direct register
// access the 32 registers the design names follow the 93 parameters, and with every runtime
// parameter published its ten value parameters do. A word that only begins like one turns nothing on.
class EnvironmentSwitchTest : public AppletTest {
protected:
  ScopedEnvironment noDirectRegisterAccess_{"VELQ_ENABLE_DRA", nullptr};
  ScopedEnvironment noPublishedRuntimeParameters_{"VELQ_ENABLE_DGXA", nullptr};
};

TEST_F(EnvironmentSwitchTest, OnlyAWholeSwitchWordTurnsAVariableOn) {
  struct Case {
    const char* variable;
    const char* value;
    std::int32_t parameters;
  };
  constexpr Case cases[] = {
      {"VELQ_ENABLE_DRA", "yes", 125},   {"VELQ_ENABLE_DRA", "TRUE", 125}, {"VELQ_ENABLE_DRA", "On", 125},
      {"VELQ_ENABLE_DRA", "1", 125},     {"VELQ_ENABLE_DRA", "yesno", 93}, {"VELQ_ENABLE_DRA", "10", 93},
      {"VELQ_ENABLE_DRA", "truely", 93}, {"VELQ_ENABLE_DRA", "one", 93},   {"VELQ_ENABLE_DRA", "", 93},
      {"VELQ_ENABLE_DGXA", "on", 103},   {"VELQ_ENABLE_DGXA", "10", 93},   {"VELQ_ENABLE_DGXA", "yes!", 93},
  };
  for (const Case& tried : cases) {
    const ScopedEnvironment switched{tried.variable, tried.value};
    ASSERT_NE(create(), nullptr);
    EXPECT_EQ(applet().Fg_getNrOfParameter(slot()), tried.parameters) << tried.variable << "=" << tried.value;
    freeInstance();
  }
}

}  // namespace
}  // namespace velq::testing
