// TetraPlaneMosaic24 through its built library as a host drives it: instance creation and freeing,
// the start-up binding, the registered names and events.
#include <string>

#include "tests/integration/AppletSession.h"

namespace velq::testing {
namespace {

// Lookups of an id return this code as their result, while lookups of a name or an event mask
// return null or 0 and leave it as the last error.
constexpr std::int32_t invalidParameter = -2070;

class Mosaic24Test : public AppletTest {
protected:
  Mosaic24Test() : AppletTest("TetraPlaneMosaic24") {}
  std::int32_t lastError() { return applet().Fg_getLastErrorNumber(slot()); }

  // As members, both settings are made before a test body or SetUp can create an instance. A
  // derived fixture's members are constructed after these, so its own setting of the same variable
  // is the one in force when the instance is created.
  ScopedEnvironment noDirectRegisterAccess_{"VELQ_ENABLE_DRA", nullptr};
  ScopedEnvironment noPublishedRuntimeParameters_{"VELQ_ENABLE_DGXA", nullptr};
};

using Mosaic24StdEntryTest = Mosaic24Test;

TEST_F(Mosaic24StdEntryTest, CreatesAnInstanceOnTheEmbeddedDesignAndFreesIt) {
  // The starting value is neither 0 nor an error code used here, so a 0 afterwards shows that
  // creation wrote it.
  std::int32_t error = 12345;
  ASSERT_NE(create(0, &error), nullptr);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(loggedCalls("hapLoadFromMemory").size(), 1u);
  // Clearing the log after creation leaves only the calls made by freeing for the counts below.
  boardsim_log_clear();

  EXPECT_EQ(applet().Fg_FreeGrabber(slot()), 0);
  // Freeing also has to reset the caller's handle to null.
  EXPECT_EQ(*slot(), nullptr);
  EXPECT_EQ(loggedCalls("Fg_FreeGrabber").size(), 1u);
  const auto releases = loggedCalls("hapRelease");
  ASSERT_EQ(releases.size(), 1u);
  EXPECT_EQ(releases[0].isError, 0);
}

TEST_F(Mosaic24StdEntryTest, TheExternalDesignFileIsNamedAfterTheApplet) {
  // The variable must be set before create(), because the choice between the embedded design and
  // the file is made while the instance is being created.
  ScopedEnvironment external("__VELQ_FORCE_EXTERNAL_HAP", "1");
  ASSERT_NE(create(), nullptr);
  const auto loads = loggedCalls("hapLoadFromFile");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_STREQ(loads[0].name, "TetraPlaneMosaic24.hap");
  EXPECT_EQ(loads[0].isError, 0);
}

// A fresh instance without direct register access, so that only the parameter table is listed.
class Mosaic24RegistrationTest : public Mosaic24Test {
protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests of this fixture can
  // rely on an existing instance.
  void SetUp() override { ASSERT_NE(create(), nullptr); }
};

// Start-up resolves every design parameter by name, then every camera-simulator register, and the
// design knows each of them.
TEST_F(Mosaic24RegistrationTest, StartUpBindsEveryDesignParameterThenEveryBoardRegisterOnce) {
  const auto idLookups = loggedCalls("Fg_getParameterIdByName");
  // The count is fatal because fixed positions up to 94 are read below.
  ASSERT_EQ(idLookups.size(), 258u);
  EXPECT_STREQ(idLookups.front().name, "Device1_Process4_Trigger_TriggerCam0_TriggerOutput_Select0_Select_Select");
  // Positions 75 to 94 are 20 lookups, as many as two pattern registers and three gain
  // coefficients take for each of four ports. A parameter added to or dropped from the binding
  // before them shifts these positions.
  EXPECT_STREQ(idLookups[75].name, "Device1_Process0_Bayerfilter_BayerInit");
  EXPECT_STREQ(idLookups[76].name, "Device1_Process0_White_BayerInit");
  EXPECT_STREQ(idLookups[94].name, "Device1_Process3_White_RedCoefficient");
  EXPECT_STREQ(idLookups.back().name, "Device1_Process4_Trigger_TriggerCam3_OutputEvent_Select_Select");
  for (const auto& lookup : idLookups) EXPECT_EQ(lookup.isError, 0) << lookup.name;
  const auto addressLookups = loggedCalls("hapGetRegisterAddress");
  ASSERT_EQ(addressLookups.size(), 32u);
  EXPECT_STREQ(addressLookups.front().name, "CamGenEnable0");
  EXPECT_STREQ(addressLookups.back().name, "CamGenRoll3");
  for (const auto& lookup : addressLookups) EXPECT_EQ(lookup.isError, 0) << lookup.name;
  // Comparing the first call of each kind shows that the parameter lookups begin before the
  // register lookups do.
  EXPECT_LT(firstCallPosition("Fg_getParameterIdByName"), firstCallPosition("hapGetRegisterAddress"));
}

TEST_F(Mosaic24RegistrationTest, CountsTheEightyFiveTableParameters) {
  EXPECT_EQ(applet().Fg_getNrOfParameter(slot()), 85);
}

TEST_F(Mosaic24RegistrationTest, SpotRowsAnswerTheirNameAndIdByIndexAndTheirIdByName) {
  const struct {
    std::int32_t index;
    const char* name;
    std::int32_t id;
  } rows[] = {
      {0, "FG_TIMEOUT", 600},
      {4, "FG_HAP_FILE", 24108},
      {21, "FG_OVERFLOW", 110087},
      {35, "FG_GEN_LINE_WIDTH", 30103},
      {36, "FG_BAYERINIT", 13020},
      {37, "FG_SCALINGFACTOR_BLUE", 13010},
      {38, "FG_SCALINGFACTOR_GREEN", 13030},
      {39, "FG_SCALINGFACTOR_RED", 13000},
      {40, "FG_AREATRIGGERMODE", 300200},
      {53, "FG_SOFTWARETRIGGER_IS_BUSY", 110075},
      {65, "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 300241},
      {81, "FG_MISSING_CAMERA_FRAME_RESPONSE", 300248},
      {84, "FG_DIGIO_OUTPUT", 14020},
  };
  for (const auto& row : rows) {
    const char* name = applet().Fg_getParameterName(slot(), row.index);
    ASSERT_NE(name, nullptr) << row.index;
    EXPECT_STREQ(name, row.name) << row.index;
    // A lookup that succeeds must also leave the last error at 0, so the number is read directly
    // after the call it belongs to, both here and after the lookup by name.
    EXPECT_EQ(lastError(), 0) << row.index;
    EXPECT_EQ(applet().Fg_getParameterId(slot(), row.index), row.id) << row.index;
    EXPECT_EQ(applet().Fg_getParameterIdByName(slot(), row.name), row.id) << row.name;
    EXPECT_EQ(lastError(), 0) << row.name;
  }
}

TEST_F(Mosaic24RegistrationTest, IndicesBeyondTheTableAndGrayscaleNamesAnswerInvalidParameter) {
  // The valid indices run from 0 to 84, so 85 and -1 are the nearest ones outside on either side.
  for (const std::int32_t index : {85, -1}) {
    EXPECT_EQ(applet().Fg_getParameterName(slot(), index), nullptr) << index;
    EXPECT_EQ(lastError(), invalidParameter) << index;
    // The error code comes back in place of the id, so a caller has to test the result before
    // using it as one.
    EXPECT_EQ(applet().Fg_getParameterId(slot(), index), invalidParameter) << index;
  }
  // The last name differs from a registered one only in case, which shows that lookup is
  // case-sensitive.
  for (const char* name : {"FG_LUT_TYPE", "FG_MEDIAN", "fg_bayerinit"}) {
    EXPECT_EQ(applet().Fg_getParameterIdByName(slot(), name), invalidParameter) << name;
    EXPECT_EQ(lastError(), invalidParameter) << name;
  }
}

// Every camera's aliases are entered in turn, so a trigger input's mask names the alias, a camera's
// frame event keeps its design name, and the camera-port transfer events answer only by alias.
TEST_F(Mosaic24RegistrationTest, EventsAnswerByDesignNameAndByAlias) {
  const std::string frameStart = "Device1_Process4_Trigger_Monitoring_FVALEvents_Cam0_FrameStart";
  const std::uint64_t mask = applet().Fg_getEventMask(slot(), frameStart.c_str());
  // An unknown event name answers mask 0, as the last lookup of this test shows. Each mask is
  // therefore checked to be non-zero first, or two unknown names would compare equal.
  ASSERT_NE(mask, 0u);
  EXPECT_EQ(applet().Fg_getEventMask(slot(), "FG_START_OF_FRAME_CAM_PORT_0"), mask);
  EXPECT_EQ(applet().Fg_getEventName(slot(), mask), frameStart);
  const std::uint64_t camera3 = applet().Fg_getEventMask(slot(), "FG_START_OF_FRAME_CAM_PORT_3");
  ASSERT_NE(camera3, 0u);
  // Looking up a name by mask gives one name even where two names share the mask: for camera 0's
  // frame start it is the design name, for camera 3's it is the alias.
  EXPECT_STREQ(applet().Fg_getEventName(slot(), camera3), "FG_START_OF_FRAME_CAM_PORT_3");
  const std::uint64_t input0 =
      applet().Fg_getEventMask(slot(), "Device1_Process4_Trigger_TriggerInput_InputEvents_InputEvents_Pin0");
  ASSERT_NE(input0, 0u);
  EXPECT_EQ(applet().Fg_getEventMask(slot(), "FG_TRIGGER_INPUT0_RISING"), input0);
  EXPECT_STREQ(applet().Fg_getEventName(slot(), input0), "FG_TRIGGER_INPUT0_RISING");
  const std::uint64_t transfer = applet().Fg_getEventMask(slot(), "FG_END_OF_FRAME_CAM_PORT_D");
  ASSERT_NE(transfer, 0u);
  EXPECT_STREQ(applet().Fg_getEventName(slot(), transfer), "FG_END_OF_FRAME_CAM_PORT_D");
  // The transfer event was found by its alias just above, so a 0 here means that this name was
  // never entered, not that the event is absent.
  EXPECT_EQ(applet().Fg_getEventMask(slot(), "Device1_Process4_Trigger_Monitoring_FVAL_CamPort3TransferEnd"), 0u)
      << "not registered under its design name";
  EXPECT_EQ(lastError(), invalidParameter);
}

class Mosaic24DirectRegisterAccessTest : public Mosaic24Test {
protected:
  // This is constructed after the base fixture's setting of the same variable and so replaces it
  // for these tests.
  ScopedEnvironment directRegisterAccess_{"VELQ_ENABLE_DRA", "yes"};
};

TEST_F(Mosaic24DirectRegisterAccessTest, EveryDesignRegisterFollowsTheTableAsAParameter) {
  ASSERT_NE(create(), nullptr);
  // The 32 registers take the indices after the table, 85 to 116, so the table's own indices stay
  // the same with or without them.
  EXPECT_EQ(applet().Fg_getNrOfParameter(slot()), 85 + 32);
  EXPECT_STREQ(applet().Fg_getParameterName(slot(), 85), "DRA_CamGenEnable0");
  // The expected id is 1000000 + 4096 = 1004096.
  EXPECT_EQ(applet().Fg_getParameterIdByName(slot(), "DRA_CamGenEnable0"), 1000000 + 0x1000);
  EXPECT_STREQ(applet().Fg_getParameterName(slot(), 116), "DRA_CamGenRoll3");
}

}  // namespace
}  // namespace velq::testing
