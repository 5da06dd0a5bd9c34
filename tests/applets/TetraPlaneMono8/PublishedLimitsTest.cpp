// The published limits of the description nodes as the setters leave them, read from the tree a
// host gets: each accepted value moves its partner's bound on its own port, a refused one nothing.
#include "tests/applets/TetraPlaneMono8/PublishedLimitsSession.h"

namespace velq::testing {
namespace {

// Each id serves both the setter call and the node lookup, so a limit is read from the parameter
// that was, or was not, just set.
constexpr std::int32_t width = 100;
constexpr std::int32_t height = 200;
constexpr std::int32_t xOffset = 300;
constexpr std::int32_t yOffset = 400;
constexpr std::int32_t sendSoftwareTrigger = 8800;
constexpr std::int32_t genFreq = 30106;
constexpr std::int32_t genAccuracy = 30107;
constexpr std::int32_t areaTriggerMode = 300200;
constexpr std::int32_t inputDownscale = 300205;
constexpr std::int32_t inputPhase = 300206;
constexpr std::int32_t queueMode = 300214;
constexpr std::int32_t downscale0 = 300216;
constexpr std::int32_t phase0 = 300217;
constexpr std::int32_t downscale1 = 300220;
constexpr std::int32_t phase1 = 300221;

using PublishedLimitsTest = PublishedLimitsSession;

// Downscale and phase bound each other: the phase maximum is the downscale less 1, the downscale
// minimum is the phase plus 1. Downscale 4 gives a phase up to 3, and phase 3 then forbids a
// downscale below 4.
TEST_F(PublishedLimitsTest, PulseFormDownscaleAndPhaseNodesFollowTheirSetters) {
  ASSERT_EQ(set(downscale0, 4, 1), 0);
  EXPECT_EQ(node(1, phase0).u32.max, 3u);
  // 6 is the bound this session starts with, one below the largest downscale of 7; it shows that
  // port 1's setter left port 0's node alone.
  EXPECT_EQ(node(0, phase0).u32.max, 6u) << "another port keeps its own";
  ASSERT_EQ(set(phase0, 3, 1), 0);
  EXPECT_EQ(node(1, downscale0).u32.min, 4u);
  EXPECT_EQ(node(1, downscale0).u32.max, 7u);
  // 3 lies below the minimum of 4 that phase 3 has just set. Had the node been updated before the
  // check, the phase maximum would now read 2.
  EXPECT_EQ(set(downscale0, 3, 1), valueOutOfRange);
  EXPECT_EQ(node(1, phase0).u32.max, 3u) << "a refused downscale moves nothing";

  // Repeats the pair on generator 1 and another port, so a setter that moved generator 0's node by
  // mistake shows in the last line.
  ASSERT_EQ(set(downscale1, 5, 3), 0);
  EXPECT_EQ(node(3, phase1).u32.max, 4u);
  ASSERT_EQ(set(phase1, 4, 3), 0);
  EXPECT_EQ(node(3, downscale1).u32.min, 5u);
  EXPECT_EQ(node(3, downscale0).u32.min, 1u) << "generator 0's node is its own";
}

TEST_F(PublishedLimitsTest, InputDownscaleAndPhaseNodesFollowTheirSetters) {
  // Read before any downscale is set on the port: the wide starting bound that the first accepted
  // downscale replaces.
  EXPECT_EQ(node(2, inputPhase).u32.max, 4294967294u);
  ASSERT_EQ(set(inputDownscale, 10, 2), 0);
  EXPECT_EQ(node(2, inputPhase).u32.max, 9u);
  ASSERT_EQ(set(inputPhase, 3, 2), 0);
  // Phase 3 raises the minimum to 4, while the maximum is a fixed limit that the phase does not
  // move.
  EXPECT_EQ(node(2, inputDownscale).u32.min, 4u);
  EXPECT_EQ(node(2, inputDownscale).u32.max, 2147483647u);
  EXPECT_EQ(set(inputDownscale, 3, 2), valueOutOfRange);
  EXPECT_EQ(node(2, inputPhase).u32.max, 9u);
  EXPECT_EQ(node(1, inputPhase).u32.max, 4294967294u);
}

TEST_F(PublishedLimitsTest, GeneratorFrequencyAndAccuracyMinimaFollowTheirSetters) {
  ASSERT_EQ(setDouble(genFreq, 10.0, 3), 0);
  EXPECT_EQ(node(3, genAccuracy).u32.min, 7u);
  EXPECT_EQ(node(0, genAccuracy).u32.min, 1u);
  ASSERT_EQ(set(genAccuracy, 100, 3), 0);
  EXPECT_EQ(node(3, genFreq).f64.min, 1.0);
  EXPECT_EQ(node(3, genFreq).f64.max, 125.0);
  EXPECT_EQ(setDouble(genFreq, 0.5, 3), valueOutOfRange);
  EXPECT_EQ(node(3, genAccuracy).u32.min, 7u) << "a refused frequency moves nothing";
}

// The maximum depends on the queue alone, 2040 with it on and 1 with it off; port 2 repeats the
// step in another trigger mode and gets the same limit.
TEST_F(PublishedLimitsTest, TheSoftwareTriggerMaximumFollowsTheQueueMode) {
  ASSERT_EQ(set(queueMode, 1, 0), 0);
  EXPECT_EQ(node(0, sendSoftwareTrigger).u32.max, 2040u) << "also in the generator mode, which writes nothing";
  EXPECT_EQ(node(1, sendSoftwareTrigger).u32.max, 1u);
  ASSERT_EQ(set(queueMode, 0, 0), 0);
  EXPECT_EQ(node(0, sendSoftwareTrigger).u32.max, 1u);

  ASSERT_EQ(set(areaTriggerMode, 2, 2), 0);
  ASSERT_EQ(set(queueMode, 1, 2), 0);
  EXPECT_EQ(node(2, sendSoftwareTrigger).u32.max, 2040u);
  EXPECT_EQ(node(2, sendSoftwareTrigger).u32.min, 1u);
}

// Replaces the session's SetUp and creates the instance with create(0), so the limits start from
// the default values: phase0's maximum is 0 here, where the tests above start from 6.
class DefaultSetLimitsTest : public PublishedLimitsSession {
protected:
  void SetUp() override { ASSERT_NE(create(0), nullptr); }
};

TEST_F(DefaultSetLimitsTest, TheDefaultSetLeavesEveryPortWithTheLimitsOfItsDefaults) {
  struct Case {
    std::int32_t id;
    std::uint32_t min, max;
  };
  // 1024 x 1024 at 0, 0; generator 40 MHz at accuracy 25; downscales 1, phases 0; queue off.
  const Case cases[] = {
      {width, 8, 8192},         {height, 2, 65535},     {xOffset, 0, 7160},  {yOffset, 0, 64509},
      {genAccuracy, 2, 65535},  {inputDownscale, 1, 2147483647},             {inputPhase, 0, 0},
      {downscale0, 1, 7},       {phase0, 0, 0},         {downscale1, 1, 7},  {phase1, 0, 0},
      {sendSoftwareTrigger, 1, 1},
  };
  // The offset maxima follow from the size of 1024: 7160 + 1024 = 8184 and 64509 + 1024 = 65533.
  // The size maxima, with both offsets at 0, are the full 8192 and 65535.
  for (std::uint32_t port = 0; port < 4; ++port) {
    for (const Case& c : cases) {
      EXPECT_EQ(node(port, c.id).u32.min, c.min) << port << ": " << c.id;
      EXPECT_EQ(node(port, c.id).u32.max, c.max) << port << ": " << c.id;
    }
    // Checked apart from the table because this limit is a double; 62.5 / 25 = 2.5 rounds up to
    // 3.0.
    EXPECT_EQ(node(port, genFreq).f64.min, 3.0) << port;
  }
}

}  // namespace
}  // namespace velq::testing
