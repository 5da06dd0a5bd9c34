// Injected faults: each way of matching a call, one-time and lasting faults, and what a faulted
// call answers and leaves behind.
#include <gtest/gtest.h>

#include "framework/ParameterValues.h"
#include "interfaces/bitrun.h"
#include "interfaces/velq_hw.h"
#include "tests/sim/board/BoardSimTesting.h"

namespace velq::sim::testing {
namespace {

using FaultInjectionTest = RuntimeTest;

// Differs from the 0, 3 and null that the unfaulted calls here answer, so a result equal to it can
// only have come from the fault.
constexpr std::int64_t injected = -777;

TEST_F(FaultInjectionTest, FailsOnlyTheNthCallByOccurrence) {
  // The count starts at 1, so 2 means the second call after the fault is set. The argument before
  // the result is the lasting flag; 0 makes the fault good for one hit, which is why the third
  // write succeeds.
  ASSERT_EQ(boardsim_fault_add("hwWriteRegister", BOARDSIM_MATCH_OCCURRENCE, 2, nullptr, 0, injected), 0);
  EXPECT_EQ(hwWriteRegister(board, 0, 1), 0);
  EXPECT_EQ(hwWriteRegister(board, 0, 2), injected);
  EXPECT_EQ(hwWriteRegister(board, 0, 3), 0);
  std::uint64_t value = 0;
  boardsim_read_register(board, 0, &value);
  EXPECT_EQ(value, 3u) << "a faulted write has no effect";
}

TEST_F(FaultInjectionTest, LastingOccurrenceFaultFailsFromTheNthCallOn) {
  // With the lasting flag at 1 the same number becomes a threshold: call 1 still answers the
  // design's 3 registers, calls 2 and 3 both answer the fault.
  boardsim_fault_add("hapGetRegisterCount", BOARDSIM_MATCH_OCCURRENCE, 2, nullptr, 1, injected);
  EXPECT_EQ(hapGetRegisterCount(design), 3);
  EXPECT_EQ(hapGetRegisterCount(design), injected);
  EXPECT_EQ(hapGetRegisterCount(design), injected);
}

TEST_F(FaultInjectionTest, FailsEveryCallOfAnIdUntilCleared) {
  const std::uint32_t value = 1;
  const std::int32_t width = idOf("Width");
  // The id goes in the numeric match argument. The DMA index plays no part in the match, so the
  // calls on index 0 and index 1 below both fail.
  boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_ID, width, nullptr, 1, injected);
  EXPECT_EQ(fg.setParameterWithType(handle, width, &value, 0, ValueType::UInt32), injected);
  EXPECT_EQ(fg.setParameterWithType(handle, width, &value, 1, ValueType::UInt32), injected);
  // The fault's code is also kept as the handle's last error number, as a genuine failure's would
  // be.
  EXPECT_EQ(fg.getLastErrorNumber(handle), injected);
  EXPECT_EQ(fg.setParameterWithType(handle, idOf("Lut"), &value, 0, ValueType::UInt32), 0);
  // The null buffer makes this read fail by its own check. Getting that code and not the injected
  // one shows that the function name must match as well as the id.
  EXPECT_EQ(fg.getParameterWithType(handle, width, nullptr, 0, ValueType::UInt32), BOARDSIM_ERR_NULL_POINTER)
      << "another function of the same id is not affected";
  boardsim_fault_clear();
  EXPECT_EQ(fg.setParameterWithType(handle, width, &value, 0, ValueType::UInt32), 0);
}

TEST_F(FaultInjectionTest, MatchesADesignParameterByNameAlsoWhenItIsReachedById) {
  // The call carries an id, yet the fault is given by name. The Width read does not match and so
  // does not use up the one-time fault; the first Status read does, and the second succeeds.
  boardsim_fault_add("Fg_getParameterWithType", BOARDSIM_MATCH_NAME, 0, "Status", 0, injected);
  std::uint32_t value = 0;
  EXPECT_EQ(fg.getParameterWithType(handle, idOf("Width"), &value, 0, ValueType::UInt32), 0);
  EXPECT_EQ(fg.getParameterWithType(handle, idOf("Status"), &value, 0, ValueType::UInt32), injected);
  EXPECT_EQ(fg.getParameterWithType(handle, idOf("Status"), &value, 0, ValueType::UInt32), 0);

  // The injected result is 0 here, which is how this lookup says that a name is unknown. A fault
  // can therefore imitate an ordinary refusal as well as an error code.
  boardsim_fault_add("Fg_getParameterIdByName", BOARDSIM_MATCH_NAME, 0, "Lut", 0, 0);
  EXPECT_EQ(idOf("Lut"), 0);
  EXPECT_NE(idOf("Lut"), 0);
}

TEST_F(FaultInjectionTest, MatchesABoardRegisterByAddress) {
  boardsim_fault_add("hwReadRegister", BOARDSIM_MATCH_ADDRESS, 0x10, nullptr, 1, injected);
  std::uint64_t value = 5;
  EXPECT_EQ(hwReadRegister(board, 0x14, &value), 0);
  // The good read at 0x14 has overwritten the 5, so it is set again; finding it unchanged
  // afterwards proves that the faulted read wrote nothing.
  value = 5;
  EXPECT_EQ(hwReadRegister(board, 0x10, &value), injected);
  EXPECT_EQ(value, 5u);
}

TEST_F(FaultInjectionTest, FaultedInitialisationGivesNoHandleAndItsCodeAsErrorNumber) {
  for (const char* function : {"Fg_InitHandleSlaveAware", "Fg_InitHandle"}) {
    SCOPED_TRACE(function);
    // Both faults are set before either function is called. Each is used up by its own function,
    // so they do not disturb each other.
    boardsim_fault_add(function, BOARDSIM_MATCH_ANY, 0, nullptr, 0, injected);
  }
  EXPECT_EQ(fg.initHandleSlaveAware("x.hap", board, design, 0), nullptr);
  EXPECT_EQ(fg.getLastErrorNumber(nullptr), injected);
  // Clears the number left by the first failure; without this the second check would pass even if
  // initHandle had recorded nothing.
  boardsim_set_init_error_number(0);
  EXPECT_EQ(fg.initHandle("x.hap", board, design), nullptr);
  EXPECT_EQ(fg.getLastErrorNumber(nullptr), injected);
  // The one-time fault is spent, so the same call now opens a handle.
  EXPECT_NE(fg.initHandle("x.hap", board, design), nullptr);
}

TEST_F(FaultInjectionTest, FaultedPointerResultsAreNull) {
  // The handle and the design used below were opened before these faults were set, so only the
  // calls under test meet them.
  boardsim_fault_add("hapLoadFromMemory", BOARDSIM_MATCH_ANY, 0, nullptr, 0, injected);
  boardsim_fault_add("Fg_getParameterInfo", BOARDSIM_MATCH_ANY, 0, nullptr, 0, injected);
  boardsim_fault_add("hapGetRegisterName", BOARDSIM_MATCH_ANY, 0, nullptr, 0, injected);
  EXPECT_EQ(loadTestDesign(), nullptr);
  EXPECT_EQ(fg.getParameterInfo(handle, 0), nullptr);
  // A null result cannot carry the code, so for a runtime call it has to be read from the handle's
  // last error number.
  EXPECT_EQ(fg.getLastErrorNumber(handle), injected);
  EXPECT_EQ(hapGetRegisterName(design, 1), nullptr);
}

TEST_F(FaultInjectionTest, FaultedCallsAreLoggedAsErrors) {
  boardsim_fault_add("Fg_getAppletId", BOARDSIM_MATCH_ANY, 0, nullptr, 0, injected);
  // Empties the log so that entry 0 is the faulted call itself.
  boardsim_log_clear();
  EXPECT_EQ(fg.getAppletId(handle, 0), injected);
  BoardsimLogEntry entry{};
  ASSERT_EQ(boardsim_log_entry(0, &entry), 0);
  EXPECT_EQ(entry.isError, 1);
  EXPECT_EQ(entry.result, injected);
  EXPECT_STREQ(entry.note, "injected fault");
}

TEST_F(FaultInjectionTest, RefusesAFaultWithoutFunctionOrName) {
  EXPECT_EQ(boardsim_fault_add(nullptr, BOARDSIM_MATCH_ANY, 0, nullptr, 0, injected), BOARDSIM_ERR_NULL_POINTER);
  // Matching by name needs a name, so null is refused here, while the other ways of matching above
  // pass null for it.
  EXPECT_EQ(boardsim_fault_add("hwReadRegister", BOARDSIM_MATCH_NAME, 0, nullptr, 0, injected),
            BOARDSIM_ERR_NULL_POINTER);
}

}  // namespace
}  // namespace velq::sim::testing
