// The design-register accessors over role and camera: what reaches the runtime and the board, and
// how a failure travels by throwOnError.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "applets/common/design/DesignRegisterAccess.h"
#include "applets/common/design/DesignRegisterBinding.h"
#include "framework/ParameterValues.h"
#include "tests/applets/common/DesignRegisterTesting.h"

namespace velq {
namespace {

using enum DesignRegisterRole;

// Runs the accessors on a bound map against the simulated board, whose call log and fault
// injection show what each access passed on and how it failed.
class DesignRegisterAccessors : public testing::DesignRegisterTest {
protected:
  // The base set-up has to come first, then the binding that fills the ids and the cache. Clearing
  // the log last lets the tests count just their own accesses.
  void SetUp() override {
    DesignRegisterTest::SetUp();
    bindDesignRegisters(applet, map);
    boardsim_log_clear();
  }

  std::uint32_t idOf(DesignRegisterRole role, std::uint32_t camera) const {
    return map.parameterIds.at(map.parameterEntry(role, camera));
  }
  std::uint64_t cacheOf(DesignRegisterRole role, std::uint32_t camera) const {
    return map.registerCache.at(map.boardEntry(role, camera));
  }
  // The code an access threw, or nothing.
  template <typename Access>
  static std::optional<std::int32_t> thrownBy(Access access) {
    // Only a std::int32_t is caught, as that is the type the accessors throw; an exception of
    // another type would leave the helper and fail the test.
    try {
      access();
    } catch (std::int32_t code) {
      return code;
    }
    return std::nullopt;
  }

