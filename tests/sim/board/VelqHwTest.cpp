// velq_hw: the board's flat register file, shared with the control interface, and its refusals.
#include <gtest/gtest.h>

#include "interfaces/velq_hw.h"
#include "tests/sim/board/BoardSimTesting.h"

namespace velq::sim::testing {
namespace {

using VelqHwTest = BoardSimTest;

TEST_F(VelqHwTest, ReadsBackAll64BitsOfAWrite) {
  // All eight bytes differ, so a lost half or swapped bytes would show.
  ASSERT_EQ(hwWriteRegister(board, 0x1000, 0x0123456789ABCDEFull), 0);
  std::uint64_t value = 0;
  ASSERT_EQ(hwReadRegister(board, 0x1000, &value), 0);
  EXPECT_EQ(value, 0x0123456789ABCDEFull);
}

TEST_F(VelqHwTest, UnwrittenRegistersReadZeroUpToTheLastAddress) {
  std::uint64_t value = 1;
  // The highest valid address; 0x01000000, one above it, is refused in the last test. The value
  // starts at 1 so that the 0 must come from the read.
  ASSERT_EQ(hwReadRegister(board, 0x00FFFFFF, &value), 0);
  EXPECT_EQ(value, 0u);
}

TEST_F(VelqHwTest, SharesTheRegisterFileWithTheControlInterface) {
  // Checked in both directions, a write through each interface being read through the other.
  ASSERT_EQ(boardsim_write_register(board, 0x40, 7), 0);
  std::uint64_t value = 0;
  ASSERT_EQ(hwReadRegister(board, 0x40, &value), 0);
  EXPECT_EQ(value, 7u);

  ASSERT_EQ(hwWriteRegister(board, 0x44, 9), 0);
  ASSERT_EQ(boardsim_read_register(board, 0x44, &value), 0);
  EXPECT_EQ(value, 9u);
}

TEST_F(VelqHwTest, BoardsKeepTheirOwnRegisters) {
  void* other = boardsim_create_board();
  hwWriteRegister(board, 0x10, 1);
  // Starts at 5, so the 0 is really read from the other board, where address 0x10 was not written.
  std::uint64_t value = 5;
  ASSERT_EQ(hwReadRegister(other, 0x10, &value), 0);
  EXPECT_EQ(value, 0u);
}

TEST_F(VelqHwTest, RefusesBadCallsAndLeavesTheValueUntouched) {
  void* destroyed = boardsim_create_board();
  // The pointer is kept after the board is gone and must be refused like a null one.
  ASSERT_EQ(boardsim_destroy_board(destroyed), 0);
  struct Case {
    const char* what;
    void* board;
    std::uint32_t address;
    std::int32_t code;
  };
  for (const Case& bad : {Case{"null board", nullptr, 0, BOARDSIM_ERR_INVALID_HANDLE},
                          Case{"destroyed board", destroyed, 0, BOARDSIM_ERR_INVALID_HANDLE},
                          Case{"address past the file", board, 0x01000000, BOARDSIM_ERR_BAD_ADDRESS}}) {
    SCOPED_TRACE(bad.what);
    // A fresh 42 for each row; it must survive the refused read, so callers may rely on their
    // variable being left alone.
    std::uint64_t value = 42;
    EXPECT_EQ(hwWriteRegister(bad.board, bad.address, 1), bad.code);
    EXPECT_EQ(hwReadRegister(bad.board, bad.address, &value), bad.code);
    EXPECT_EQ(value, 42u);
  }
  EXPECT_EQ(hwReadRegister(board, 0, nullptr), BOARDSIM_ERR_NULL_POINTER);
  // Two refused calls in each of the three rows and the read into null make 2 * 3 + 1 = 7. Another
  // failing call in this test has to be added to the count.
  EXPECT_EQ(boardsim_log_error_count(), 7u);
}

}  // namespace
}  // namespace velq::sim::testing
