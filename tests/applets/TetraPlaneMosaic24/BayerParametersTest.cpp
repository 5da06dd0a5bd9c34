// The Bayer pattern and the three white-balance gains of a port through the host's set and get
// entries: what each accepts, the design registers of the port's process it writes, and what a
// refused value or a write the runtime rejects leaves behind.
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "tests/applets/TetraPlaneMosaic24/BayerParameters.h"
#include "tests/applets/common/SetterSession.h"

namespace velq::testing {
namespace {

using namespace mosaic24;

// Sets the Bayer pattern and the gains through the host's entries and compares the return code,
// the value read back and what reached the simulated board. The code here is the one that injected
// faults return for a write, which tells a rejection by the runtime from valueOutOfRange, the
// setters' own refusal. A refused value must produce no write at all, while a rejected one is
// attempted and must leave the cached value as it was. Tests that count writes clear the log just
// before the calls they count, because earlier writes are logged too.
constexpr std::int32_t rejected = -77;

// A fresh instance without the default set, so that no Bayer register has been written yet.
class BayerParametersTest : public SetterSession {
protected:
  BayerParametersTest() : SetterSession("TetraPlaneMosaic24") {}

  bool written(const std::string& name, std::uint32_t dma) {
    std::uint64_t value = 0;
    return boardsim_get_design_value(board_, name.c_str(), dma, &value) == 1;
  }
  // The simulator hands back a register as 64 raw bits. They are reinterpreted, not converted: a
  // numeric conversion would turn the bit pattern of 1.0 into a huge integer value.
  double designDouble(const std::string& name, std::uint32_t dma) {
    return std::bit_cast<double>(designValue(name.c_str(), dma));
  }
  // The fault is matched by design register name, so the other registers of the same port still
  // accept writes. A failed assertion here leaves only this helper, and the calling test goes on.
  void rejectWritesTo(const std::string& name) {
    ASSERT_EQ(boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_NAME, 0, name.c_str(), 0, rejected), 0);
  }
};

TEST_F(BayerParametersTest, GainsFromZeroToTheLimitAreWrittenAsTheyAreToThePortsCoefficient) {
  // Each gain gets a port of its own, blue 0, green 1 and red 2, so a write that went to a fixed
  // port would show up.
  std::uint32_t port = 0;
  for (const Gain& gain : gains) {
    // Both ends of the accepted range, which are themselves allowed, and one third, which has no
    // exact binary form and would change if it passed through a float or a rounded text.
    for (const double value : {0.0, largestGain, 1.0 / 3.0}) {
      SCOPED_TRACE(std::string(gain.coefficient) + " " + std::to_string(value));
      boardsim_log_clear();
      ASSERT_EQ(setDouble(gain.id, value, port), 0);
      const auto writes = loggedCalls("Fg_setParameterWithType");
      ASSERT_EQ(writes.size(), 1u);
      EXPECT_EQ(writes[0].name, processRegister(port, gain.coefficient));
      EXPECT_EQ(writes[0].dma, port);
      EXPECT_EQ(writes[0].type, 5);
      double sent = 0;
      // The log keeps the value as raw bytes, so they are copied into a double instead of being
      // read through a cast pointer.
      std::memcpy(&sent, writes[0].value, sizeof sent);
      EXPECT_EQ(sent, value) << "no scaling, no conversion to an integer";
      EXPECT_EQ(get<double>(gain.id, port), value);
    }
    ++port;
  }
}

TEST_F(BayerParametersTest, GainsOutsideTheLimitsAreRefusedAndNothingIsWritten) {
  for (const Gain& gain : gains) {
    // Gives the cache a value that is neither a limit nor the initial 1.0, so that a refusal that
    // reset or clamped the gain would be noticed.
    ASSERT_EQ(setDouble(gain.id, 2.5, 1), 0);
    boardsim_log_clear();
    // nextafter gives the closest double above the limit and denorm_min the closest one below
    // zero, so no tolerance is allowed at either end. NaN needs its own case because each ordered
    // comparison with it is false: a check for "below the minimum or above the maximum" would let
    // it pass.
    for (const double value : {4.0, 3.9991, std::nextafter(largestGain, 4.0), -1.0,
                               -std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()}) {
      EXPECT_EQ(setDouble(gain.id, value, 1), valueOutOfRange) << gain.coefficient << " " << value;
      EXPECT_EQ(get<double>(gain.id, 1), 2.5) << gain.coefficient << " " << value;
    }
    EXPECT_TRUE(loggedCalls("Fg_setParameterWithType").empty()) << gain.coefficient;
  }
}

TEST_F(BayerParametersTest, APatternGoesToTheFilterThenToTheWhiteBalanceOfThePortsProcess) {
  for (const std::uint32_t pattern : {3u, 0u, 2u, 1u}) {
    // Pattern 3 goes to port 0, 0 to port 3, 2 to port 1 and 1 to port 2. A pattern never equals
    // its port, so swapping the two arguments cannot pass unnoticed.
    const std::uint32_t port = 3 - pattern;
    SCOPED_TRACE(pattern);
    boardsim_log_clear();
    ASSERT_EQ(set(bayerInit, pattern, port), 0);
    const auto writes = loggedCalls("Fg_setParameterWithType");
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].name, processRegister(port, filterPattern));
    EXPECT_EQ(writes[1].name, processRegister(port, whiteBalancePattern));
    for (const BoardsimLogEntry& write : writes) {
      EXPECT_EQ(write.dma, port);
      EXPECT_EQ(write.type, 2);
      // 99 is no pattern, so a copy that did not happen cannot look like a match.
      std::uint32_t sent = 99;
      std::memcpy(&sent, write.value, sizeof sent);
      EXPECT_EQ(sent, pattern);
    }
    EXPECT_EQ(get(bayerInit, port), pattern);
  }
}

