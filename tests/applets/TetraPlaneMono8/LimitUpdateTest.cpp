// The limit updates of the region of interest and the camera simulator: each republishes a
// partner's bound on the port's description node and never fails, also without a node.
#include <gtest/gtest.h>

#include <memory>

#include "applets/TetraPlaneMono8/TetraPlaneMono8.h"
#include "applets/common/camera/CameraSimulator.h"
#include "applets/common/camera/RegionOfInterest.h"
#include "applets/common/trigger/TriggerGenerators.h"
#include "framework/ParameterInfoStore.h"
#include "interfaces/ParameterInfoNode.h"

namespace velq::TetraPlaneMono8 {
namespace {

constexpr std::int32_t port = 2;

// Runs the update functions on a bare applet object, with description nodes made by hand for port
// 2 only. A test changes the parameter block, calls an update and looks at the node of the partner
// parameter.
class LimitUpdateTest : public ::testing::Test {
protected:
  void SetUp() override {
    ParameterInfoStore& store = applet->getParameterInfoStore();
    ParameterInfoNode* group = store.addGroup(port, nullptr, "Limits");
    // The start limits the description tree gives these nodes.
    struct Limits {
      std::int32_t id;
      std::uint32_t min, max, inc;
    };
    // The nodes exist for this one port, which is what lets a test use another port as the case
    // without nodes. The start values matter: several tests check that bounds an update does not
    // own still hold them.
    for (const Limits& l : {Limits{100, 8, 8192, 4}, {200, 2, 65535, 1}, {300, 0, 8184, 4}, {400, 0, 65534, 1},
                            {30107, 1, 65535, 1}, {300216, 1, 7, 1}, {300217, 0, 6, 1}, {300220, 1, 7, 1},
                            {300221, 0, 6, 1}})
      applet->enterParameterInfoNode(store.addInteger(group, "", "", l.min, l.max, l.inc, 3, 1, 1, "", l.id, port));
    applet->enterParameterInfoNode(store.addDouble(group, "", "", 3.0, 125.0, 1.0, 7, 1, 1, "MHz", 30106, port));
  }

  // Dereferences the lookup without a check, so it may be used only for the ids registered in
  // SetUp.
  const ParameterInfoNode& node(std::int32_t id) { return *applet->parameterInfoNode(port, id); }
  CameraSet on(std::uint32_t camera) {
    return CameraSet{.runtime = *applet, .registers = DesignRegisterAccess{*applet, map}, .block = block,
                     .profile = profile, .camera = camera};
  }

  // Held by pointer: the applet object's destructor may report a misused lock.
  std::unique_ptr<FgGxWrapperImpl> applet = std::make_unique<FgGxWrapperImpl>();
  DesignRegisterMap map{designRegisterTable};
  CameraParameterBlock block;
};

// Each maximum is what the partner leaves over: 8184 - 2048 = 6136 for the x offset, 8192 - 1024 =
// 7168 for the width and 65533 - 1024 = 64509 for the y offset. A width of 8190 would give 8184 -
// 8190 = -6, which as an unsigned number would be huge, so the bound stops at 0.
TEST_F(LimitUpdateTest, RegionMaximaFollowThePartnersWithoutWrapping) {
  block.width = 2048;
  updateLimitsXOffset(on(port));
  EXPECT_EQ(node(300).u32.max, 6136u);
  block.xOffset = 1024;
  updateLimitsWidth(on(port));
  EXPECT_EQ(node(100).u32.max, 7168u);
  block.width = 8190;
  updateLimitsXOffset(on(port));
  EXPECT_EQ(node(300).u32.max, 0u);
  block.height = 1024;
  updateLimitsYOffset(on(port));
  EXPECT_EQ(node(400).u32.max, 64509u);
  block.yOffset = 65535;
  updateLimitsHeight(on(port));
  // The maximum may drop below the node's minimum of 2, since the update leaves the minimum alone.
  EXPECT_EQ(node(200).u32.max, 0u);
  EXPECT_EQ(node(100).u32.min, 8u) << "only the maximum moves";
  EXPECT_EQ(node(300).u32.inc, 4u);
}

// The expected minima fit 62.5 divided by the partner, rounded up: 6.25 becomes 7 for 10 MHz,
// 1.5625 becomes 2 for 40 MHz, and 2.5 becomes 3.0 for accuracy 25. The frequency minimum is a
// whole number too, although its node holds a double.
TEST_F(LimitUpdateTest, FrequencyAndAccuracyMinimaFollowEachOther) {
  block.genFreq = 10.0;
  updateLimitsGenAccuracy(on(port));
  EXPECT_EQ(node(30107).u32.min, 7u);
  block.genAccuracy = 100;
  updateLimitsGenFreq(on(port));
  EXPECT_EQ(node(30106).f64.min, 1.0);
  block.genFreq = 40.0;
  block.genAccuracy = 25;
  updateLimitsGenAccuracy(on(port));
  updateLimitsGenFreq(on(port));
  EXPECT_EQ(node(30107).u32.min, 2u);
  EXPECT_EQ(node(30106).f64.min, 3.0);
  EXPECT_EQ(node(30106).f64.max, 125.0);
}

// A phase has to stay below its downscale. Downscale 4 therefore allows phases up to 3, and phase
// 2 requires a downscale of at least 3. The last two checks show that the other bounds stay where
// they were.
TEST_F(LimitUpdateTest, DownscaleAndPhaseLimitsMoveTogetherPerGenerator) {
  block.triggerPulseFormGen0Downscale = 4;
  updateLimitsTriggerPulseFormGen0DownscalePhase(on(port));
  EXPECT_EQ(node(300217).u32.max, 3u);
  block.triggerPulseFormGen1DownscalePhase = 2;
  updateLimitsTriggerPulseFormGen1Downscale(on(port));
  EXPECT_EQ(node(300220).u32.min, 3u);
  EXPECT_EQ(node(300220).u32.max, 7u);
  EXPECT_EQ(node(300216).u32.min, 1u) << "generator 0's downscale node is its own";
  EXPECT_EQ(node(300221).u32.max, 6u);
}

// Loading can leave any value in the block: the bounds stop at 0 and at the top of 32 bits.
TEST_F(LimitUpdateTest, DownscaleAndPhaseLimitsSaturateInsteadOfWrapping) {
  // 0 - 1 would wrap to the top of the range and allow any phase.
  block.triggerPulseFormGen0Downscale = 0;
  updateLimitsTriggerPulseFormGen0DownscalePhase(on(port));
  EXPECT_EQ(node(300217).u32.max, 0u);
  // Adding 1 here would wrap to 0 and lift the lower bound altogether; it stays at the largest
  // value instead, even though that is above the node's maximum of 7.
  block.triggerPulseFormGen1DownscalePhase = 4294967295u;
  updateLimitsTriggerPulseFormGen1Downscale(on(port));
  EXPECT_EQ(node(300220).u32.min, 4294967295u);
}

// Port 1 has no nodes, so there is nothing to update and the calls simply return. Had the width of
// 2048 reached port 2's node by mistake, its maximum would be 6136 instead of the initial 8184.
TEST_F(LimitUpdateTest, APortWithoutNodesIsLeftAlone) {
  block.width = 2048;
  block.genFreq = 10.0;
  EXPECT_NO_THROW(updateLimitsXOffset(on(1)));
  EXPECT_NO_THROW(updateLimitsGenAccuracy(on(1)));
  EXPECT_EQ(node(300).u32.max, 8184u) << "port 2's node is not camera 1's";
}

}  // namespace
}  // namespace velq::TetraPlaneMono8
