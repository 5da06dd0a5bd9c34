// Binding TetraPlaneMono8's registers against the simulated runtime and design-image library.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "applets/common/design/DesignRegisterBinding.h"
#include "interfaces/bitrun.h"
#include "tests/applets/common/DesignRegisterTesting.h"

namespace velq {
namespace {

using enum DesignRegisterRole;
using testing::DesignRegisterTest;

using DesignRegisterBinding = DesignRegisterTest;

// The map stores parameter ids in one array and board addresses in another, each indexed by an
// entry that parameterEntry or boardEntry finds from role and camera.
TEST_F(DesignRegisterBinding, StoresTheRuntimesIdsAndBitrunsAddresses) {
  bindDesignRegisters(applet, map);

  // An unbound id is 0, so the nonzero check below shows that binding wrote this slot.
  const std::uint32_t pixelFormat = map.parameterIds.at(map.parameterEntry(CamPixelFormat, 2));
  EXPECT_NE(pixelFormat, 0U);
  EXPECT_EQ(pixelFormat,
            static_cast<std::uint32_t>(applet.runtimeGetParameterIdByName("Device1_Process2_Cam_PixelFormat")));
  // Addresses as the design description places them.
  EXPECT_EQ(map.registerAddresses.at(map.boardEntry(CamGenRoll, 3)), 0x131cU);
  EXPECT_EQ(map.registerAddresses.at(map.boardEntry(CamGenEnable, 0)), 0x1000U);
  EXPECT_EQ(map.registerAddresses.at(map.boardEntry(CamGenLineWidth, 1)), 0x110cU);
}

// The fixture clears the log after opening the design, so every logged call here comes from the
// binding itself.
TEST_F(DesignRegisterBinding, LooksUpEveryDocumentedNameOnceInOrderParametersFirstAndLeavesTheCache) {
  // The 32 board names are appended to the 246 parameter names, so log position 246 belongs to
  // board entry 0.
  std::vector<std::string> names = testing::namesInEntryOrder(testing::tetraPlaneMono8DesignParameters(), 246);
  const std::vector<std::string> boardRegisters = testing::namesInEntryOrder(testing::documentedBoardRegisters, 32);
  names.insert(names.end(), boardRegisters.begin(), boardRegisters.end());
  // Binding changes the map in place, so the presets must be copied first to compare them
  // afterwards.
  const std::vector<std::uint64_t> cacheBefore = map.registerCache;
  bindDesignRegisters(applet, map);

  const std::vector<BoardsimLogEntry> log = logEntries();
  // The loop indexes names by log position, so a wrong count has to end the test here.
  ASSERT_EQ(log.size(), names.size());
  for (std::size_t i = 0; i < log.size(); ++i) {
    const bool parameter = i < 246;
    EXPECT_STREQ(log[i].function, parameter ? "Fg_getParameterIdByName" : "hapGetRegisterAddress") << i;
    // The log keeps a name's first 95 characters.
    EXPECT_EQ(log[i].name, names[i].substr(0, sizeof log[i].name - 1)) << i;
    EXPECT_EQ(log[i].isError, 0) << log[i].name;
    // Board entries count from 0 again: log position 277 is registerAddresses[31].
    const std::uint32_t stored = parameter ? map.parameterIds[i] : map.registerAddresses[i - 246];
    EXPECT_EQ(stored, static_cast<std::uint32_t>(log[i].result)) << log[i].name;
  }
  EXPECT_EQ(map.registerCache, cacheBefore);
}

TEST_F(DesignRegisterBinding, NameMissingFromTheDesignStillCompletesAndKeepsTheLookupsAnswer) {
  std::string description = testing::tetraPlaneMono8DesignText();
  for (const char* line : {"parameter Device1_Process2_Cam_PixelFormat\n", "register CamGenRoll3 0x131c 32 rw\n"}) {
    const std::size_t at = description.find(line);
    // Without this stop, erase would throw on npos when a line's text no longer matches the
    // description exactly.
    ASSERT_NE(at, std::string::npos) << line;
    description.erase(at, std::strlen(line));
  }
  openDesign(description);

  bindDesignRegisters(applet, map);

  // Both removed names are still looked up. The count comes before the direct lookups below, which
  // would add to the log.
  EXPECT_EQ(logEntries().size(), 246U + 32U);
  // No particular value is demanded for an unknown name, only the one the lookup itself gives.
  EXPECT_EQ(map.parameterIds.at(map.parameterEntry(CamPixelFormat, 2)),
            static_cast<std::uint32_t>(applet.runtimeGetParameterIdByName("Device1_Process2_Cam_PixelFormat")));
  EXPECT_EQ(map.registerAddresses.at(map.boardEntry(CamGenRoll, 3)),
            static_cast<std::uint32_t>(hapGetRegisterAddress(design, "CamGenRoll3")));
  EXPECT_NE(map.parameterIds.at(map.parameterEntry(CamPixelFormat, 3)), 0U) << "the other names still bind";
}

TEST_F(DesignRegisterBinding, AFailedRuntimeLookupIsStoredUnchangedAndBindingGoesOn) {
  boardsim_fault_add("Fg_getParameterIdByName", BOARDSIM_MATCH_NAME, 0, "Device1_Process1_Buffer_XLength", 0, -5);

  bindDesignRegisters(applet, map);

  EXPECT_EQ(logEntries().size(), 246U + 32U);
  // The array is unsigned, so -5 is held as 4294967291 and reads as an error only after a cast
  // back to signed.
  EXPECT_EQ(map.parameterIds.at(map.parameterEntry(BufferXLength, 1)), static_cast<std::uint32_t>(-5));
  EXPECT_NE(map.parameterIds.at(map.parameterEntry(BufferXLength, 2)), 0U);
}

}  // namespace
}  // namespace velq
