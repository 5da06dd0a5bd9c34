// grabcore5's parameters: ids by name, typed and untyped values of design parameters (one
// register whatever the DMA index), table parameters, the runtime's own parameters (per DMA
// index), and the codes of bad calls.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <limits>
#include <set>
#include <thread>
#include <vector>

#include "framework/ParameterValues.h"
#include "tests/sim/board/BoardSimTesting.h"

namespace velq::sim::testing {
namespace {

using RuntimeParameterTest = RuntimeTest;

// Fill byte that marks the part of a buffer a read did not reach.
constexpr std::uint8_t untouched = 0xA5;

// A value buffer whose bytes show how many of them a read wrote.
struct Buffer {
  std::array<std::uint8_t, 8> bytes;
  Buffer() { bytes.fill(untouched); }
  // Walks back from the end over bytes that still hold the fill. After a 4-byte read, bytes 4 to 7
  // are still 0xA5, so n goes from 8 down to 4. A value whose highest written byte is itself 0xA5
  // would be counted too short, so test values must avoid that.
  std::size_t written() const {
    std::size_t n = bytes.size();
    while (n > 0 && bytes[n - 1] == untouched) {
      --n;
    }
    return n;
  }
  // Copies the leading bytes out, which avoids reading the byte array through a pointer of another
  // type. T must be trivially copyable and at most 8 bytes, the size of the buffer.
  template <typename T>
  T as() const {
    T value{};
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
  }
};

TEST_F(RuntimeParameterTest, GivesEveryDesignParameterAnIdClearOfTheRuntimesOwn) {
  // The same ids as the table of the next test; a new parameter of the runtime has to be added to
  // both.
  const std::set<std::int32_t> runtimeIds{600, 601, 2050, 3050, 3060, 3070, 3080, 3090, 5210, 24092};
  std::set<std::int32_t> ids;
  for (const char* name : {"Width", "Lut", "Status"}) {
    const std::int32_t id = idOf(name);
    EXPECT_NE(id, 0) << name;
    EXPECT_FALSE(runtimeIds.contains(id)) << name;
    // Keeps 2000000 ids free above every design parameter: the highest id allowed is 2147483647 -
    // 2000000 = 2145483647.
    EXPECT_LE(id, std::numeric_limits<std::int32_t>::max() - 2000000) << name;
    ids.insert(id);
  }
  // A set drops duplicates, so a size of 3 proves that the three ids differ.
  EXPECT_EQ(ids.size(), 3u);
  // Names are case sensitive. An unknown, empty or null name answers 0, which is why 0 cannot be a
  // valid id.
  EXPECT_EQ(idOf("width"), 0);
  EXPECT_EQ(idOf(""), 0);
  EXPECT_EQ(idOf(nullptr), 0);
}

TEST_F(RuntimeParameterTest, FindsItsOwnParametersByTheirNames) {
  // These ids are fixed, unlike those of design parameters, which have to be looked up by name.
  // Other tests use the bare numbers, such as 600 for the timeout and 5210 for the transfer
  // length.
  const std::pair<const char*, std::int32_t> expected[] = {
      {"FG_TIMEOUT", 600},        {"FG_APC_STOP_TIMEOUT", 601}, {"FG_NR_OF_DMAS", 3050}, {"FG_NR_OF_CAMS", 3060},
      {"FG_NR_OF_PROCESSES", 3070}, {"FG_DMA_PORT", 3080},        {"FG_CAM_PORT", 3090},   {"FG_TRANSFER_LEN", 5210},
      {"FG_CAMSTATUS_EXTENDED", 2050}, {"FG_DMASTATUS", 24092}};
  for (const auto& [name, id] : expected) {
    EXPECT_EQ(idOf(name), id) << name;
  }
}

TEST_F(RuntimeParameterTest, ReadsBackWhatWasWrittenInTheWidthOfTheTypeCode) {
  struct Case {
    const char* what;
    std::int32_t writeType;
    std::uint64_t written;
    std::int32_t readType;
    std::size_t bytesRead;
    std::uint64_t read;
  };
  // The type of the write decides how a value is widened. 0xFFFFFFFB written as Int32 is -5 and
  // reads back as 0xFFFFFFFFFFFFFFFB in 64 bits; written as UInt32 it is 4294967291 and gets zeros
  // on top. Reading 64 bits as 32 keeps the low half, so 0x1122334455667788 gives 0x55667788.
  const Case cases[] = {
      {"unsigned 32 bits", ValueType::UInt32, 0x89ABCDEF, ValueType::UInt32, 4, 0x89ABCDEF},
      {"signed 32 bits", ValueType::Int32, 0xFFFFFFFB, ValueType::Int32, 4, 0xFFFFFFFB},
      {"signed 32 bits read as 64", ValueType::Int32, 0xFFFFFFFB, ValueType::Int64, 8, 0xFFFFFFFFFFFFFFFB},
      {"unsigned 32 bits read as 64", ValueType::UInt32, 0xFFFFFFFB, ValueType::UInt64, 8, 0xFFFFFFFB},
      {"64 bits", ValueType::UInt64, 0x1122334455667788, ValueType::Int64, 8, 0x1122334455667788},
      {"64 bits read as 32", ValueType::Int64, 0x1122334455667788, ValueType::UInt32, 4, 0x55667788},
  };
  const std::int32_t width = idOf("Width");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The address of a 64-bit variable is passed for 32-bit types too. The call then takes the
    // first four bytes, which are the low half on a little-endian machine.
    ASSERT_EQ(fg.setParameterWithType(handle, width, &c.written, 0, c.writeType), 0);
    Buffer buffer;
    ASSERT_EQ(fg.getParameterWithType(handle, width, buffer.bytes.data(), 0, c.readType), 0);
    EXPECT_EQ(buffer.written(), c.bytesRead);
    // Starts at zero because a 4-byte read fills only the low half; the comparison with the 64-bit
    // expectation needs the rest to be 0.
    std::uint64_t read = 0;
    std::memcpy(&read, buffer.bytes.data(), c.bytesRead);
    EXPECT_EQ(read, c.read);
  }
}

TEST_F(RuntimeParameterTest, KeepsADoubleBitForBit) {
  // 0.1 has no exact binary form, so a detour through float or an integer would change it and the
  // exact comparison would fail.
  const double written = 0.1;
  ASSERT_EQ(fg.setParameterWithType(handle, idOf("Width"), &written, 1, ValueType::Double), 0);
  Buffer buffer;
  ASSERT_EQ(fg.getParameterWithType(handle, idOf("Width"), buffer.bytes.data(), 1, ValueType::Double), 0);
  EXPECT_EQ(buffer.as<double>(), written);
}

TEST_F(RuntimeParameterTest, ADesignParameterIsOneRegisterWhateverTheDmaIndexButTheTimeoutIsPerDma) {
  const std::int32_t width = idOf("Width");
  const std::uint32_t written = 1234;
  // Comes after the id lookup, so that log entries 0 to 3 are the four parameter calls below.
  boardsim_log_clear();
  ASSERT_EQ(fg.setParameterWithType(handle, width, &written, 2, ValueType::UInt32), 0);
  std::uint32_t read = 0;
  ASSERT_EQ(fg.getParameterWithType(handle, width, &read, 0, ValueType::UInt32), 0);
  EXPECT_EQ(read, written);
  // Another value from a third index shows that the register takes the latest write, not the first
  // one or one kept for each index.
  const std::uint32_t rewritten = 99;
  ASSERT_EQ(fg.setParameterWithType(handle, width, &rewritten, 3, ValueType::UInt32), 0);
  ASSERT_EQ(fg.getParameterWithType(handle, width, &read, 2, ValueType::UInt32), 0);
  EXPECT_EQ(read, rewritten) << "the last write from any port";

  // The indices of the four calls above in order: write on 2, read on 0, write on 3, read on 2.
  // Adding a parameter call between clearing the log and this loop would shift the entries.
  const std::array<std::int64_t, 4> callersDmas{2, 0, 3, 2};
  for (std::uint64_t i = 0; i < callersDmas.size(); ++i) {
    BoardsimLogEntry entry{};
    ASSERT_EQ(boardsim_log_entry(i, &entry), 0);
    EXPECT_EQ(entry.dma, callersDmas[i]) << "the log keeps the DMA index the caller passed, entry " << i;
  }

  // The contrast to Width: a timeout written on index 2 is seen on index 2, while index 0 keeps
  // the default.
  const std::uint32_t timeout = 77;
  ASSERT_EQ(fg.setParameterWithType(handle, 600, &timeout, 2, ValueType::UInt32), 0);
  ASSERT_EQ(fg.getParameterWithType(handle, 600, &read, 0, ValueType::UInt32), 0);
  EXPECT_EQ(read, static_cast<std::uint32_t>(BOARDSIM_DEFAULT_TIMEOUT));
  ASSERT_EQ(fg.getParameterWithType(handle, 600, &read, 2, ValueType::UInt32), 0);
  EXPECT_EQ(read, timeout);
}

TEST_F(RuntimeParameterTest, TableParametersKeepTheirElementsByIndex) {
  const std::int32_t lut = idOf("Lut");
  // The value comes first and the index second: this puts 77 into element 10.
  const IndexedValue single{77, 10};
  ASSERT_EQ(fg.setParameterWithType(handle, lut, &single, 2, ValueType::IndexedValue), 0);
  // The first element needs 33 bits, so the 32-bit read below must give its low half, 5.
  const std::array<std::uint64_t, 2> wide{0x1'0000'0005, 6};
  // The fields used here are the element type, the first index, the number of elements and the
  // array: elements 11 and 12 are written. The block has one non-const pointer for both
  // directions, hence the cast; a write call must not change the array behind it.
  FieldValueBlock block{ValueType::UInt64, 11, 2, 0, const_cast<std::uint64_t*>(wide.data())};
  ASSERT_EQ(fg.setParameterWithType(handle, lut, &block, 2, ValueType::FieldValues), 0);

  std::array<std::uint32_t, 4> elements{};
  // Filled with 9 so that a 0 in the result must have been stored by the read and cannot be left
  // over.
  elements.fill(9);
  FieldValueBlock read{ValueType::UInt32, 9, 4, 0, elements.data()};
  ASSERT_EQ(fg.getParameterWithType(handle, lut, &read, 2, ValueType::FieldValues), 0);
  // Elements 9 to 12 in order: 9 was not written and reads 0, 10 holds the single 77, 11 and 12
  // come from the block.
  EXPECT_EQ(elements, (std::array<std::uint32_t, 4>{0, 77, 5, 6}));

  // For a read the index goes in and the value comes out; the index must still be 11 afterwards.
  IndexedValue one{0, 11};
  ASSERT_EQ(fg.getParameterWithType(handle, lut, &one, 2, ValueType::IndexedValue), 0);
  EXPECT_EQ(one.value, 5u);
  EXPECT_EQ(one.index, 11u);
  // A table is one register too: another DMA index reads the same elements.
  ASSERT_EQ(fg.getParameterWithType(handle, lut, &one, 1, ValueType::IndexedValue), 0);
  EXPECT_EQ(one.value, 5u);
}

TEST_F(RuntimeParameterTest, RefusesTableAccessesItCannotCarryOut) {
  const std::int32_t lut = idOf("Lut");
  std::uint32_t element = 0;
  struct Case {
    const char* what;
    FieldValueBlock block;
    std::int32_t code;
  };
  // The first block starts at the last valid index and asks for two elements, so its second one is
  // past the end. The array behind it holds a single value, so the range has to be refused before
  // the second element is touched.
  const Case cases[] = {
      {"beyond the table", {ValueType::UInt32, BOARDSIM_TABLE_LIMIT - 1, 2, 0, &element}, BOARDSIM_ERR_OUT_OF_RANGE},
      {"unknown element type", {ValueType::IndexedValue, 0, 1, 0, &element}, BOARDSIM_ERR_UNKNOWN_TYPE},
      {"no element array", {ValueType::UInt32, 0, 1, 0, nullptr}, BOARDSIM_ERR_NULL_POINTER},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(fg.setParameterWithType(handle, lut, &c.block, 0, ValueType::FieldValues), c.code);
    // Reading needs a block that can be changed, and the row is const, so a copy is passed.
    FieldValueBlock read = c.block;
    EXPECT_EQ(fg.getParameterWithType(handle, lut, &read, 0, ValueType::FieldValues), c.code);
  }
  // Indices run from 0 to BOARDSIM_TABLE_LIMIT - 1, so the limit itself is the first one refused.
  const IndexedValue beyond{1, BOARDSIM_TABLE_LIMIT};
  EXPECT_EQ(fg.setParameterWithType(handle, lut, &beyond, 0, ValueType::IndexedValue), BOARDSIM_ERR_OUT_OF_RANGE);
}

TEST_F(RuntimeParameterTest, UntypedFormsUseTheParametersOwnWidth) {
  // More than the parameter's own width. Without a type code the write takes 4 bytes, so just the
  // low half, 0x55667788, arrives.
  const std::uint64_t written = 0x1122334455667788;
  ASSERT_EQ(fg.setParameter(handle, idOf("Width"), &written, 0), 0);
  Buffer designValue;
  ASSERT_EQ(fg.getParameter(handle, idOf("Width"), designValue.bytes.data(), 0), 0);
  // Exactly 4 bytes written shows that an untyped read of a design parameter is safe to aim at a
  // 32-bit variable and does not run past it.
  EXPECT_EQ(designValue.written(), 4u);
  EXPECT_EQ(designValue.as<std::uint32_t>(), 0x55667788u);

  Buffer transferLength;
  ASSERT_EQ(fg.getParameter(handle, 5210, transferLength.bytes.data(), 0), 0);
  // The transfer length is 8 bytes wide. Had fewer been written, fill bytes would remain in the
  // upper part and the comparison would fail.
  EXPECT_EQ(transferLength.as<std::int64_t>(), BOARDSIM_TRANSFER_LEN);
}

TEST_F(RuntimeParameterTest, AnswersItsOwnParameters) {
  struct Case {
    std::int32_t id;
    std::uint32_t dma;
    std::int64_t value;
  };
  // Each row holds the id, the DMA index and the expected value. 3050 and 3060 answer the count of
  // 4, while 3080 and 3090 answer the index they are asked for: 2 gives 2, 3 gives 3.
  const Case cases[] = {{600, 0, BOARDSIM_DEFAULT_TIMEOUT}, {601, 0, BOARDSIM_APC_STOP_TIMEOUT},
                        {3050, 0, 4}, {3060, 3, 4}, {3070, 0, BOARDSIM_NR_OF_PROCESSES}, {3080, 2, 2},
                        {3090, 3, 3}, {5210, 1, BOARDSIM_TRANSFER_LEN}, {2050, 1, 0}, {24092, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Starts at -1 so that the rows expecting 0 prove that the call stored something.
    std::int64_t value = -1;
    ASSERT_EQ(fg.getParameterWithType(handle, c.id, &value, c.dma, ValueType::Int64), 0);
    EXPECT_EQ(value, c.value);
  }
}

TEST_F(RuntimeParameterTest, OnlyTheTimeoutOfTheRuntimesOwnParametersIsWritable) {
  const std::uint32_t timeout = 1000000;
  ASSERT_EQ(fg.setParameterWithType(handle, 600, &timeout, 2, ValueType::UInt32), 0);
  std::uint32_t read = 0;
  ASSERT_EQ(fg.getParameterWithType(handle, 600, &read, 2, ValueType::UInt32), 0);
  EXPECT_EQ(read, timeout);
  // Index 1 still has the default after the write on index 2.
  ASSERT_EQ(fg.getParameterWithType(handle, 600, &read, 1, ValueType::UInt32), 0);
  EXPECT_EQ(read, static_cast<std::uint32_t>(BOARDSIM_DEFAULT_TIMEOUT));
  // All the runtime's own ids except 600. The value and type passed are good ones, so the refusal
  // is due to the parameter itself.
  for (const std::int32_t id : {601, 2050, 3050, 3060, 3070, 3080, 3090, 5210, 24092}) {
    EXPECT_EQ(fg.setParameterWithType(handle, id, &timeout, 0, ValueType::UInt32), BOARDSIM_ERR_READ_ONLY) << id;
  }
}

TEST_F(RuntimeParameterTest, ServesCallsFromSeveralThreadsWhole) {
  const std::int32_t width = idOf("Width");
  constexpr std::uint32_t writes = 2000;
  // Cleared after the id lookup, since the total below must count the writes alone.
  boardsim_log_clear();
  std::vector<std::thread> threads;
  for (std::uint32_t dma = 0; dma < 4; ++dma) {
    // The index is captured by copy because the loop changes it while the threads run. Everything
    // else is captured by reference and outlives the threads, which are joined before the test
    // ends.
    threads.emplace_back([&, dma] {
      for (std::uint32_t value = 1; value <= writes; ++value) {
        // The result is not checked here; a failed write would show in the log's error count after
        // the join.
        fg.setParameterWithType(handle, width, &value, dma, ValueType::UInt32);
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  // 4 threads with 2000 writes each must give 8000 entries; a lost update of the log's counter
  // would leave fewer.
  EXPECT_EQ(boardsim_log_total(), 4 * writes);
  EXPECT_EQ(boardsim_log_error_count(), 0u);
  std::uint32_t value = 0;
  ASSERT_EQ(fg.getParameterWithType(handle, width, &value, 0, ValueType::UInt32), 0);
  // The four threads share one register. Whichever write comes last overall is also the last of
  // its own thread, and each thread ends with 2000, so the result does not depend on scheduling.
  EXPECT_EQ(value, writes) << "every thread's last write";
}

TEST_F(RuntimeParameterTest, StatusValuesSetOnTheBoardReadBack) {
  // Sets the value from the board's side, as hardware would. The 33-bit number read as 32 bits
  // gives its low half, 5.
  ASSERT_EQ(boardsim_set_design_value(board, "Status", 3, 0x1'0000'0005), 0);
  std::uint32_t status = 0;
  ASSERT_EQ(fg.getParameterWithType(handle, idOf("Status"), &status, 3, ValueType::UInt32), 0);
  EXPECT_EQ(status, 5u);
}

TEST_F(RuntimeParameterTest, DesignParametersStartAtTheirPowerUpValueUntilWritten) {
  std::uint64_t value = 0;
  ASSERT_EQ(fg.getParameterWithType(handle, idOf("Idle"), &value, 2, ValueType::UInt64), 0);
  // The power-up value has a 1 in each half, so the 64-bit read shows both and the 32-bit read
  // below gives 1.
  EXPECT_EQ(value, 0x100000001u);
  std::uint32_t low = 0;
  ASSERT_EQ(fg.getParameterWithType(handle, idOf("Idle"), &low, 2, ValueType::UInt32), 0);
  EXPECT_EQ(low, 1u);
  ASSERT_EQ(fg.getParameterWithType(handle, idOf("Width"), &value, 0, ValueType::UInt64), 0);
  EXPECT_EQ(value, 0u) << "no power-up value given";
  // The result tells whether the value was written, 0 for no and 1 for yes; the value itself is
  // delivered in both cases.
  EXPECT_EQ(boardsim_get_design_value(board, "Idle", 0, &value), 0) << "powered up, not written";
  EXPECT_EQ(value, 0x100000001u);

  // A write stays when another runtime opens the design on the board.
  const std::uint32_t busy = 0;
  // A 32-bit write replaces the whole value and not just its low half: the 64-bit read below gives
  // 0, not 0x100000000.
  ASSERT_EQ(fg.setParameterWithType(handle, idOf("Idle"), &busy, 0, ValueType::UInt32), 0);
  void* second = fg.initHandle("BoardSimTestDesign.hap", board, design);
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(fg.getParameterWithType(second, idOf("Idle"), &value, 0, ValueType::UInt64), 0);
  EXPECT_EQ(value, 0u);

  // So does a status a test sets before a runtime opens the design.
  void* preset = boardsim_create_board();
  // This board has no runtime yet, so the value is there before the design's power-up values are
  // applied. Opening the design must leave it alone, or the read would give 0x100000001 instead of
  // 5.
  ASSERT_EQ(boardsim_set_design_value(preset, "Idle", 0, 5), 0);
  void* third = fg.initHandle("BoardSimTestDesign.hap", preset, design);
  ASSERT_NE(third, nullptr);
  ASSERT_EQ(fg.getParameterWithType(third, idOf("Idle"), &value, 0, ValueType::UInt64), 0);
  EXPECT_EQ(value, 5u);
}

TEST_F(RuntimeParameterTest, WrittenValuesAreReadableByBoardOrHandle) {
  const std::uint32_t width = 1024;
  ASSERT_EQ(fg.setParameterWithType(handle, idOf("Width"), &width, 1, ValueType::UInt32), 0);
  const IndexedValue entry{200, 255};
  ASSERT_EQ(fg.setParameterWithType(handle, idOf("Lut"), &entry, 1, ValueType::IndexedValue), 0);
  // The control interface accepts either the board or a runtime handle opened on it, and both must
  // lead to the same values.
  for (const void* owner : {board, handle}) {
    std::uint64_t value = 0;
    // Answers 1 for written, even though the write used index 1 and this asks on index 0.
    EXPECT_EQ(boardsim_get_design_value(owner, "Width", 0, &value), 1);
    EXPECT_EQ(value, 1024u);
    EXPECT_EQ(boardsim_get_design_value(owner, "Status", 1, &value), 0);
    EXPECT_EQ(boardsim_get_design_element(owner, "Lut", 3, 255, &value), 1);
    EXPECT_EQ(value, 200u);
    // Written or not is tracked for each element: 255 was written, its neighbour 256 was not.
    EXPECT_EQ(boardsim_get_design_element(owner, "Lut", 1, 256, &value), 0);
  }
  std::uint64_t value = 0;
  EXPECT_EQ(boardsim_get_design_value(nullptr, "Width", 1, &value), BOARDSIM_ERR_INVALID_HANDLE);
  // A design parameter is the same on every DMA index, yet the index is still checked, and 4 is
  // past the last.
  EXPECT_EQ(boardsim_get_design_value(board, "Width", 4, &value), BOARDSIM_ERR_INVALID_DMA);
}

TEST_F(RuntimeParameterTest, BadCallsAnswerTheirCodeAndLeaveItAsLastErrorNumber) {
  const std::int32_t width = idOf("Width");
  std::uint32_t value = 1;
  struct Case {
    const char* what;
    std::int32_t id;
    void* value;
    std::uint32_t dma;
    std::int32_t type;
    std::int32_t code;
  };
  // Each row has one fault. Type code 6 stands for a code that is not known, and the last row asks
  // for a single table element of the timeout, which is no table.
  const Case cases[] = {
      {"unknown id", 12345, &value, 0, ValueType::UInt32, BOARDSIM_ERR_UNKNOWN_ID},
      {"null value", width, nullptr, 0, ValueType::UInt32, BOARDSIM_ERR_NULL_POINTER},
      {"unknown type code", width, &value, 0, 6, BOARDSIM_ERR_UNKNOWN_TYPE},
      {"DMA index past the last", width, &value, 4, ValueType::UInt32, BOARDSIM_ERR_INVALID_DMA},
      {"table access to the runtime's own", 600, &value, 0, ValueType::IndexedValue, BOARDSIM_ERR_UNKNOWN_TYPE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(fg.setParameterWithType(handle, c.id, c.value, c.dma, c.type), c.code);
    // Checked after the write and again after the read, so that both directions are shown to
    // record their code.
    EXPECT_EQ(fg.getLastErrorNumber(handle), c.code);
    EXPECT_EQ(fg.getParameterWithType(handle, c.id, c.value, c.dma, c.type), c.code);
    EXPECT_EQ(fg.getLastErrorNumber(handle), c.code);
  }
  // A successful call sets the handle's number back to 0, so it has to be read before the next
  // call on that handle.
  ASSERT_EQ(fg.getParameterWithType(handle, width, &value, 0, ValueType::UInt32), 0);
  EXPECT_EQ(fg.getLastErrorNumber(handle), 0);
}

TEST_F(RuntimeParameterTest, RefusesHandlesThatAreNoOpenRuntime) {
  std::uint32_t value = 0;
  ASSERT_EQ(fg.freeGrabber(handle), 0);
  // A freed handle, two live objects of another kind and null: a pointer counts as a handle only
  // while it is an open runtime.
  for (void* notOpen : {handle, board, design, static_cast<void*>(nullptr)}) {
    EXPECT_EQ(fg.getParameterWithType(notOpen, 600, &value, 0, ValueType::UInt32), BOARDSIM_ERR_INVALID_HANDLE);
    EXPECT_EQ(fg.setParameter(notOpen, 600, &value, 0), BOARDSIM_ERR_INVALID_HANDLE);
    // The lookup has no error code to answer, so a bad handle looks the same as an unknown name.
    EXPECT_EQ(fg.getParameterIdByName(notOpen, "Width"), 0);
  }
  EXPECT_EQ(fg.freeGrabber(handle), BOARDSIM_ERR_INVALID_HANDLE);
  // A freed handle has no number of its own any more; the answer is the code for the bad handle
  // itself.
  EXPECT_EQ(fg.getLastErrorNumber(handle), BOARDSIM_ERR_INVALID_HANDLE);
}

}  // namespace
}  // namespace velq::sim::testing
