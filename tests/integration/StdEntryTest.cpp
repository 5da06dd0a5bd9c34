// Instance creation: the design's source, the runtime's initialisation, every failure path and
// what each gives back.
#include <filesystem>

#include "tests/integration/AppletSession.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {
namespace {

namespace fs = std::filesystem;

// Creates instances through the applet's entry points against a simulated board library, then
// reads back the error cell, the returned pointer and the log of library calls. Failure paths are
// forced by faults that `boardsim_fault_add` attaches to a named call, or by removing the design
// file from reach. The log gathers calls until `boardsim_log_clear`, so tests that count calls
// over several rounds clear it at the start of each. Creation and freeing through the fixture
// share one slot, which is why a round frees its instance before the next.
constexpr const char* forceExternal = "__VELQ_FORCE_EXTERNAL_HAP";

using StdEntryTest = AppletTest;

TEST_F(StdEntryTest, CreatesAnInstanceWithOrWithoutAnErrorCell) {
  // A start value other than zero proves that success writes 0 to the cell instead of leaving it
  // alone.
  std::int32_t error = 12345;
  EXPECT_NE(create(1, &error), nullptr);
  EXPECT_EQ(error, 0);
  freeInstance();
  EXPECT_NE(create(1, nullptr), nullptr);
}

TEST_F(StdEntryTest, LoadsTheEmbeddedDesignByDefault) {
  ASSERT_NE(create(), nullptr);
  EXPECT_EQ(loggedCalls("hapLoadFromMemory").size(), 1u);
  EXPECT_TRUE(loggedCalls("hapLoadFromFile").empty());
}

TEST_F(StdEntryTest, AnEmptyForceVariableLoadsTheDesignFileByItsBareName) {
  // Set but empty counts as set here: the file is loaded, not the embedded design.
  ScopedEnvironment external(forceExternal, "");
  ASSERT_NE(create(), nullptr);
  const auto loads = loggedCalls("hapLoadFromFile");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_STREQ(loads[0].name, "TetraPlaneMono8.hap");
  EXPECT_TRUE(loggedCalls("hapLoadFromMemory").empty());
}

TEST_F(StdEntryTest, AMissingDesignFileFailsWithInitFailed) {
  ScopedEnvironment external(forceExternal, "1");
  const fs::path previous = fs::current_path();
  const ScratchFolder empty{runningTestName()};
  // The design file is sought by its bare name, so an empty working folder makes it missing. Up to
  // the restoring call the checks are EXPECT, since a failed ASSERT would return with the folder
  // still changed for later tests.
  fs::current_path(empty.path());
  std::int32_t error = 0;
  EXPECT_EQ(create(1, &error), nullptr);
  fs::current_path(previous);
  EXPECT_EQ(error, -100);
  EXPECT_TRUE(loggedCalls("Fg_InitHandleSlaveAware").empty());
}

TEST_F(StdEntryTest, ADesignImageTheLibraryRefusesFailsWithInitFailed) {
  boardsim_fault_add("hapLoadFromMemory", BOARDSIM_MATCH_ANY, 0, nullptr, 1, 0);
  EXPECT_EQ(create(1, nullptr), nullptr);
  std::int32_t error = 0;
  EXPECT_EQ(create(1, &error), nullptr);
  EXPECT_EQ(error, -100);
  EXPECT_TRUE(loggedCalls("Fg_InitHandleSlaveAware").empty());
}

// A runtime that opens no handle: its error number when negative, else InitFailed; the design is
// released once and no runtime handle is freed.
TEST_F(StdEntryTest, InitialisationWithoutAHandleFailsAndReleasesTheDesignOnce) {
  const struct {
    std::int64_t errorNumber;
    std::int32_t expected;
  } cases[] = {{-3333, -3333}, {0, -100}, {7, -100}};
  for (const auto& c : cases) {
    boardsim_log_clear();
    // Without this the fault of the previous round would still be in place beside the new one.
    boardsim_fault_clear();
    boardsim_fault_add("Fg_InitHandleSlaveAware", BOARDSIM_MATCH_ANY, 0, nullptr, 0, c.errorNumber);
    std::int32_t error = 0;
    EXPECT_EQ(create(1, &error), nullptr);
    EXPECT_EQ(error, c.expected) << "error number " << c.errorNumber;
    const auto releases = loggedCalls("hapRelease");
    ASSERT_EQ(releases.size(), 1u);
    EXPECT_EQ(releases[0].isError, 0);
    EXPECT_TRUE(loggedCalls("Fg_FreeGrabber").empty());
  }
}

TEST_F(StdEntryTest, HandsTheFlagsUnchangedToTheRuntime) {
  // -1 has all bits set, so a mask anywhere on the way would show.
  for (std::int32_t flags : {0, 1, 2, -1}) {
    boardsim_log_clear();
    ASSERT_NE(create(flags), nullptr);
    const auto inits = loggedCalls("Fg_InitHandleSlaveAware");
    ASSERT_EQ(inits.size(), 1u);
    EXPECT_EQ(inits[0].id, flags);
    freeInstance();
  }
}

TEST_F(StdEntryTest, BitZeroOfTheFlagsAloneSkipsTheDefaultSet) {
  const struct {
    std::int32_t flags;
    // 2 sets bit one but not bit zero and keeps the defaults; 3 sets both and skips them.
    bool defaults;
  } cases[] = {{0, true}, {1, false}, {2, true}, {3, false}};
  for (const auto& c : cases) {
    boardsim_log_clear();
    ASSERT_NE(create(c.flags), nullptr);
    EXPECT_EQ(defaultTimeoutsWritten(), c.defaults ? 4u : 0u) << c.flags;
    freeInstance();
  }
}

TEST_F(StdEntryTest, FreeingReleasesTheDesignOnceAfterTheRuntimeHandle) {
  ASSERT_NE(create(), nullptr);
  // Drops the calls made by creation, so the counts below belong to the freeing alone.
  boardsim_log_clear();
  freeInstance();
  const auto releases = loggedCalls("hapRelease");
  ASSERT_EQ(releases.size(), 1u);
  EXPECT_EQ(releases[0].isError, 0);
  ASSERT_EQ(loggedCalls("Fg_FreeGrabber").size(), 1u);
  EXPECT_LT(firstCallPosition("Fg_FreeGrabber"), firstCallPosition("hapRelease"));
}

TEST_F(StdEntryTest, TwoInstancesOnOneBoardAreIndependent) {
  std::int32_t error = 0;
  // Created directly into a local variable, as the fixture's slot is needed for the other
  // instance.
  host::Instance second = applet().Std_entry(board_, &error, 1);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(create(), nullptr);
  EXPECT_NE(second, *slot());
  EXPECT_EQ(applet().Fg_FreeGrabber(&second), 0);
  EXPECT_EQ(second, nullptr);
  std::int32_t timeout = 0;
  // A successful read after the other instance is gone shows that the first still has a working
  // handle.
  EXPECT_EQ(applet().Fg_getParameterWithType(slot(), 2000600, &timeout, 0, 2), 0);
}

}  // namespace
}  // namespace velq::testing