TEST_F(BayerParametersTest, PatternsOutsideTheTableAreRefusedAndNothingIsWritten) {
  // Pattern 1 differs from the initial pattern 2, so the checks below tell a kept value from a
  // reset one.
  ASSERT_EQ(set(bayerInit, 1, 2), 0);
  boardsim_log_clear();
  for (const std::uint32_t pattern : {4u, 0xFFFFFFFFu /* -1 */, 7u}) {
    EXPECT_EQ(set(bayerInit, pattern, 2), valueOutOfRange) << pattern;
    EXPECT_EQ(get(bayerInit, 2), 1u) << pattern;
  }
  EXPECT_TRUE(loggedCalls("Fg_setParameterWithType").empty());
}

TEST_F(BayerParametersTest, AGainTheRuntimeRejectsKeepsTheCachedGain) {
  for (const Gain& gain : gains) {
    // Has to come before the fault is added, since it must reach both the cache and the design
    // register to serve as the value that survives.
    ASSERT_EQ(setDouble(gain.id, 0.5, 2), 0);
    rejectWritesTo(processRegister(2, gain.coefficient));
    EXPECT_EQ(setDouble(gain.id, 3.0, 2), rejected) << gain.coefficient;
    EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), rejected);
    EXPECT_EQ(get<double>(gain.id, 2), 0.5) << gain.coefficient;
    EXPECT_EQ(designDouble(processRegister(2, gain.coefficient), 2), 0.5) << gain.coefficient;
  }
}

// The filter register written before a rejected white-balance write keeps the new pattern; a
// rejected filter write leaves the white-balance register alone.
TEST_F(BayerParametersTest, APatternTheRuntimeRejectsKeepsTheCachedPatternAndTheWritesBeforeIt) {
  ASSERT_EQ(set(bayerInit, 0, 1), 0);
  rejectWritesTo(processRegister(1, whiteBalancePattern));
  EXPECT_EQ(set(bayerInit, 3, 1), rejected);
  // The cached pattern changes only once both writes have succeeded. Here the filter register
  // already holds 3, while the white-balance register and the value the host reads stay at 0.
  EXPECT_EQ(get(bayerInit, 1), 0u);
  EXPECT_EQ(designValue(processRegister(1, filterPattern).c_str(), 1), 3u);
  EXPECT_EQ(designValue(processRegister(1, whiteBalancePattern).c_str(), 1), 0u);

  rejectWritesTo(processRegister(1, filterPattern));
  boardsim_log_clear();
  EXPECT_EQ(set(bayerInit, 1, 1), rejected);
  EXPECT_EQ(get(bayerInit, 1), 0u);
  // The rejected filter write is itself logged, so one entry means that nothing was tried after
  // it.
  EXPECT_EQ(loggedCalls("Fg_setParameterWithType").size(), 1u) << "the white-balance write is skipped";
  EXPECT_EQ(designValue(processRegister(1, whiteBalancePattern).c_str(), 1), 0u);
}

// The set and get entries take a gain as 8 bytes and a pattern as 4, whatever type code comes with it.
TEST_F(BayerParametersTest, TheTypeCodeDoesNotChangeHowAValueIsTakenOrReturned) {
  const double green = 1.75;
  // The last argument is the type code, here the one used for 32-bit values, and the one before it
  // is the port. Taking only 4 bytes of the double would give another gain.
  ASSERT_EQ(applet().Fg_setParameterWithType(slot(), scalingFactorGreen, &green, 2, 2), 0);
  EXPECT_EQ(designDouble(processRegister(2, "White_GreenCoefficient"), 2), green);
  double read = 0;
  ASSERT_EQ(applet().Fg_getParameterWithType(slot(), scalingFactorGreen, &read, 2, 2), 0);
  EXPECT_EQ(read, green);

  // The low half is the valid pattern 3 and the high half is all ones, so a setter that took 8
  // bytes because of type code 5 would see a number far out of range.
  const std::uint64_t wide = 0xFFFFFFFF00000003u;
  ASSERT_EQ(applet().Fg_setParameterWithType(slot(), bayerInit, &wide, 0, 5), 0);
  EXPECT_EQ(get(bayerInit, 0), 3u);
  std::uint64_t cell = 0xA5A5A5A5A5A5A5A5u;
  ASSERT_EQ(applet().Fg_getParameterWithType(slot(), bayerInit, &cell, 0, 5), 0);
  EXPECT_EQ(cell, 0xA5A5A5A500000003u) << "exactly 4 bytes written";
}

}  // namespace
}  // namespace velq::testing
