// Twin2xPlaneMono12's own description nodes: the 4096-entry gray table, the gain, the output format,
// the region's steps of 16 and the limits its setters move on one port only.
#include <gtest/gtest.h>

#include <vector>

#include "tests/applets/Twin2xPlaneMono12/Mono12Session.h"
#include "tests/applets/common/DescriptionTreeWalk.h"

namespace velq::testing {
namespace {

constexpr std::int32_t widthId = 100;
constexpr std::int32_t xOffsetId = 300;
constexpr std::int32_t yOffsetId = 400;
constexpr std::int32_t sendSoftwareTrigger = 8800;
constexpr std::int32_t triggerQueueMode = 300214;

using DescriptionTreeTest = Mono12Session;

TEST_F(DescriptionTreeTest, TheGrayTableGainAndOutputFormatAreTheApplets) {
  const ParameterInfoNode* table = node(0, 300001);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->type, ParameterInfoType::IntegerArray);
  EXPECT_STREQ(table->displayName, "LUT Values");
  EXPECT_EQ(table->intArray.count, 4096u);
  EXPECT_EQ(table->intArray.max, 4095);
  ASSERT_NE(node(1, 300002), nullptr);
  EXPECT_EQ(node(1, 300002)->f64.max, 4096.0);
  ASSERT_NE(node(1, 700), nullptr);
  EXPECT_EQ(node(1, 700)->access, 3);
  EXPECT_EQ(entriesOf(*node(1, 700)),
            (std::vector<EnumerationEntry>{{"Gray 8bit", 3, "FG_GRAY"}, {"Gray 16bit", 1, "FG_GRAY16"}}));
  ASSERT_NE(node(0, 300007), nullptr);
  EXPECT_EQ(node(0, 300007)->u32.max, 0u) << "whatever the getter answers";
}

// Without the default set no setter has moved a limit yet.
TEST_F(DescriptionTreeTest, TheRegionGoesInStepsOfSixteenAndItsLimitsFollowOnePort) {
  freeInstance();
  ASSERT_NE(create(1), nullptr);
  EXPECT_EQ(node(0, widthId)->u32.inc, 16u);
  EXPECT_EQ(node(0, xOffsetId)->u32.inc, 16u);
  EXPECT_EQ(node(0, xOffsetId)->u32.max, 4080u);
  EXPECT_EQ(node(0, yOffsetId)->u32.max, 4095u);
  ASSERT_EQ(set(xOffsetId, 1024, 1), 0);
  EXPECT_EQ(node(1, widthId)->u32.max, 3072u);
  EXPECT_EQ(node(0, widthId)->u32.max, 4096u);
}

TEST_F(DescriptionTreeTest, TheQueueModeLetsTheSoftwareTriggerSendMorePulses) {
  EXPECT_EQ(node(0, sendSoftwareTrigger)->u32.max, 1u);
  ASSERT_EQ(set(triggerQueueMode, 1), 0);
  EXPECT_EQ(node(0, sendSoftwareTrigger)->u32.max, 2040u);
}

}  // namespace
}  // namespace velq::testing
