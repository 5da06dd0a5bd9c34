// TetraPlaneMono8's register-backed getters and runtime forwarding through the built library on a
// simulated board: what the design holds comes back converted, read with the camera's DMA index.
#include <cstring>
#include <string>

#include "tests/integration/AppletSession.h"

namespace velq::testing {
namespace {

class GetterRegisterTest : public AppletTest {
protected:
  // The log is cleared after the instance exists, so the calls a test counts are its own and not
  // those of the initialisation.
  void SetUp() override {
    ASSERT_NE(create(), nullptr);
    boardsim_log_clear();
  }
  // Only for registers of the trigger process, whose name prefix is added here; the buffer
  // registers of another process are set directly on the board.
  void setDesign(const std::string& name, std::uint32_t dma, std::uint64_t value) {
    ASSERT_EQ(boardsim_set_design_value(board_, ("Device1_Process4_Trigger_" + name).c_str(), dma, value), 0) << name;
  }
  // The request passes type code 2 whatever T is, so T has to match what the parameter writes:
  // double for the converted timings, a 32-bit integer for the status values.
  template <class T>
  T read(std::int32_t id, std::uint32_t dma) {
    T value{};
    EXPECT_EQ(applet().Fg_getParameterWithType(slot(), id, &value, dma, 2), 0) << id;
    return value;
  }
};

TEST_F(GetterRegisterTest, TimingRegistersReadBackInTheirUnits) {
  setDesign("TriggerCam0_PulseFormGenerators_PulseFormGenerator0_Width_Width", 0, 250000);
  setDesign("TriggerInput_Debounce8_Prescale_Period", 2, 21);
  setDesign("TriggerCam1_InputStatistics_ReadPeriod_Status", 1, 62500);
  EXPECT_EQ(read<double>(300219, 0), 4000.0);
  EXPECT_DOUBLE_EQ(read<double>(300204, 2), 1.008);
  EXPECT_DOUBLE_EQ(read<double>(300209, 1), 1000.0);
}

TEST_F(GetterRegisterTest, AStatusRegisterIsReadWithTheCamerasDmaIndexAndTypeCode) {
  // The value is stored for DMA index 1 only, so reading 77 back already shows that the camera's
  // index reached the design.
  ASSERT_EQ(boardsim_set_design_value(board_, "Device1_Process1_Buffer_FillLevel", 1, 77), 0);
  EXPECT_EQ(read<std::uint32_t>(110086, 1), 77u);
  const auto calls = loggedCalls("Fg_getParameterWithType");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].dma, 1);
  EXPECT_EQ(calls[0].type, 2);
  EXPECT_STREQ(calls[0].name, "Device1_Process1_Buffer_FillLevel");
}

// Camera 2's bit is 3 * 2 + 2 = 8, the one set here. Camera 1 looks at bit 5 of the same value and
// reads 0, although its own copy of the register is filled too.
TEST_F(GetterRegisterTest, TheMissingFrameResponseIsBitThreeKPlusTwoOfTheMonitoringRegister) {
  setDesign("Monitoring_ReadQueueStatus_Status", 2, 1u << 8);
  setDesign("Monitoring_ReadQueueStatus_Status", 1, 1u << 8);
  EXPECT_EQ(read<std::uint32_t>(300248, 2), 1u);
  EXPECT_EQ(read<std::uint32_t>(300248, 1), 0u);
}

TEST_F(GetterRegisterTest, InGeneratorModeTheTriggerStatusGettersAnswerZeroWithoutTouchingTheDesign) {
  for (const std::int32_t id : {300202, 300215, 8802, 110075}) {
    EXPECT_EQ(read<std::uint32_t>(id, 0), 0u) << id;
    EXPECT_EQ(read<std::uint32_t>(id, 3), 0u) << id;
  }
  // The log has been empty since SetUp, so this covers all eight reads above: the zeros come from
  // the mode and not from a register that happens to be 0.
  EXPECT_TRUE(loggedCalls("Fg_getParameterWithType").empty());
}

// A camera synchronized to camera 0's generator has no period limit of its own to exceed; an
// external one reads its flag, bit 3k of the monitoring register.
TEST_F(GetterRegisterTest, TheExceededPeriodLimitsFlagOfASynchronizedCameraIsZero) {
  constexpr std::uint32_t external = 2, synchronized = 3;
  // Bit 3 is camera 1's flag (3 * 1). It stays set through both modes, so the zero for the
  // synchronized camera can only come from its mode.
  setDesign("Monitoring_ReadQueueStatus_Status", 1, 1u << 3);
  for (const std::uint32_t mode : {synchronized, external}) {
    ASSERT_EQ(applet().Fg_setParameterWithType(slot(), 300200, &mode, 1, 2), 0) << mode;
    EXPECT_EQ(read<std::uint32_t>(300202, 1), mode == external ? 1u : 0u) << mode;
  }
}

// Type 1 and DMA index 3 differ from what the read helper usually passes, so a forwarding that
// substituted fixed values would show in the log.
TEST_F(GetterRegisterTest, RuntimeParametersGoToTheRuntimeWithTheCallersDmaIndexAndType) {
  std::uint32_t dmas = 0;
  ASSERT_EQ(applet().Fg_getParameterWithType(slot(), 3050, &dmas, 3, 1), 0);
  EXPECT_EQ(dmas, 4u);
  const auto calls = loggedCalls("Fg_getParameterWithType");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].id, 3050);
  EXPECT_EQ(calls[0].dma, 3);
  EXPECT_EQ(calls[0].type, 1);

  // The injected fault makes the runtime refuse this id; its code has to reach the host unchanged.
  ASSERT_EQ(boardsim_fault_add("Fg_getParameterWithType", BOARDSIM_MATCH_ID, 3050, nullptr, 0, -2070), 0);
  EXPECT_EQ(applet().Fg_getParameterWithType(slot(), 3050, &dmas, 3, 2), -2070);
  boardsim_fault_clear();
}

}  // namespace
}  // namespace velq::testing
