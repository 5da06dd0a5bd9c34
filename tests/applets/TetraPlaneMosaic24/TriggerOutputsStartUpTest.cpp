// Instance creation initialises the trigger unit of every port: the outputs grounded, the generator
// held, the external and slave selects and the pulse-form generators off, the queue disabled, then
// the constructor's sources applied.
#include <string>
#include <vector>

#include "tests/applets/common/SetterSession.h"
#include "tests/applets/common/TriggerOutputRegisters.h"

namespace velq::testing {
namespace {

using namespace triggerUnit;

// Created without the default set, so that the start-up writes are all the log holds.
class TriggerOutputsStartUpTest : public SetterSession {
protected:
  TriggerOutputsStartUpTest() : SetterSession("TetraPlaneMosaic24") {}
  std::uint64_t trigger(std::uint32_t camera, const std::string& rest) {
    return designValue(triggerRegister(camera, rest).c_str(), camera);
  }
};

TEST_F(TriggerOutputsStartUpTest, EveryPortIsGroundedHeldShutAndGivenTheConstructorSources) {
  for (std::uint32_t camera = 0; camera < 4; ++camera) {
    SCOPED_TRACE(camera);
    for (const auto& [rest, value] : startUpValues) EXPECT_EQ(trigger(camera, rest), value) << rest;
    std::vector<std::string> order;
    for (const BoardsimLogEntry& call : loggedCalls("Fg_setParameterWithType"))
      if (call.dma == camera) order.emplace_back(call.name);
    EXPECT_EQ(order, startUpWrites(camera));
  }
}

}  // namespace
}  // namespace velq::testing
