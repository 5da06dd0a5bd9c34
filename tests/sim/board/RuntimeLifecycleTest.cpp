// grabcore5's handles: initialisation and its error number, freeing, the applet id and the
// acquisition pass-throughs on the simulated board.
#include <gtest/gtest.h>

#include "interfaces/bitrun.h"
#include "tests/sim/board/BoardSimTesting.h"

namespace velq::sim::testing {
namespace {

using RuntimeLifecycleTest = RuntimeTest;

TEST_F(RuntimeLifecycleTest, BothInitialisationsOpenADistinctHandle) {
  void* second = fg.initHandle("BoardSimTestDesign.hap", board, design);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, handle);
  // The board now has two open handles, and the control interface answers the one opened last.
  EXPECT_EQ(boardsim_runtime_handle_of(board), second);
  EXPECT_EQ(fg.getLastErrorNumber(second), 0);
}

TEST_F(RuntimeLifecycleTest, FailedInitialisationLeavesItsErrorNumberForTheNullHandle) {
  void* released = loadTestDesign();
  // The pointer is kept after the release on purpose: it serves below as a design that is no
  // longer valid.
  hapRelease(released);
  struct Case {
    const char* what;
    const char* designName;
    void* board;
    void* design;
  };
  // Each row spoils one argument and leaves the others good. The row without a design name must
  // stay last, because the check after the loop expects the code of that failure.
  const Case cases[] = {{"no board", "x.hap", nullptr, design},
                        {"design as board", "x.hap", design, design},
                        {"released design", "x.hap", board, released},
                        {"no design name", nullptr, board, design}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set back to 0 before each of the two calls; otherwise the number left by the previous
    // failure would satisfy the check on its own.
    boardsim_set_init_error_number(0);
    EXPECT_EQ(fg.initHandleSlaveAware(c.designName, c.board, c.design, 0), nullptr);
    EXPECT_NE(fg.getLastErrorNumber(nullptr), 0);
    boardsim_set_init_error_number(0);
    EXPECT_EQ(fg.initHandle(c.designName, c.board, c.design), nullptr);
    EXPECT_NE(fg.getLastErrorNumber(nullptr), 0);
  }
  // A later success keeps the number of the last failure.
  ASSERT_NE(fg.initHandle("x.hap", board, design), nullptr);
  // The null name in the last row gave this code, and the successful initialisation in between has
  // not reset it. An open handle's own number behaves differently: there a success sets it back to
  // 0.
  EXPECT_EQ(fg.getLastErrorNumber(nullptr), BOARDSIM_ERR_NULL_POINTER);
}

TEST_F(RuntimeLifecycleTest, NullHandleErrorNumberIsSettable) {
  boardsim_set_init_error_number(-4711);
  EXPECT_EQ(fg.getLastErrorNumber(nullptr), -4711);
}

TEST_F(RuntimeLifecycleTest, HandleOutlivesTheReleaseOfItsDesign) {
  // The caller may release its design once the runtime is open; looking up a parameter through the
  // handle still works.
  ASSERT_EQ(hapRelease(design), 0);
  EXPECT_NE(idOf("Width"), 0);
}

TEST_F(RuntimeLifecycleTest, FreedHandleAnswersEveryCallWithAnError) {
  ASSERT_EQ(fg.freeGrabber(handle), 0);
  // Cleared after the successful free, so that the count of 5 below covers exactly the five
  // refused calls that follow.
  boardsim_log_clear();
  EXPECT_EQ(fg.freeGrabber(handle), BOARDSIM_ERR_INVALID_HANDLE);
  EXPECT_EQ(fg.getAppletId(handle, 0), BOARDSIM_ERR_INVALID_HANDLE);
  // This call can only answer null, but it is logged as an error like the four that answer a code.
  EXPECT_EQ(fg.getParameterInfo(handle, 0), nullptr);
  EXPECT_EQ(fg.acquireEx(handle, 0, 1, 0, nullptr), BOARDSIM_ERR_INVALID_HANDLE);
  EXPECT_EQ(fg.getLastPicNumberEx(handle, 0, nullptr), BOARDSIM_ERR_INVALID_HANDLE);
  EXPECT_EQ(boardsim_log_error_count(), 5u);
  // Freeing also takes the handle off the board, so the control interface finds no runtime there.
  EXPECT_EQ(boardsim_runtime_handle_of(board), nullptr);
}

TEST_F(RuntimeLifecycleTest, AnswersTheAppletId) { EXPECT_EQ(fg.getAppletId(handle, 0), BOARDSIM_APPLET_ID); }

TEST_F(RuntimeLifecycleTest, CountsOnlyThePicturesDeliveredWhileAcquiring) {
  // Nothing is acquiring on DMA 1 yet, so these 5 pictures are refused and not kept for later: the
  // count read after the start is 0, not 5.
  EXPECT_EQ(boardsim_deliver_pictures(board, 1, 5), BOARDSIM_ERR_ACQUISITION);
  ASSERT_EQ(fg.acquireEx(handle, 1, 100, 0, nullptr), 0);
  EXPECT_EQ(fg.getLastPicNumberEx(handle, 1, nullptr), 0);
  EXPECT_EQ(boardsim_deliver_pictures(board, 1, 3), 3);
  EXPECT_EQ(fg.getLastPicNumberEx(handle, 1, nullptr), 3);
  // Each DMA index has its own count; the 3 pictures on DMA 1 leave DMA 0 at 0.
  EXPECT_EQ(fg.getLastPicNumberEx(handle, 0, nullptr), 0);
  ASSERT_EQ(fg.stopAcquireEx(handle, 1, nullptr, 0), 0);
  EXPECT_EQ(boardsim_deliver_pictures(board, 1, 1), BOARDSIM_ERR_ACQUISITION);
  // Stopping keeps the last picture number, so it can still be read afterwards.
  EXPECT_EQ(fg.getLastPicNumberEx(handle, 1, nullptr), 3);
}

TEST_F(RuntimeLifecycleTest, BlockingWaitAnswersATimeoutInsteadOfWaiting) {
  ASSERT_EQ(fg.acquireEx(handle, 0, 10, 0, nullptr), 0);
  boardsim_deliver_pictures(board, 0, 2);
  // Picture 2 has already been delivered, so the wait is met at once. Picture 3 has not, and
  // nothing in this test would deliver it during the call, so the next wait ends in the timeout
  // code.
  EXPECT_EQ(fg.getLastPicNumberBlockingEx(handle, 2, 0, 5, nullptr), 2);
  EXPECT_EQ(fg.getLastPicNumberBlockingEx(handle, 3, 0, 5, nullptr), BOARDSIM_ERR_TIMEOUT);
  EXPECT_EQ(fg.getLastErrorNumber(handle), BOARDSIM_ERR_TIMEOUT);
}

TEST_F(RuntimeLifecycleTest, RefusesToStartTwiceOrStopWhileIdle) {
  // DMA 2 has not been started, so there is nothing to stop. The second start further down gets
  // the same code for the opposite reason.
  EXPECT_EQ(fg.stopAcquireEx(handle, 2, nullptr, 0), BOARDSIM_ERR_ACQUISITION);
  ASSERT_EQ(fg.acquireEx(handle, 2, 1, 0, nullptr), 0);
  EXPECT_EQ(fg.acquireEx(handle, 2, 1, 0, nullptr), BOARDSIM_ERR_ACQUISITION);
  // The board has DMA indices 0 to 3, so 4 is the first one refused, and with a code of its own.
  EXPECT_EQ(fg.acquireEx(handle, 4, 1, 0, nullptr), BOARDSIM_ERR_INVALID_DMA);
  EXPECT_EQ(fg.getLastErrorNumber(handle), BOARDSIM_ERR_INVALID_DMA);
}

TEST_F(RuntimeLifecycleTest, FreeingTheHandleEndsItsAcquisitions) {
  ASSERT_EQ(fg.acquireEx(handle, 0, 1, 0, nullptr), 0);
  ASSERT_EQ(fg.freeGrabber(handle), 0);
  void* next = fg.initHandle("x.hap", board, design);
  // DMA 0 was running under the freed handle. Had that acquisition survived, this start would be
  // refused as a second one.
  EXPECT_EQ(fg.acquireEx(next, 0, 1, 0, nullptr), 0);
}

TEST_F(RuntimeLifecycleTest, AnswersTheStatusValuesSetOnTheBoard) {
  // The value needs more than 32 bits, so an answer cut to 32 bits on the way would not compare
  // equal.
  ASSERT_EQ(boardsim_set_status(board, 7, 3, -123456789012), 0);
  EXPECT_EQ(fg.getStatusEx(handle, 7, 0, 3, nullptr), -123456789012);
  // A status that was not set answers 0, so a caller cannot tell it from one set to 0. An index
  // outside the range is refused instead.
  EXPECT_EQ(fg.getStatusEx(handle, 7, 0, 2, nullptr), 0);
  EXPECT_EQ(fg.getStatusEx(handle, 7, 0, -1, nullptr), BOARDSIM_ERR_INVALID_DMA);
}

}  // namespace
}  // namespace velq::sim::testing
