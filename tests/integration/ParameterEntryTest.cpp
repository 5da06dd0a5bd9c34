// The locked parameter entries: routing by id range and the direct-register-access switch, the
// width of board-register accesses, and the lookups.
#include <cstring>
#include <filesystem>
#include <fstream>

#include "interfaces/TypedValues.h"
#include "sim/design/DesignImage.h"
#include "tests/integration/AppletSession.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {
namespace {

namespace fs = std::filesystem;

// Checks where a parameter id ends up: in the runtime, in a board register or in the applet's own
// parameters. Ids above 2000000 go to the runtime less that offset; those from 1000001 to 2000000
// address a register, less 1000000, when direct access is on; the rest stay in the applet. The
// register tests create their instance from a design file with known widths, while the others use
// the applet's usual design. Results are compared with the simulator's log and registers, and
// often with the last error, which must agree with the returned code.
constexpr std::int32_t invalidParameter = -2070;

using ParameterEntryTest = AppletTest;

// An instance on a design of two board registers, 32 and 64 bits wide, read from a design file.
class BoardRegisterAccessTest : public AppletTest {
protected:
  static constexpr std::uint32_t narrowAddress = 0x1000;
  static constexpr std::uint32_t wideAddress = 0x2000;
  // 0x1000 is 4096, so this is 1004096; the wide register's id is likewise 1008192.
  static constexpr std::int32_t narrowId = 1000000 + static_cast<std::int32_t>(narrowAddress);
  static constexpr std::int32_t wideId = 1000000 + static_cast<std::int32_t>(wideAddress);

  // The steps depend on their order: the design file is written and closed, the current folder is
  // moved to it, and only then is the instance created, so that the file can be found there.
  void SetUp() override {
    sim::Design design;
    design.name = "TetraPlaneMono8";
    design.registers = {{"Narrow", narrowAddress, 32, true}, {"Wide", wideAddress, 64, true}};
    const auto image = sim::encodeDesignImage(design);
    std::ofstream(folder_.path() / "TetraPlaneMono8.hap", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    previous_ = fs::current_path();
    fs::current_path(folder_.path());
    const host::Instance created = create();
    // Restored before the assertion, which leaves SetUp on failure and would otherwise strand the
    // process in the scratch folder.
    fs::current_path(previous_);
    ASSERT_NE(created, nullptr);
  }

  // Members are constructed before SetUp runs, so both environment settings are in place when it
  // creates the instance.
  ScopedEnvironment directAccess_{"VELQ_ENABLE_DRA", "true"};
  ScopedEnvironment external_{"__VELQ_FORCE_EXTERNAL_HAP", ""};
  const ScratchFolder folder_{runningTestName()};
  fs::path previous_;
};

// Both writes use type code 4, so the difference comes from the register's width alone: the narrow
// one receives only the low half, 0x55555555.
TEST_F(BoardRegisterAccessTest, WritesTake64BitsOnlyForRegistersWiderThan32) {
  const std::uint64_t value = 0xAAAAAAAA55555555u;
  ASSERT_EQ(applet().Fg_setParameterWithType(slot(), wideId, &value, 0, 4), 0);
  ASSERT_EQ(applet().Fg_setParameterWithType(slot(), narrowId, &value, 0, 4), 0);
  std::uint64_t wide = 0;
  std::uint64_t narrow = 0;
  boardsim_read_register(board_, wideAddress, &wide);
  boardsim_read_register(board_, narrowAddress, &narrow);
  EXPECT_EQ(wide, 0xAAAAAAAA55555555u);
  EXPECT_EQ(narrow, 0x55555555u);
}

// Both reads use type code 2, yet the wide register fills all eight bytes. The narrow one changes
// the low four and leaves the initial ones above them, giving 0xFFFFFFFF0A0B0C0D.
TEST_F(BoardRegisterAccessTest, ReadsWriteExactlyTheRegistersWidth) {
  boardsim_write_register(board_, wideAddress, 0x0102030405060708u);
  boardsim_write_register(board_, narrowAddress, 0x0A0B0C0Du);
  std::uint64_t wide = ~std::uint64_t{0};
  std::uint64_t narrow = ~std::uint64_t{0};
  ASSERT_EQ(applet().Fg_getParameterWithType(slot(), wideId, &wide, 0, 2), 0);
  ASSERT_EQ(applet().Fg_getParameterWithType(slot(), narrowId, &narrow, 0, 2), 0);
  EXPECT_EQ(wide, 0x0102030405060708u);
  EXPECT_EQ(narrow, 0xFFFFFFFF0A0B0C0Du);
}

TEST_F(BoardRegisterAccessTest, AFailedReadLeavesTheValueAndReturnsTheBoardsCode) {
  // Tied to the narrow register's address. The code -44 must come back unchanged, both as the
  // result and as the last error.
  boardsim_fault_add("hwReadRegister", BOARDSIM_MATCH_ADDRESS, narrowAddress, nullptr, 0, -44);
  std::uint64_t value = 0x1122334455667788u;
  EXPECT_EQ(applet().Fg_getParameterWithType(slot(), narrowId, &value, 0, 2), -44);
  EXPECT_EQ(value, 0x1122334455667788u);
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), -44);
}