  // This member is built before SetUp binds the map, so the tests depend on it seeing the ids and
  // cached values that are filled in afterwards.
  DesignRegisterAccess registers{applet, map};
};

TEST_F(DesignRegisterAccessors, RuntimeWriteCarriesIdDmaIndexTypeAndValue) {
  const std::uint32_t format = 0x01080001;
  // The first 2 picks the camera and with it the register name and id; the second 2 is the DMA
  // index handed to the runtime. They are equal here, and the next test tells them apart.
  registers.write(CamPixelFormat, 2, &format, 2, ValueType::UInt32, true);

  const std::vector<BoardsimLogEntry> log = logEntries();
  ASSERT_EQ(log.size(), 1U);
  EXPECT_STREQ(log[0].function, "Fg_setParameterWithType");
  EXPECT_STREQ(log[0].name, "Device1_Process2_Cam_PixelFormat");
  EXPECT_EQ(static_cast<std::uint32_t>(log[0].id), idOf(CamPixelFormat, 2));
  EXPECT_EQ(log[0].dma, 2);
  EXPECT_EQ(log[0].type, 2);
  // The log keeps the value as raw bytes, so it is copied into an integer before the comparison.
  std::uint32_t written = 0;
  std::memcpy(&written, log[0].value, sizeof written);
  EXPECT_EQ(written, format);
}

TEST_F(DesignRegisterAccessors, DmaIndexIsThePortThatCausesTheAccess) {
  // A digital output of port 2 drives the outputs of trigger cameras 1 and 3.
  const std::uint32_t level = 1;
  // Cameras 1 and 3 choose the register, while port 2 is the DMA index in both calls; deriving the
  // index from the camera would log 1 and 3.
  registers.write(TriggerOutputSelect1, 1, &level, 2, ValueType::UInt32, true);
  registers.write(TriggerOutputSelect1, 3, &level, 2, ValueType::UInt32, true);

  const std::vector<BoardsimLogEntry> log = logEntries();
  ASSERT_EQ(log.size(), 2U);
  EXPECT_STREQ(log[0].name, "Device1_Process4_Trigger_TriggerCam1_TriggerOutput_Select1_Select_Select");
  EXPECT_STREQ(log[1].name, "Device1_Process4_Trigger_TriggerCam3_TriggerOutput_Select1_Select_Select");
  for (const BoardsimLogEntry& entry : log) EXPECT_EQ(entry.dma, 2);
}

TEST_F(DesignRegisterAccessors, SharedDebounceRegisterIsOneIdForEveryPortWithThePortsDmaIndex) {
  const std::uint32_t debounce = 17;
  for (std::uint32_t port = 0; port < 4; ++port)
    registers.write(TriggerInputDebounce, port, &debounce, port, ValueType::UInt32, true);
  std::uint32_t readBack = 0;
  // Port 3 wrote last and port 1 reads, which works because the cameras share one register. This
  // read is the fifth log entry, hence the expected DMA index 1 once i reaches 4.
  registers.read(TriggerInputDebounce, 1, &readBack, 1, ValueType::UInt32, true);

  const std::vector<BoardsimLogEntry> log = logEntries();
  ASSERT_EQ(log.size(), 5U);
  for (std::size_t i = 0; i < log.size(); ++i) {
    EXPECT_STREQ(log[i].name, "Device1_Process4_Trigger_TriggerInput_Debounce8_Prescale_Period");
    EXPECT_EQ(log[i].dma, static_cast<std::int64_t>(i < 4 ? i : 1));
  }
  EXPECT_STREQ(log[4].function, "Fg_getParameterWithType");
  EXPECT_EQ(readBack, debounce);
}

TEST_F(DesignRegisterAccessors, LookupTableEntryAndBlockPassTheirTypeCodes) {
  // The accessor gets an untyped pointer, so the type argument has to match what it points to:
  // 4098 is logged for the single entry and 4096 for the block, where a plain UInt32 logs 2.
  const IndexedValue entry{200, 5};
  registers.write(LookupTableContent, 1, &entry, 1, ValueType::IndexedValue, true);
  std::uint32_t table[4] = {1, 2, 3, 4};
  const FieldValueBlock block{ValueType::UInt32, 0, 4, 0, table};
  registers.write(LookupTableContent, 1, &block, 1, ValueType::FieldValues, true);

  const std::vector<BoardsimLogEntry> log = logEntries();
  ASSERT_EQ(log.size(), 2U);
  EXPECT_EQ(log[0].type, 4098);
  EXPECT_EQ(log[1].type, 4096);
  for (const BoardsimLogEntry& e : log) {
    EXPECT_STREQ(e.name, "Device1_Process1_LookupTable_LookupTable_LUTcontent");
    EXPECT_EQ(e.isError, 0) << e.note;
  }
}

TEST_F(DesignRegisterAccessors, FailingRuntimeAccessThrowsItsCodeOnlyWhenAsked) {
  constexpr std::int32_t code = -4711;
  // The faults match any call of the two functions, so each pair below meets the same failure and
  // differs only in throwOnError.
  boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_ANY, 0, nullptr, 1, code);
  boardsim_fault_add("Fg_getParameterWithType", BOARDSIM_MATCH_ANY, 0, nullptr, 1, code);
  std::uint32_t value = 7;

