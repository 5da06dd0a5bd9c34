// The tick conversions and the camera status composition of the getters.
#include <gtest/gtest.h>

#include <limits>

#include "applets/common/shapes/GetterShapes.h"

namespace velq {
namespace {

// The tick numbers imply a 62.5 MHz clock: 250000 ticks of 16 ns are 4000 µs, and 62.5 million /
// 62500 is 1000 Hz.
TEST(GetterConversion, TicksBecomeMicrosecondsAndHertz) {
  EXPECT_EQ(ticksToMicroseconds(250000), 4000.0);
  // Debounce counts steps of 48 ns, three ticks each: 21 * 0.048 = 1.008.
  EXPECT_DOUBLE_EQ(debounceToMicroseconds(21), 1.008);
  EXPECT_DOUBLE_EQ(periodToHertz(62500), 1000.0);
  // A zero period gives infinity instead of an error.
  EXPECT_EQ(periodToHertz(0), std::numeric_limits<double>::infinity());
}

TEST(GetterConversion, ARateReadsBackThroughItsTickPeriodUnrounded) {
  // Exact comparison: the last-bit error of the double arithmetic is part of the result.
  EXPECT_EQ(rateThroughTicks(8.0), 8.000000000000002);
  EXPECT_EQ(rateThroughTicks(30.0), 30.0);
}

TEST(GetterConversion, TheBufferStateReplacesBitsFiveToSevenOfTheRuntimeStatus) {
  // Last row: 0x123 without bits 5 to 7 is 0x103; fill level 80 adds 0xC0 and the overflow 0x20,
  // giving 0x1E3.
  const struct {
    std::uint32_t runtimeStatus, fillLevel, overflow, expected;
  } cases[] = {
      {0x00, 24, 0, 0x00}, {0x00, 25, 0, 0x40}, {0x00, 49, 0, 0x40}, {0x00, 50, 0, 0x80},
      {0x00, 74, 0, 0x80}, {0x00, 75, 0, 0xC0}, {0xFF, 0, 0, 0x1F},  {0x1F, 0, 1, 0x3F},
      {0x123, 80, 1, 0x1E3},
  };
  for (const auto& c : cases)
    EXPECT_EQ(withBufferStatus(c.runtimeStatus, c.fillLevel, c.overflow), c.expected)
        << c.runtimeStatus << " " << c.fillLevel << " " << c.overflow;
}

}  // namespace
}  // namespace velq
