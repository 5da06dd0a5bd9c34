// The export stubs: the slot check, what each records as last error, and the runtime pass-throughs;
// and unloading an applet library.
#include <array>
#include <cstring>
#include <functional>

#include "tests/integration/AppletSession.h"

namespace velq::testing {
namespace {

// Drives the applet's exports on a simulated board and checks three things: return values, the
// last error, and what the simulated runtime logged. In the fixture tests, create() fills the
// slot, and the exports receive the slot's address rather than the instance itself, so freeing can
// empty it. A table covers the answers to an unusable slot, and the other tests check one
// behaviour each. Tests that inspect the log clear it after creation, so that only the calls under
// test are in it. The last test works without the fixture because it has to decide when the
// library is unloaded.
constexpr std::int64_t invalidHandle = -2001;
// Result of the shading exports that return a number. Fg_AllocShading returns a pointer, so it
// answers null and records -1 instead.
constexpr std::int32_t notSupported = -2130;

using ExportsTest = AppletTest;

// Every export that takes a slot, called on it, with its result as a number (pointers as 0 or 1).
struct SlotCall {
  // Appears only in failure messages, to tell which row of the table failed.
  const char* name;
  // Exports that return a pointer or an event mask cannot carry a negative code, so their rows
  // expect 0; the others expect -2001.
  std::int64_t withoutInstance;  // result for a null slot or an empty one
  // Widening each result to 64 bits lets one comparison serve exports of different return types.
  std::function<std::int64_t(const host::AppletExports&, host::Slot)> call;
};

// The lambdas run after this function has returned. They may use the buffer, size and value
// without capturing them only because these are static; as plain locals they would be gone by
// then.
std::vector<SlotCall> slotCalls() {
  static char buffer[16];
  // Starts as the capacity of the buffer, 16, and is passed by address together with it.
  static std::uint64_t size = sizeof buffer;
  static std::int32_t value = 0;
  // Captured by copy in the rows that need it, since it is a local object and would not outlive
  // the function.
  const auto isSet = [](const void* pointer) { return std::int64_t{pointer != nullptr}; };
  // Many of the other arguments are null or zero. The slot's answer is still the one expected, so
  // an export has to check the slot before it looks at them.
  return {
      {"Fg_setParameterWithType", invalidHandle, [](auto& a, auto s) { return a.Fg_setParameterWithType(s, 600, &value, 0, 2); }},
      {"Fg_getParameterWithType", invalidHandle, [](auto& a, auto s) { return a.Fg_getParameterWithType(s, 600, &value, 0, 2); }},
      {"Fg_getNrOfParameter", invalidHandle, [](auto& a, auto s) { return a.Fg_getNrOfParameter(s); }},
      {"Fg_getParameterName", 0, [isSet](auto& a, auto s) { return isSet(a.Fg_getParameterName(s, 0)); }},
      {"Fg_getParameterId", invalidHandle, [](auto& a, auto s) { return a.Fg_getParameterId(s, 0); }},
      {"Fg_getParameterIdByName", invalidHandle, [](auto& a, auto s) { return a.Fg_getParameterIdByName(s, "FG_WIDTH"); }},
      {"Fg_getEventMask", 0, [](auto& a, auto s) { return static_cast<std::int64_t>(a.Fg_getEventMask(s, "x")); }},
      {"Fg_getEventName", 0, [isSet](auto& a, auto s) { return isSet(a.Fg_getEventName(s, 1)); }},
      {"Fg_saveConfig", invalidHandle, [](auto& a, auto s) { return a.Fg_saveConfig(s, "x.dcf"); }},
      {"Fg_loadConfig", invalidHandle, [](auto& a, auto s) { return a.Fg_loadConfig(s, "x.dcf"); }},
      {"Fg_getParameterInfoXML", invalidHandle, [](auto& a, auto s) { return a.Fg_getParameterInfoXML(s, 0, buffer, &size); }},
      {"Fg_getParameterInfo", 0, [isSet](auto& a, auto s) { return isSet(a.Fg_getParameterInfo(s, 0)); }},
      {"Fg_getAppletId", invalidHandle, [](auto& a, auto s) { return a.Fg_getAppletId(s, 0); }},
      {"Fg_AcquireEx", invalidHandle, [](auto& a, auto s) { return a.Fg_AcquireEx(s, 0, 1, 0, nullptr); }},
      {"Fg_stopAcquireEx", invalidHandle, [](auto& a, auto s) { return a.Fg_stopAcquireEx(s, 0, nullptr, 0); }},
      {"Fg_getStatusEx", invalidHandle, [](auto& a, auto s) { return a.Fg_getStatusEx(s, 0, 0, 0, nullptr); }},
      {"Fg_getLastPicNumberEx", invalidHandle, [](auto& a, auto s) { return a.Fg_getLastPicNumberEx(s, 0, nullptr); }},
      {"Fg_getLastPicNumberBlockingEx", invalidHandle,
       [](auto& a, auto s) { return a.Fg_getLastPicNumberBlockingEx(s, 1, 0, 0, nullptr); }},
      {"Fg_FreeGrabber", invalidHandle, [](auto& a, auto s) { return a.Fg_FreeGrabber(s); }},
      {"Fg_getLastErrorNumber", invalidHandle, [](auto& a, auto s) { return a.Fg_getLastErrorNumber(s); }},
      {"Fg_AllocShading", 0, [isSet](auto& a, auto s) { return isSet(a.Fg_AllocShading(s, 0, 0)); }},
      {"Fg_FreeShading", invalidHandle, [](auto& a, auto s) { return a.Fg_FreeShading(s, nullptr); }},
      {"Shad_GetAccess", invalidHandle, [](auto& a, auto s) { return a.Shad_GetAccess(s, nullptr); }},
      {"Shad_FreeAccess", invalidHandle, [](auto& a, auto s) { return a.Shad_FreeAccess(s, nullptr); }},
      {"Shad_GetMaxLine", invalidHandle, [](auto& a, auto s) { return a.Shad_GetMaxLine(s, nullptr); }},
      {"Shad_SetSubValueLine", invalidHandle, [](auto& a, auto s) { return a.Shad_SetSubValueLine(s, nullptr, 0, 0, 1.0f); }},
      {"Shad_SetMultValueLine", invalidHandle, [](auto& a, auto s) { return a.Shad_SetMultValueLine(s, nullptr, 0, 0, 1.0f); }},
      {"Shad_SetFixedPatternNoiseLine", invalidHandle,
       [](auto& a, auto s) { return a.Shad_SetFixedPatternNoiseLine(s, nullptr, 0, 0, 1); }},
      {"Shad_WriteActLine", invalidHandle, [](auto& a, auto s) { return a.Shad_WriteActLine(s, nullptr, 0); }},
  };
}

// The table contains Fg_FreeGrabber itself, so the third check also shows that a second free
// answers -2001 instead of releasing the instance again.
TEST_F(ExportsTest, EveryExportAnswersANullSlotAnEmptySlotAndAFreedSlotAlike) {
  ASSERT_NE(create(), nullptr);
  ASSERT_EQ(applet().Fg_FreeGrabber(slot()), 0);
  // Fg_FreeGrabber clears the caller's slot through its address; the later calls on this slot
  // depend on that.
  EXPECT_EQ(*slot(), nullptr);
  // A valid address holding no instance, as distinct from a null address.
  host::Instance empty = nullptr;
  for (const SlotCall& c : slotCalls()) {
    EXPECT_EQ(c.call(applet(), nullptr), c.withoutInstance) << c.name << " with a null slot";
    EXPECT_EQ(c.call(applet(), &empty), c.withoutInstance) << c.name << " with an empty slot";
    EXPECT_EQ(c.call(applet(), slot()), c.withoutInstance) << c.name << " after Fg_FreeGrabber";
  }
}

// The first call leaves -1 and the next one -2130, so the second reading of the last error shows
// that Shad_GetMaxLine recorded its own code.
TEST_F(ExportsTest, ShadingIsNotSupportedAndRecordedAsLastError) {
  ASSERT_NE(create(), nullptr);
  EXPECT_EQ(applet().Fg_AllocShading(slot(), 0, 0), nullptr);
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), -1);
  EXPECT_EQ(applet().Shad_GetMaxLine(slot(), nullptr), notSupported);
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), notSupported);
  EXPECT_EQ(applet().Shad_SetSubValueLine(slot(), nullptr, 1, 2, 0.5f), notSupported);
  EXPECT_EQ(applet().Fg_FreeShading(slot(), nullptr), notSupported);
}

