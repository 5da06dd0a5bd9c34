// The setter shape: validation codes, caching, restoring on a failed write, and throwOnError.
#include "applets/common/shapes/Setter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <new>
#include <string>

namespace velq {
namespace {

// Exercises the setter helpers in the order a setter needs them: a check yields a code, and
// applySetting takes that code with the cached field, the new value, the board writes and an
// optional limit update. The boundBelow and boundAbove tests cover the limits one parameter sets
// for another. Each applySetting test uses a local field and lambdas that record whether they ran,
// so no board is needed.
constexpr std::array<EnumEntry, 2> onOff{{{"Off", 0, "FG_OFF"}, {"On", 1, "FG_ON"}}};

TEST(SetterChecks, AnswerTheDocumentedCodes) {
  EXPECT_EQ(checkRange(2u, 2u, 2147483646u), valueAccepted);
  EXPECT_EQ(checkRange(1u, 2u, 2147483646u), -6000);
  // One above the maximum still fits in 32 unsigned bits, so the comparison must be unsigned; as a
  // signed number the limit would already be the last value but one.
  EXPECT_EQ(checkRange(2147483647u, 2u, 2147483646u), -6000);
  EXPECT_EQ(checkRange(3.0, 3.0, 125.0), valueAccepted);
  // Every ordered comparison with NaN is false, so a check that merely looks for value < minimum
  // or value > maximum would let it through.
  EXPECT_EQ(checkRange(std::nan(""), 3.0, 125.0), -6000);
  EXPECT_EQ(checkRange(std::numeric_limits<double>::infinity(), 3.0, 125.0), -6000);
  EXPECT_EQ(checkTable(1u, onOff), valueAccepted);
  EXPECT_EQ(checkTable(2u, onOff), -6000);
  EXPECT_EQ(checkStep(1024u, 4u), valueAccepted);
  EXPECT_EQ(checkStep(1026u, 4u), -7080);
}

TEST(DependentBounds, SaturateAtZeroAndAtTheTopOfThirtyTwoBits) {
  EXPECT_EQ(boundBelow(7u, 1u), 6u);
  EXPECT_EQ(boundBelow(1u, 1u), 0u);
  EXPECT_EQ(boundBelow(0u, 1u), 0u);
  // Plain unsigned subtraction would wrap here to 8196, a believable but wrong limit; the same
  // goes for the sum below of 1 and 4294967295, which would wrap to 0.
  EXPECT_EQ(boundBelow(8192u, 4294967292u), 0u);
  EXPECT_EQ(boundAbove(3u, 1u), 4u);
  EXPECT_EQ(boundAbove(4294967294u, 1u), 4294967295u);
  EXPECT_EQ(boundAbove(4294967295u, 1u), 4294967295u);
  EXPECT_EQ(boundAbove(1u, 4294967295u), 4294967295u);
}

TEST(ApplySetting, CachesTheValueAndRunsTheLimitUpdateAfterTheWrites) {
  std::uint32_t field = 7;
  int writes = 0;
  bool updated = false;
  EXPECT_TRUE(applySetting(field, 9u, valueAccepted, true, [&] { ++writes; }, [&] { updated = true; }));
  EXPECT_EQ(field, 9u);
  EXPECT_EQ(writes, 1);
  EXPECT_TRUE(updated);
}

TEST(ApplySetting, ARejectedValueChangesNothingAndThrowsOnlyWhenAsked) {
  std::uint32_t field = 7;
  bool wrote = false;
  EXPECT_FALSE(applySetting(field, 1u, -6000, false, [&] { wrote = true; }));
  try {
    applySetting(field, 1u, -7080, true, [&] { wrote = true; });
    ADD_FAILURE() << "no code thrown";
  } catch (int code) {
    EXPECT_EQ(code, -7080);
  }
  EXPECT_EQ(field, 7u);
  EXPECT_FALSE(wrote);
}

TEST(ApplySetting, AFailedWriteRestoresThePreviousValueAndSkipsTheLimitUpdate) {
  for (bool throwOnError : {false, true}) {
    double field = 1.5;
    bool updated = false;
    double cachedDuringWrite = 0.0;
    const auto failingWrite = [&] {
      // Reads the field from inside the write, the one moment when the new value can be seen
      // before the failure rolls it back.
      cachedDuringWrite = field;
      throw int{-3003};
    };
    try {
      // With throwOnError false the int thrown by the write becomes a false return; with true it
      // leaves the call, and the next line is never reached.
      EXPECT_FALSE(applySetting(field, 2.5, valueAccepted, throwOnError, failingWrite, [&] { updated = true; }));
      EXPECT_FALSE(throwOnError) << "the code should have been thrown";
    } catch (int code) {
      EXPECT_TRUE(throwOnError);
      EXPECT_EQ(code, -3003);
    }
    EXPECT_EQ(cachedDuringWrite, 2.5) << "the new value is cached before the write";
    EXPECT_EQ(field, 1.5);
    EXPECT_FALSE(updated);
  }
}

// An allocation that fails, say, while a file is read for the value.
TEST(ApplySetting, AnyOtherExceptionRestoresThePreviousValueAndPassesOn) {
  for (bool throwOnError : {false, true}) {
    std::string field = "/luts/previous.lut";
    bool updated = false;
    // throwOnError governs int codes alone: bad_alloc reaches the caller for both settings, but
    // the old string must be back in the field first.
    EXPECT_THROW(applySetting(field, std::string("/luts/refused.lut"), valueAccepted, throwOnError,
                              [] { throw std::bad_alloc(); }, [&] { updated = true; }),
                 std::bad_alloc);
    EXPECT_EQ(field, "/luts/previous.lut");
    EXPECT_FALSE(updated);
  }
}

}  // namespace
}  // namespace velq
