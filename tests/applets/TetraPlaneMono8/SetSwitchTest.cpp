// Parameter writes through the host's set entry: the setters of the runtime timeout, the camera
// format and the output format, and the type code that the switch does not consult.
#include <cstdint>

#include "tests/applets/common/SetterSession.h"

namespace velq::testing {
namespace {

using SetSwitchTest = SetterSession;

// Probes both ends of the range: 1 and 2147483647 are refused, their neighbours 2 and 2147483646
// accepted.
TEST_F(SetSwitchTest, TheTimeoutGoesToTheRuntimeOfTheCamerasDmaIndexWithinItsRange) {
  EXPECT_EQ(set(600, 1, 2), valueOutOfRange);
  EXPECT_EQ(set(600, 2147483647u, 2), valueOutOfRange);
  EXPECT_EQ(get(600, 2), 1000000u);
  // Drops the calls logged so far, so the single entry expected below is the write of the next
  // set.
  boardsim_log_clear();
  EXPECT_EQ(set(600, 2, 2), 0);
  const auto writes = loggedCalls("Fg_setParameterWithType");
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].id, 600);
  EXPECT_EQ(writes[0].dma, 2);
  EXPECT_EQ(writes[0].type, 2);
  EXPECT_EQ(get(600, 2), 2u);
  EXPECT_EQ(get(600, 1), 1000000u) << "only camera 2's block changes";
  EXPECT_EQ(set(600, 2147483646u, 3), 0);
}

// The runtime's own code comes back to the host and becomes the last error; the cached value may
// change only after the runtime has accepted the write.
TEST_F(SetSwitchTest, ATimeoutTheRuntimeRefusesKeepsThePreviousValue) {
  boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_ID, 600, nullptr, 0, -77);
  EXPECT_EQ(set(600, 5000), -77);
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), -77);
  EXPECT_EQ(get(600), 1000000u);
}

// Camera 1 shows twice in the write, in the register's name and in the DMA index.
TEST_F(SetSwitchTest, TheCameraFormatIsWrittenToTheCamerasPixelFormatRegister) {
  boardsim_log_clear();
  EXPECT_EQ(set(11011, 7, 1), 0);  // MONO14
  const auto writes = loggedCalls("Fg_setParameterWithType");
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_STREQ(writes[0].name, "Device1_Process1_Cam_PixelFormat");
  EXPECT_EQ(writes[0].dma, 1);
  EXPECT_EQ(get(11011, 1), 7u);
  EXPECT_EQ(set(11011, 8, 1), valueOutOfRange);
  EXPECT_EQ(get(11011, 1), 7u);
}

// Counts the whole log, not just the writes, so neither setter may reach the board at all.
TEST_F(SetSwitchTest, OutputFormatAndBitAlignmentAreOnlyCached) {
  boardsim_log_clear();
  EXPECT_EQ(set(700, 3), 0);
  EXPECT_EQ(set(4010, 0), 0);
  EXPECT_EQ(boardsim_log_count(), 0u);
  EXPECT_EQ(get(4010), 0u);
  EXPECT_EQ(set(700, 2), valueOutOfRange);
  EXPECT_EQ(set(4010, 2), valueOutOfRange);
  EXPECT_EQ(get(700), 3u);
  EXPECT_EQ(get(4010), 0u);
}

// Type code 5 accompanies a 64-bit value whose upper half is all ones. The result 0x1234, which is
// 4660, shows that 32 bits were read; the full value would lie far above the timeout's range.
TEST_F(SetSwitchTest, TheTypeCodeDoesNotChangeHowAnIntegerIsRead) {
  const std::uint64_t wide = 0xFFFFFFFF00001234u;
  EXPECT_EQ(applet().Fg_setParameterWithType(slot(), 600, &wide, 0, 5), 0);
  EXPECT_EQ(get(600), 0x1234u);
}

}  // namespace
}  // namespace velq::testing