TEST_F(ExportsTest, PassThroughCallsReachTheRuntimeWithTheInnerHandle) {
  ASSERT_NE(create(), nullptr);
  // The simulated runtime's own handle for this board, which the log must show instead of the
  // applet's instance.
  void* runtimeHandle = boardsim_runtime_handle_of(board_);
  boardsim_log_clear();
  EXPECT_EQ(applet().Fg_getAppletId(slot(), 0), BOARDSIM_APPLET_ID);
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), 0);
  const auto calls = loggedCalls("Fg_getAppletId");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].handle, reinterpret_cast<std::uint64_t>(runtimeHandle));

  // Starts DMA 2 for ten pictures. Three are then delivered, so both picture queries must answer
  // 3; the blocking one asks for picture 3, which is already there and needs no waiting.
  EXPECT_EQ(applet().Fg_AcquireEx(slot(), 2, 10, 0, nullptr), 0);
  EXPECT_EQ(boardsim_deliver_pictures(board_, 2, 3), 3);
  EXPECT_EQ(applet().Fg_getLastPicNumberEx(slot(), 2, nullptr), 3);
  EXPECT_EQ(applet().Fg_getLastPicNumberBlockingEx(slot(), 3, 2, 1, nullptr), 3);
  EXPECT_EQ(applet().Fg_stopAcquireEx(slot(), 2, nullptr, 0), 0);
}