struct RouteCase {
  std::int32_t id;
  bool directAccess;
  const char* expectedCall;  // the stand-in function the read reaches, or null for the applet's switch
  // For example, id 2000600 carries 600 to the runtime, and id 1000001 carries address 1 to the
  // board.
  std::uint32_t expectedKey;  // runtime id or board address it carries
};

// The cases sit on the boundaries. 2000000 is still a register id, with address 1000000, while
// 2000001 is the first runtime id; 1000000 itself is no register id even with direct access. With
// the switch off, register ids fall through to the applet, which does not know them.
TEST_F(ParameterEntryTest, IdRangesChooseTheRoute) {
  const RouteCase cases[] = {
      {2000001, false, "Fg_getParameterWithType", 1},
      {2000001, true, "Fg_getParameterWithType", 1},
      {2000600, false, "Fg_getParameterWithType", 600},
      {2000000, true, "hwReadRegister", 1000000},
      {2000000, false, nullptr, 0},
      {1000001, true, "hwReadRegister", 1},
      {1000001, false, nullptr, 0},
      {1000000, true, nullptr, 0},
      {-7, true, nullptr, 0},
      {24115, false, nullptr, 0},
  };
  for (const RouteCase& c : cases) {
    ScopedEnvironment directAccess("VELQ_ENABLE_DRA", c.directAccess ? "1" : "0");
    // A new instance for each case, created under that case's switch setting and freed before the
    // setting goes out of scope.
    ASSERT_NE(create(), nullptr);
    boardsim_log_clear();
    std::uint64_t value = 0;
    // DMA index 3 and type code 2 are passed so that the log can show whether both reach the
    // runtime unchanged.
    const std::int32_t result = applet().Fg_getParameterWithType(slot(), c.id, &value, 3, 2);
    const std::string label = "id " + std::to_string(c.id) + (c.directAccess ? " with" : " without") + " DRA";
    if (c.expectedCall == nullptr) {
      EXPECT_EQ(result, invalidParameter) << label;
      EXPECT_EQ(boardsim_log_count(), 0u) << label;
    } else {
      const auto calls = loggedCalls(c.expectedCall);
      ASSERT_EQ(calls.size(), 1u) << label;
      const bool toRuntime = std::strcmp(c.expectedCall, "Fg_getParameterWithType") == 0;
      EXPECT_EQ(toRuntime ? static_cast<std::uint32_t>(calls[0].id) : calls[0].address, c.expectedKey) << label;
      if (toRuntime) {
        EXPECT_EQ(calls[0].dma, 3) << label;
        EXPECT_EQ(calls[0].type, 2) << label;
      }
      EXPECT_EQ(result, calls[0].result) << label;
    }
    EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), result) << label;
    freeInstance();
  }
}

