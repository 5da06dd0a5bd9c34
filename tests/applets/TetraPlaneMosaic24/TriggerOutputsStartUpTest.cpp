// Instance creation initialises the trigger outputs of every port: grounded, the generator held,
// then the constructor's sources applied to the port's trigger unit.
#include <string>
#include <vector>

#include "tests/applets/common/SetterSession.h"

namespace velq::testing {
namespace {

// A trigger-unit register of camera k: "Device1_Process4_Trigger_TriggerCam<k>_" + the rest.
std::string triggerRegister(std::uint32_t camera, const std::string& rest) {
  return "Device1_Process4_Trigger_TriggerCam" + std::to_string(camera) + "_" + rest;
}
const std::string select0 = "TriggerOutput_Select0_Select_Select";
const std::string invert0 = "TriggerOutput_Select0_Polarity_Invert";
const std::string select1 = "TriggerOutput_Select1_Select_Select";
const std::string invert1 = "TriggerOutput_Select1_Polarity_Invert";
const std::string cameraSelect = "TriggerCamera_SelectTriggerCamera_Select_Select";
const std::string cameraInvert = "TriggerCamera_SelectTriggerCamera_Polarity_Invert";
const std::string holdGenerator = "Generators_ClearQueuePulse_Mode";

// Created without the default set, so that the start-up writes are all the log holds.
class TriggerOutputsStartUpTest : public SetterSession {
protected:
  TriggerOutputsStartUpTest() : SetterSession("TetraPlaneMosaic24") {}
  std::uint64_t trigger(std::uint32_t camera, const std::string& rest) {
    return designValue(triggerRegister(camera, rest).c_str(), camera);
  }
};

TEST_F(TriggerOutputsStartUpTest, EveryPortIsGroundedHeldAndGivenTheConstructorSources) {
  for (std::uint32_t camera = 0; camera < 4; ++camera) {
    SCOPED_TRACE(camera);
    EXPECT_EQ(trigger(camera, holdGenerator), 1u);
    EXPECT_EQ(trigger(camera, cameraSelect), 0u);  // PULSEGEN0
    EXPECT_EQ(trigger(camera, cameraInvert), 0u);
    EXPECT_EQ(trigger(camera, select0), 0u);  // NOT_PULSEGEN0
    EXPECT_EQ(trigger(camera, invert0), 1u);
    EXPECT_EQ(trigger(camera, select1), 1u);  // NOT_PULSEGEN1
    EXPECT_EQ(trigger(camera, invert1), 1u);

    std::vector<std::string> order;
    for (const BoardsimLogEntry& call : loggedCalls("Fg_setParameterWithType"))
      if (call.dma == camera) order.emplace_back(call.name);
    const std::vector<std::string> expected{
        triggerRegister(camera, select0),      triggerRegister(camera, select1),
        triggerRegister(camera, holdGenerator), triggerRegister(camera, cameraSelect),
        triggerRegister(camera, cameraInvert), triggerRegister(camera, select0),
        triggerRegister(camera, invert0),      triggerRegister(camera, select1),
        triggerRegister(camera, invert1)};
    EXPECT_EQ(order, expected);
  }
}

}  // namespace
}  // namespace velq::testing