// After a negative result the last error is the runtime's own error number on the inner handle,
// which need not equal the result.
TEST_F(ExportsTest, AFailedPassThroughLeavesTheRuntimesErrorNumber) {
  ASSERT_NE(create(), nullptr);
  // Nothing was started on DMA 1, so the runtime refuses to stop it.
  EXPECT_EQ(applet().Fg_stopAcquireEx(slot(), 1, nullptr, 0), BOARDSIM_ERR_ACQUISITION);
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), BOARDSIM_ERR_ACQUISITION);
  // The injected -77 is used up by one call. The same call made again returns 0, and that success
  // also resets the last error to 0.
  boardsim_fault_add("Fg_getStatusEx", BOARDSIM_MATCH_ANY, 0, nullptr, 0, -77);
  EXPECT_EQ(applet().Fg_getStatusEx(slot(), 5, 0, 0, nullptr), -77);
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), -77);
  EXPECT_EQ(applet().Fg_getStatusEx(slot(), 5, 0, 0, nullptr), 0);
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), 0);
}

// -1 and 4 are the nearest values outside the range, and 100 lies well beyond it.
TEST_F(ExportsTest, DescriptionRecordsOnlyForPortsZeroToThree) {
  ASSERT_NE(create(), nullptr);
  for (std::int32_t port : {-1, 4, 100}) EXPECT_EQ(applet().Fg_getParameterInfo(slot(), port), nullptr) << port;
}