  EXPECT_EQ(thrownBy([&] { registers.write(BufferXLength, 0, &value, 0, ValueType::UInt32, true); }), code);
  EXPECT_EQ(thrownBy([&] { registers.write(BufferXLength, 0, &value, 0, ValueType::UInt32, false); }), std::nullopt);
  EXPECT_EQ(thrownBy([&] { registers.read(BufferFillLevel, 0, &value, 0, ValueType::UInt32, true); }), code);
  EXPECT_EQ(thrownBy([&] { registers.read(BufferFillLevel, 0, &value, 0, ValueType::UInt32, false); }), std::nullopt);
  // Four entries mean that the accesses with throwOnError false also reached the runtime; the flag
  // decides whether the code is thrown, not whether the call is made.
  EXPECT_EQ(logEntries().size(), 4U);
}

TEST_F(DesignRegisterAccessors, NullValueIsRefusedWithoutARuntimeCall) {
  for (bool throwOnError : {true, false}) {
    // With throwOnError false the refusal leaves no trace for the caller, since these accessors
    // return no code; with true it arrives as -2070.
    const std::optional<std::int32_t> expected =
        throwOnError ? std::optional<std::int32_t>(-2070) : std::nullopt;
    EXPECT_EQ(thrownBy([&] { registers.write(BufferXLength, 0, nullptr, 0, ValueType::UInt32, throwOnError); }),
              expected);
    EXPECT_EQ(thrownBy([&] { registers.read(BufferFillLevel, 0, nullptr, 0, ValueType::UInt32, throwOnError); }),
              expected);
    EXPECT_EQ(thrownBy([&] { registers.readCache(CamGenActive, 0, nullptr, throwOnError); }), expected);
  }
  EXPECT_EQ(logEntries().size(), 0U);
}

TEST_F(DesignRegisterAccessors, RegisterTheDesignLacksIsRefusedWithoutACall) {
  const std::uint32_t on = 1;
  // Camera 0 has no SynchronizeSlaveMode, though the other cameras do, so a role can be missing
  // for one camera alone.
  EXPECT_EQ(thrownBy([&] { registers.write(SynchronizeSlaveMode, 0, &on, 0, ValueType::UInt32, true); }), -12);
  EXPECT_EQ(thrownBy([&] { registers.write(CamGenRoll, 0, &on, 0, ValueType::UInt32, true); }), -12)
      << "a board register is not a design parameter";
  // The reverse case: a design parameter has no board register to write directly. writeDirect
  // returns its code, so the refusal shows even with throwOnError false.
  EXPECT_EQ(registers.writeDirect(CamPixelFormat, 0, 1, false), -12);
  EXPECT_EQ(logEntries().size(), 0U);
}

TEST_F(DesignRegisterAccessors, DirectWriteReachesTheBoardAndCachesOnSuccess) {
  EXPECT_EQ(registers.writeDirect(CamGenHeight, 3, 480, true), 0);

  std::uint64_t onBoard = 0;
  // Reading the simulated board at 0x1310, the address of camera 3's CamGenHeight, shows that the
  // value arrived there and not just in the cache.
  ASSERT_EQ(boardsim_read_register(board, 0x1310, &onBoard), 0);
  EXPECT_EQ(onBoard, 480U);
  EXPECT_EQ(cacheOf(CamGenHeight, 3), 480U);
  EXPECT_EQ(cacheOf(CamGenHeight, 2), 1024U) << "other cameras keep their preset";
}

TEST_F(DesignRegisterAccessors, FailedDirectWriteKeepsTheCacheAndTravelsByThrowOnError) {
  constexpr std::int32_t code = -31;
  // The fault is tied to the address 0x1214, camera 2's CamGenActive, and stays in force for both
  // attempts until it is cleared.
  boardsim_fault_add("hwWriteRegister", BOARDSIM_MATCH_ADDRESS, 0x1214, nullptr, 1, code);

  EXPECT_EQ(registers.writeDirect(CamGenActive, 2, 9, false), code);
  // The cache still holds the preset 3 and not the refused 9: it follows the board and may change
  // only after a write has succeeded.
  EXPECT_EQ(cacheOf(CamGenActive, 2), 3U);
  EXPECT_EQ(thrownBy([&] { registers.writeDirect(CamGenActive, 2, 9, true); }), code);
  EXPECT_EQ(cacheOf(CamGenActive, 2), 3U);

  boardsim_fault_clear();
  // The same write after the fault is cleared shows that the earlier failures left nothing behind
  // that blocks it, and now the cache moves from 3 to 9.
  EXPECT_EQ(registers.writeDirect(CamGenActive, 2, 9, true), 0);
  EXPECT_EQ(cacheOf(CamGenActive, 2), 9U);
}

TEST_F(DesignRegisterAccessors, CacheReaderAnswersThePresetUntilAWriteAndNeverReadsTheBoard) {
  std::uint64_t active = 0;
  std::uint64_t passive = 0;
  registers.readCache(CamGenActive, 1, &active, true);
  registers.readCache(CamGenPassive, 1, &passive, true);
  EXPECT_EQ(active, 3U);
  EXPECT_EQ(passive, 29U);

  // The cache is the only source readCache has, so the 40 read next can come only from this write
  // having updated it, in place of the preset 29.
  ASSERT_EQ(registers.writeDirect(CamGenPassive, 1, 40, true), 0);
  registers.readCache(CamGenPassive, 1, &passive, true);
  EXPECT_EQ(passive, 40U);
  EXPECT_EQ(logEntries().size(), 1U) << "only the write reaches the board";
}

}  // namespace
}  // namespace velq
