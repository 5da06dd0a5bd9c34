// Start-up of the line-scan applets as a host runs it: the constructor's values without the default
// set, the default set without any trigger-output step, the registered names and events, and a
// simulator register that the design does not know.
#include <string>
#include <vector>

#include "tests/applets/linescan/LineScanApplets.h"

namespace velq::testing {
namespace {

// Starts each applet with different flags and environment, then checks what the start wrote, which
// values it left and which names it registered. Bit 0 of the flags decides between the two main
// paths: set, the constructor's values stay and nothing is written; clear, the simulator registers
// are zeroed and the default set follows. Faults and environment variables have to be in place
// before create, because names and register addresses are settled during the start.
constexpr std::int32_t genActive = 30101;
constexpr std::int32_t genPassive = 30100;
constexpr std::int32_t genRoll = 30112;

// Each test creates its instance with the flags it needs.
class LineScanStartup : public LineScanSession {
protected:
  // Replaces the inherited start, so the log begins with the calls of the create in the test
  // itself.
  void SetUp() override { boardsim_log_clear(); }
};

TEST_P(LineScanStartup, WithBitZeroOfTheFlagsNothingIsWrittenAndTheConstructorsValuesRead) {
  ASSERT_NE(create(1), nullptr);
  EXPECT_TRUE(loggedCalls("hwWriteRegister").empty());
  EXPECT_TRUE(loggedCalls("Fg_setParameterWithType").empty());
  for (std::uint32_t dma = 0; dma < 4; ++dma) {
    // The counts 4 and 30 tell the constructor's state from the default set, which leaves 8 and
    // 17.
    EXPECT_EQ(get(genActive, dma), 4u);
    EXPECT_EQ(get(genPassive, dma), 30u);
    // The bare ids here are FG_WIDTH, FG_FORMAT, FG_BITALIGNMENT, FG_DIGIO_OUTPUT and FG_GEN_FREQ,
    // the last one read as a double.
    EXPECT_EQ(get(100, dma), 1024u);
    EXPECT_EQ(get(700, dma), row().format);
    EXPECT_EQ(get(4010, dma), 1u);
    EXPECT_EQ(get(14020, dma), 0u);
    EXPECT_EQ(get<double>(30106, dma), 40.0);
  }
}

TEST_P(LineScanStartup, TheDefaultSetClearsTheSimulatorThenSetsEveryCameraWithoutAFailure) {
  // Begins at -1 so that the 0 below must have been stored by the start.
  std::int32_t error = -1;
  ASSERT_NE(create(2, &error), nullptr);
  EXPECT_EQ(error, 0);
  const auto inits = loggedCalls("Fg_InitHandleSlaveAware");
  ASSERT_EQ(inits.size(), 1u);
  EXPECT_EQ(inits[0].id, 2) << "the flags reach the runtime unchanged";
  // Enable, start, the width pairs, height, the divider pairs and roll, each role for cameras 0 to 3.
  std::vector<std::uint32_t> cleared;
  // A pair is finished for one camera before the next: 0x1008, 0x100c, then 0x1108, 0x110c. Single
  // roles step straight through the cameras. Together they make 8 roles * 4 cameras = 32
  // addresses.
  for (const auto& roles : {std::vector<std::uint32_t>{0}, {1}, {2, 3}, {4}, {5, 6}, {7}})
    for (std::uint32_t camera = 0; camera < 4; ++camera)
      for (const std::uint32_t role : roles) cleared.push_back(simulatorAddress(role, camera));
  const auto writes = loggedCalls("hwWriteRegister");
  // More writes follow from the default set, so this is a lower bound; it must stop the test
  // because the loop indexes 32 entries.
  ASSERT_GE(writes.size(), 32u);
  for (std::size_t i = 0; i < 32; ++i) {
    EXPECT_EQ(writes[i].address, cleared[i]) << i;
    EXPECT_EQ(writes[i].value[0], 0) << i;
  }
  EXPECT_EQ(boardsim_log_error_count(), 0u);
  EXPECT_EQ(defaultTimeoutsWritten(), 4u);
  for (std::uint32_t dma = 0; dma < 4; ++dma) {
    // The same split as accuracy 25 at 40 MHz: 25 * 40 / 125 = 8 active and 17 passive.
    EXPECT_EQ(get(genActive, dma), 8u);
    EXPECT_EQ(get(genPassive, dma), 17u);
    EXPECT_EQ(cameraValue("Split_ImageHeight", dma), 1024u);
    EXPECT_EQ(cameraValue("StatusOut0_Mode", dma), 0u);
  }
}

TEST_P(LineScanStartup, RegistersTheThirtyEightParametersAndTheDesignsOwnEvents) {
  ASSERT_NE(create(1), nullptr);
  // More than the 31 nodes of a port's tree, so not every registered parameter is described there.
  ASSERT_EQ(applet().Fg_getNrOfParameter(slot()), 38);
  EXPECT_STREQ(applet().Fg_getParameterName(slot(), 0), "FG_TIMEOUT");
  EXPECT_STREQ(applet().Fg_getParameterName(slot(), 15), "FG_GBE_CAMTYPE");
  EXPECT_STREQ(applet().Fg_getParameterName(slot(), 35), "FG_GEN_LINE_WIDTH");
  EXPECT_STREQ(applet().Fg_getParameterName(slot(), 36), "FG_DIGIO_INPUT");
  EXPECT_STREQ(applet().Fg_getParameterName(slot(), 37), "FG_DIGIO_OUTPUT");
  EXPECT_EQ(applet().Fg_getParameterIdByName(slot(), "FG_DIGIO_OUTPUT"), 14020);
  EXPECT_EQ(applet().Fg_getParameterIdByName(slot(), "FG_MEDIAN"), invalidParameter);
  // Each camera's overflow event has one bit, 1 shifted by the camera: 4 for camera 2 and 8 for
  // camera 3. An unknown event name gives the mask 0.
  EXPECT_EQ(applet().Fg_getEventMask(slot(), "Device1_Process2_Buffer_OverflowEvent"), 4u);
  EXPECT_STREQ(applet().Fg_getEventName(slot(), 8), "Device1_Process3_Buffer_OverflowEvent");
  EXPECT_EQ(applet().Fg_getEventMask(slot(), "FG_OVERFLOW_CAM0"), 0u) << "no aliases";
}

TEST_P(LineScanStartup, DirectRegisterAccessAddsTheSimulatorRegistersAfterTheTable) {
  const ScopedEnvironment dra("VELQ_ENABLE_DRA", "On");
  ASSERT_NE(create(1), nullptr);
  // The registers are appended, so indices 0 to 37 keep their parameters and the first register
  // has index 38.
  ASSERT_EQ(applet().Fg_getNrOfParameter(slot()), 38 + 32);
  EXPECT_STREQ(applet().Fg_getParameterName(slot(), 38), "DRA_CamGenEnable0");
  EXPECT_EQ(applet().Fg_getParameterIdByName(slot(), "DRA_CamGenRoll3"), 1000000 + 0x131c);
}

TEST_P(LineScanStartup, ASimulatorRegisterTheDesignLacksIsRefusedAndNeverWritten) {
  // Makes only the address lookup of camera 3's roll fail. The start must still succeed, with that
  // single register left out.
  boardsim_fault_add("hapGetRegisterAddress", BOARDSIM_MATCH_NAME, 0, "CamGenRoll3", 0, -1);
  ASSERT_NE(create(0), nullptr);
  for (const BoardsimLogEntry& write : loggedCalls("hwWriteRegister")) EXPECT_NE(write.address, 0u);
  // Clearing writes 32 - 1 = 31 registers and the default set 4 * 12 - 1 = 47, which makes 78.
  EXPECT_EQ(loggedCalls("hwWriteRegister").size(), 31u + 4 * 12 - 1) << "every register but roll 3, cleared and set";
  // Empties the log of the start, so the check below sees only the refused roll.
  boardsim_log_clear();
  EXPECT_EQ(set(genRoll, 5, 3), notAvailable);
  EXPECT_TRUE(loggedCalls("hwWriteRegister").empty());
  EXPECT_EQ(get(genRoll, 3), 0u);
  // Camera 2's roll has its own address and still works.
  EXPECT_EQ(set(genRoll, 5, 2), 0);
}

INSTANTIATE_TEST_SUITE_P(LineScan, LineScanStartup, ::testing::ValuesIn(lineScanApplets), AppletName{});

}  // namespace
}  // namespace velq::testing
