// The call log: every call of the stand-ins in order with its arguments and result, errors
// marked, printable lines, and a bounded ring that logging can be switched off for.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/ParameterValues.h"
#include "interfaces/bitrun.h"
#include "interfaces/velq_hw.h"
#include "tests/sim/board/BoardSimTesting.h"

namespace velq::sim::testing {
namespace {

using CallLogTest = RuntimeTest;

BoardsimLogEntry entryAt(std::uint64_t i) {
  // The entry starts zeroed, so a failed read marks the test as failed and hands back empty fields
  // instead of stray data.
  BoardsimLogEntry entry{};
  EXPECT_EQ(boardsim_log_entry(i, &entry), 0);
  return entry;
}

std::string lineAt(std::uint64_t i) {
  // A line of 512 characters or more would be cut here, and comparisons with the full length would
  // then no longer hold.
  char line[512];
  EXPECT_GT(boardsim_log_line(i, line, sizeof line), 0);
  return line;
}

TEST_F(CallLogTest, RecordsAParameterWriteWithItsDesignParameterName) {
  // The id is looked up before the log is cleared, because the lookup is itself a logged call and
  // would otherwise take entry 0.
  const std::int32_t width = idOf("Width");
  boardsim_log_clear();
  const std::uint32_t value = 0x01020304;
  ASSERT_EQ(fg.setParameterWithType(handle, width, &value, 2, ValueType::UInt32), 0);

  ASSERT_EQ(boardsim_log_count(), 1u);
  const BoardsimLogEntry entry = entryAt(0);
  // Clearing the log also restarts the sequence numbers at 0.
  EXPECT_EQ(entry.sequence, 0u);
  EXPECT_STREQ(entry.function, "Fg_setParameterWithType");
  EXPECT_EQ(entry.handle, reinterpret_cast<std::uintptr_t>(handle));
  EXPECT_EQ(entry.id, width);
  EXPECT_STREQ(entry.name, "Width");
  EXPECT_EQ(entry.dma, 2);
  EXPECT_EQ(entry.type, ValueType::UInt32);
  ASSERT_EQ(entry.valueSize, 4u);
  EXPECT_EQ(std::memcmp(entry.value, &value, 4), 0);
  EXPECT_EQ(entry.result, 0);
  EXPECT_EQ(entry.isError, 0);
}

TEST_F(CallLogTest, RecordsTheCallsOfAllThreeLibrariesInOrder) {
  boardsim_log_clear();
  hapGetRegisterAddress(design, "Wide");
  hwWriteRegister(board, 0x2000, 7);
  std::uint64_t value = 0;
  hwReadRegister(board, 0x2000, &value);
  fg.getLastErrorNumber(handle);

  ASSERT_EQ(boardsim_log_count(), 4u);
  EXPECT_STREQ(entryAt(0).function, "hapGetRegisterAddress");
  EXPECT_STREQ(entryAt(0).name, "Wide");
  EXPECT_EQ(entryAt(0).result, 0x2000);
  EXPECT_STREQ(entryAt(1).function, "hwWriteRegister");
  EXPECT_EQ(entryAt(1).address, 0x2000u);
  // The value 7 is logged with the full 8 bytes of the register value, not with the fewest bytes
  // that hold it.
  EXPECT_EQ(entryAt(1).valueSize, 8u);
  EXPECT_STREQ(entryAt(2).function, "hwReadRegister");
  // The read is logged with the value it delivered. The first byte holds the 7 because the lowest
  // byte comes first on a little-endian machine.
  EXPECT_EQ(entryAt(2).value[0], 7u);
  EXPECT_STREQ(entryAt(3).function, "Fg_getLastErrorNumber");
  // A call that takes no DMA index is logged with -1, which cannot be mistaken for index 0.
  EXPECT_EQ(entryAt(3).dma, -1);
}

TEST_F(CallLogTest, MarksBadCallsAsErrorsWithTheirReason) {
  boardsim_log_clear();
  std::uint32_t value = 0;
  fg.getParameterWithType(handle, 12345, &value, 0, ValueType::UInt32);
  // The argument idOf is evaluated first and logs an entry of its own. The bad read is therefore
  // entry 0, the name lookup entry 1 and this good read entry 2, which is the line checked below.
  fg.getParameterWithType(handle, idOf("Width"), &value, 0, ValueType::UInt32);

  EXPECT_EQ(boardsim_log_error_count(), 1u);
  const BoardsimLogEntry bad = entryAt(0);
  EXPECT_EQ(bad.isError, 1);
  EXPECT_EQ(bad.result, BOARDSIM_ERR_UNKNOWN_ID);
  EXPECT_STREQ(bad.note, "unknown parameter id");
  EXPECT_NE(lineAt(0).find("Fg_getParameterWithType"), std::string::npos);
  EXPECT_NE(lineAt(0).find("ERROR: unknown parameter id"), std::string::npos);
  EXPECT_EQ(lineAt(2).find("ERROR"), std::string::npos);
  EXPECT_NE(lineAt(2).find("name=\"Width\""), std::string::npos);
}

TEST_F(CallLogTest, PrintableLineIsCutToTheBufferAndTellsItsLength) {
  char shortLine[8];
  const std::int64_t length = boardsim_log_line(0, shortLine, sizeof shortLine);
  // The result is the length of the whole line, not of the part that fitted. The buffer of 8 holds
  // 7 characters and the terminator.
  EXPECT_EQ(static_cast<std::size_t>(length), lineAt(0).size());
  EXPECT_EQ(std::strlen(shortLine), 7u);
  // A null buffer of size 0 asks for the length alone.
  EXPECT_EQ(boardsim_log_line(0, nullptr, 0), length);
  // Valid indices end at the count minus one, so the count itself is the first one refused.
  EXPECT_LT(boardsim_log_line(boardsim_log_count(), shortLine, sizeof shortLine), 0);
  BoardsimLogEntry entry{};
  EXPECT_LT(boardsim_log_entry(boardsim_log_count(), &entry), 0);
}

TEST_F(CallLogTest, SwitchedOffItNeitherKeepsNorCounts) {
  boardsim_log_clear();
  boardsim_log_enable(0);
  hwWriteRegister(board, 0, 1);
  // The total is checked instead of the count, to show that a call made while logging is off is
  // not even numbered.
  EXPECT_EQ(boardsim_log_total(), 0u);
  boardsim_log_enable(1);
  hwWriteRegister(board, 0, 1);
  EXPECT_EQ(boardsim_log_total(), 1u);
}

TEST_F(CallLogTest, KeepsTheNewestEntriesWhenFull) {
  boardsim_log_clear();
  constexpr std::uint64_t extra = 10;
  for (std::uint64_t i = 0; i < BOARDSIM_LOG_CAPACITY + extra; ++i) {
    hwWriteRegister(board, 0, i);
  }
  // The count stops at the capacity while the total goes on. With 10 writes too many, sequences 0
  // to 9 are dropped, so index 0 now holds sequence 10 and the last index holds the capacity plus
  // 9.
  EXPECT_EQ(boardsim_log_count(), std::uint64_t{BOARDSIM_LOG_CAPACITY});
  EXPECT_EQ(boardsim_log_total(), BOARDSIM_LOG_CAPACITY + extra);
  EXPECT_EQ(entryAt(0).sequence, extra);
  EXPECT_EQ(entryAt(BOARDSIM_LOG_CAPACITY - 1).sequence, BOARDSIM_LOG_CAPACITY + extra - 1);
}

TEST_F(CallLogTest, ResetEmptiesTheLogAndSwitchesItOn) {
  boardsim_log_enable(0);
  boardsim_reset();
  EXPECT_EQ(boardsim_log_count(), 0u);
  // The reset has already ended this design, so the release is a bad call, but it is logged all
  // the same and shows that logging is on again.
  hapRelease(design);
  EXPECT_EQ(boardsim_log_count(), 1u);
}

}  // namespace
}  // namespace velq::sim::testing
