// Twin2xPlaneMosaic8's Bayer pattern: the code both Bayer stages are told, shifted by odd offsets.
#include <array>

#include "tests/applets/Twin2xPlaneMosaic8/Mosaic8Session.h"

namespace velq::testing {
namespace {

constexpr std::int32_t xOffsetId = 300;
constexpr std::int32_t yOffsetId = 400;
constexpr std::int32_t bayerInit = 13020;

using BayerPatternTest = Mosaic8Session;

// The code told to the design for each pattern with an even x offset (the only kind a host can
// set, in steps of 8) and an even or an odd y offset.
TEST_F(BayerPatternTest, AnOddYOffsetShiftsThePatternBothBayerStagesAreTold) {
  const std::array<std::array<std::uint64_t, 2>, 4> codes{{{0, 2}, {1, 3}, {2, 0}, {3, 1}}};
  for (std::uint32_t pattern = 0; pattern < 4; ++pattern) {
    for (std::uint32_t yOffset = 0; yOffset < 2; ++yOffset) {
      ASSERT_EQ(set(xOffsetId, 0), 0);
      ASSERT_EQ(set(yOffsetId, 0), 0);
      ASSERT_EQ(set(bayerInit, pattern), 0);
      ASSERT_EQ(set(xOffsetId, 8), 0);
      ASSERT_EQ(set(yOffsetId, yOffset), 0);
      EXPECT_EQ(imageValue("Bayer_White_BayerInit", 0), codes[pattern][yOffset]) << pattern << " " << yOffset;
      EXPECT_EQ(imageValue("Bayer_Bayer_BayerInit", 0), codes[pattern][yOffset]) << pattern << " " << yOffset;
    }
  }
  EXPECT_EQ(set(bayerInit, 4), valueOutOfRange);
}

// A failed Bayer write after the offset's register: the offset's cache goes back, the register
// keeps the new offset.
TEST_F(BayerPatternTest, AFailedBayerWriteRestoresTheCachedOffset) {
  boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_NAME, 0, "Device1_Process0_Bayer_White_BayerInit", 0,
                     -3333);
  EXPECT_EQ(set(yOffsetId, 1), -3333);
  EXPECT_EQ(get(yOffsetId), 0u);
  EXPECT_EQ(imageValue("Buffer_0_DRAM_A_0_YOffset", 0), 1u);
}

}  // namespace
}  // namespace velq::testing
