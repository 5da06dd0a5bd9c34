// The software trigger without the queue on a board at rest, on every applet with a trigger unit:
// a fresh instance finds every port's generator idle and takes a pulse once the port is in the
// software mode and active, with no status preset by the test.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/applets/common/AppletMatrix.h"
#include "tests/applets/common/SetterSession.h"
#include "tests/family/FamilyApplets.h"
#include "tests/family/TriggerUnitParameters.h"

namespace velq::testing {
namespace {

using namespace trigger;

constexpr std::int32_t sendSoftwareTriggerId = 8800;      // FG_SENDSOFTWARETRIGGER
constexpr std::int32_t softwareTriggerIsBusyId = 110075;  // FG_SOFTWARETRIGGER_IS_BUSY
constexpr std::uint32_t notBusy = 0;                      // IS_NOT_BUSY

std::vector<FamilyApplet> triggerApplets() {
  std::vector<FamilyApplet> applets;
  for (const FamilyApplet& applet : familyApplets())
    if (applet.loadedValueLimits.hasTriggerUnit) applets.push_back(applet);
  return applets;
}

class IdleSoftwareTriggerTest : public AppletMatrix<SetterSession, FamilyApplet> {
protected:
  // The instance as a host creates it, with the default set.
  void SetUp() override {
    constexpr std::int32_t withDefaults = 0;
    ASSERT_NE(create(withDefaults), nullptr);
  }
};

TEST_P(IdleSoftwareTriggerTest, AFreshInstanceSendsAPulseOnEveryPort) {
  for (std::uint32_t port = 0; port < row().ports; ++port) {
    SCOPED_TRACE(::testing::Message() << "port " << port);
    ASSERT_EQ(set(areaTriggerModeId, softwareMode, port), 0);
    ASSERT_EQ(set(triggerStateId, active, port), 0);
    ASSERT_EQ(set(triggerQueueModeId, queueOff, port), 0);
    EXPECT_EQ(get(softwareTriggerIsBusyId, port), notBusy);
    EXPECT_EQ(set(sendSoftwareTriggerId, 1, port), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Family, IdleSoftwareTriggerTest, ::testing::ValuesIn(triggerApplets()), AppletName{});

}  // namespace
}  // namespace velq::testing
