// What TetraPlaneMono8's default set leaves in the hardware of every port.
#include <string>

#include "tests/integration/AppletSession.h"

namespace velq::testing {
namespace {

class DefaultParametersTest : public AppletTest {
protected:
  // A failed read is recorded with its address and yields 0, so the test goes on and still reports
  // its other mismatches.
  std::uint64_t boardRegister(std::uint32_t address) {
    std::uint64_t value = 0;
    EXPECT_EQ(boardsim_read_register(board_, address, &value), 0) << address;
    return value;
  }
  std::uint64_t designValue(const std::string& name, std::uint32_t dma) {
    std::uint64_t value = 0;
    EXPECT_EQ(boardsim_get_design_value(board_, name.c_str(), dma, &value), 1) << name << " was never written";
    return value;
  }
  // The trigger values of all four cameras sit under one process, number 4, so the camera number
  // goes into the name as well as into the DMA index. The image values checked per port use
  // processes 0 to 3 instead.
  std::uint64_t triggerValue(std::uint32_t camera, const std::string& rest) {
    return designValue("Device1_Process4_Trigger_TriggerCam" + std::to_string(camera) + "_" + rest, camera);
  }
};

TEST_F(DefaultParametersTest, EveryPortStartsWithItsDefaultsInTheHardware) {
  ASSERT_NE(create(0), nullptr);
  for (std::uint32_t camera = 0; camera < 4; ++camera) {
    // Each port has its own block of generator registers, 0x100 apart with a stride of 4 bytes:
    // camera 2 starts at 0x1200, and its eighth register, the roll, is at 0x121C.
    const std::uint32_t generator = 0x1000 + 0x100 * camera;
    // Enable, start, width, line width, height, active, passive, roll.
    const std::uint64_t expected[] = {0, 1, 1024, 1028, 1023, 7, 16, 0};
    for (std::uint32_t i = 0; i < 8; ++i)
      EXPECT_EQ(boardRegister(generator + 4 * i), expected[i]) << camera << " register " << i;
    const std::string process = "Device1_Process" + std::to_string(camera) + "_";
    EXPECT_EQ(designValue(process + "Buffer_XLength", camera), 1024u);
    EXPECT_EQ(designValue(process + "Buffer_YOffset", camera), 0u);
    EXPECT_EQ(designValue(process + "MedianOff_Value", camera), 1u) << "the filter off";
    std::uint64_t entry = 0;
    ASSERT_EQ(boardsim_get_design_element(board_, (process + "LookupTable_LookupTable_LUTcontent").c_str(), camera,
                                          200, &entry),
              1);
    EXPECT_EQ(entry, 200u) << "the identity table";
    // A second holds 62500000 ticks of 16 ns, so 8 Hz is 7812500 ticks; the number in the hardware
    // is 10 lower.
    EXPECT_EQ(triggerValue(camera, "Generators_Generator_MinimumPeriod_Number"), 7812490u) << "8 Hz";
    EXPECT_EQ(triggerValue(camera, "Generators_ClearQueuePulse_Mode"), 1u) << "stopped, the generator held";
    EXPECT_EQ(triggerValue(camera, "Hysteresis_OnLevel_Number"), 2047u);
    EXPECT_EQ(triggerValue(camera, "PulseFormGenerators_PulseFormGenerator0_Width_Width"), 250000u);
    EXPECT_EQ(triggerValue(camera, "TriggerOutput_Select1_Select_Select"), 1u);
  }
  std::uint32_t state = 0;
  ASSERT_EQ(applet().Fg_getParameterWithType(slot(), 300201, &state, 3, 2), 0);
  EXPECT_EQ(state, 2u);
}

}  // namespace
}  // namespace velq::testing