// Id 2000600 normally goes to the runtime as id 600. The empty log shows that a null value is
// refused before anything is forwarded, for sets as well as gets.
TEST_F(ExportsTest, AGetWithANullValueIsRefusedForEveryTypeCode) {
  ASSERT_NE(create(), nullptr);
  boardsim_log_clear();
  for (std::int32_t type : {1, 2, 3, 4, 5, 4096, 4098}) {
    EXPECT_EQ(applet().Fg_getParameterWithType(slot(), 2000600, nullptr, 0, type), -2070) << type;
    EXPECT_EQ(applet().Fg_setParameterWithType(slot(), 2000600, nullptr, 0, type), -2070) << type;
  }
  EXPECT_TRUE(loggedCalls("Fg_getParameterWithType").empty());
  EXPECT_TRUE(loggedCalls("Fg_setParameterWithType").empty());
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), -2070);
}

// Type codes 3 and 4 clear the whole 64-bit cell before the read, so a 32-bit answer arrives with
// zeros above it; other codes leave the upper bytes alone.
TEST_F(ExportsTest, SixtyFourBitTypeCodesClearTheCellBeforeA32BitRead) {
  // Register ids reach the board only while this switch is on, so it is set before the instance is
  // created.
  ScopedEnvironment directAccess("VELQ_ENABLE_DRA", "on");
  ASSERT_NE(create(), nullptr);
  const std::uint32_t address = 0x1000;  // CamGenEnable0, a 32-bit register
  ASSERT_EQ(boardsim_write_register(board_, address, 0x12345678), 0);
  // Register ids are the address plus 1000000: 0x1000 is 4096, giving 1004096.
  const std::int32_t id = 1000000 + static_cast<std::int32_t>(address);
  for (std::int32_t type : {2, 3, 4}) {
    // All ones, so that bytes the read does not touch stay recognisable.
    std::uint64_t cell = ~std::uint64_t{0};
    ASSERT_EQ(applet().Fg_getParameterWithType(slot(), id, &cell, 0, type), 0);
    const std::uint64_t expected = type == 2 ? 0xFFFFFFFF12345678u : 0x12345678u;
    EXPECT_EQ(cell, expected) << "type " << type;
  }
}

// The board and design handles of the most recent initialisation, as Info reports them.
std::array<std::uint64_t, 2> lastHandles(const host::AppletExports& applet) {
  // Starting from all ones means a zero found later was written by Info and is not just the
  // initial value.
  std::array<std::uint64_t, 2> handles{~std::uint64_t{0}, ~std::uint64_t{0}};
  EXPECT_EQ(applet.Info(4144, 0, 0, &handles[0], nullptr), 0);
  EXPECT_EQ(applet.Info(4160, 0, 0, &handles[1], nullptr), 0);
  return handles;
}

// A host may unload an applet and load it again: the library then starts afresh, and the handles
// of the instance that ran before are gone with it.
TEST(AppletUnloading, AReloadedAppletStartsWithNullProcessWideCells) {
  boardsim_reset();
  void* board = boardsim_create_board();
  {
    // The inner block ends this library's lifetime before the second load. If both objects
    // overlapped, the second could share the first one's process-wide cells.
    host::AppletLibrary library("TetraPlaneMono8");
    ASSERT_TRUE(library.isLoaded()) << library.path();
    host::Instance instance = library.exports().Std_entry(board, nullptr, 1);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(library.exports().Fg_FreeGrabber(&instance), 0);
    // Shows that the board handle outlives its instance, so the zeros after the reload come from
    // the unloading and not from Fg_FreeGrabber.
    EXPECT_EQ(lastHandles(library.exports())[0], reinterpret_cast<std::uint64_t>(board)) << "kept after the free";
  }
  host::AppletLibrary reloaded("TetraPlaneMono8");
  ASSERT_TRUE(reloaded.isLoaded()) << reloaded.path();
  EXPECT_EQ(lastHandles(reloaded.exports()), (std::array<std::uint64_t, 2>{0, 0}));
  boardsim_reset();
}

}  // namespace
}  // namespace velq::testing