// The value is set with type code 1 on DMA 2 and read back with code 2. The read on DMA 1 must
// differ, which shows that the index selects a separate value.
TEST_F(ParameterEntryTest, RuntimeParametersCarryTheCallersDmaIndexAndTypeCode) {
  ASSERT_NE(create(), nullptr);
  boardsim_log_clear();
  const std::int32_t timeout = 4321;
  ASSERT_EQ(applet().Fg_setParameterWithType(slot(), 2000600, &timeout, 2, 1), 0);
  const auto sets = loggedCalls("Fg_setParameterWithType");
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].id, 600);
  EXPECT_EQ(sets[0].dma, 2);
  EXPECT_EQ(sets[0].type, 1);
  std::int32_t read = 0;
  ASSERT_EQ(applet().Fg_getParameterWithType(slot(), 2000600, &read, 2, 2), 0);
  EXPECT_EQ(read, 4321);
  ASSERT_EQ(applet().Fg_getParameterWithType(slot(), 2000600, &read, 1, 2), 0);
  EXPECT_NE(read, 4321);
}

// A host that hands a table block without elements must get an answer, not a crash.
TEST_F(ParameterEntryTest, ATableBlockWithoutElementsIsRefusedByGetAndSet) {
  constexpr std::int32_t lutValue = 300001;  // FG_LUT_VALUE
  constexpr std::int32_t valueOutOfRange = -6000;
  ASSERT_NE(create(), nullptr);
  // One entry and the whole table, so neither a partial nor a full transfer may touch the null
  // pointer.
  for (const std::uint32_t count : {1u, 256u}) {  // the table has 256 entries
    FieldValueBlock block{.valueType = ValueType::UInt32, .index = 0, .count = count, .padding = 0, .values = nullptr};
    boardsim_log_clear();
    EXPECT_EQ(applet().Fg_getParameterWithType(slot(), lutValue, &block, 0, ValueType::FieldValues), valueOutOfRange)
        << count;
    EXPECT_EQ(applet().Fg_setParameterWithType(slot(), lutValue, &block, 0, ValueType::FieldValues), valueOutOfRange)
        << count;
    EXPECT_EQ(block.values, nullptr);
    EXPECT_EQ(boardsim_log_count(), 0u) << count;
  }
  // With a count of zero there is nothing to copy, so the null pointer is acceptable and the get
  // succeeds.
  FieldValueBlock empty{.valueType = ValueType::UInt32, .index = 0, .count = 0, .padding = 0, .values = nullptr};
  EXPECT_EQ(applet().Fg_getParameterWithType(slot(), lutValue, &empty, 0, ValueType::FieldValues), 0);
}

// Lookups that return a number give the code directly. Those that return a pointer or a mask
// answer null or 0, and the reason has to be read from the last error.
TEST_F(ParameterEntryTest, LookupMissesAnswerInvalidParameter) {
  ASSERT_NE(create(), nullptr);
  EXPECT_EQ(applet().Fg_getParameterIdByName(slot(), ""), invalidParameter);
  EXPECT_EQ(applet().Fg_getParameterIdByName(slot(), nullptr), invalidParameter);
  EXPECT_EQ(applet().Fg_getParameterName(slot(), -1), nullptr);
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), invalidParameter);
  EXPECT_EQ(applet().Fg_getParameterId(slot(), -1), invalidParameter);
  EXPECT_EQ(applet().Fg_getEventMask(slot(), nullptr), 0u);
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), invalidParameter);
  EXPECT_EQ(applet().Fg_getEventName(slot(), 3), nullptr);
}

// The failed lookup plants -2070 first; a count that recorded its own success would overwrite it
// with 0.
TEST_F(ParameterEntryTest, TheParameterCountLeavesTheLastError) {
  ASSERT_NE(create(), nullptr);
  EXPECT_EQ(applet().Fg_getParameterIdByName(slot(), "none such"), invalidParameter);
  EXPECT_GE(applet().Fg_getNrOfParameter(slot()), 0);
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), invalidParameter);
}

}  // namespace
}  // namespace velq::testing
