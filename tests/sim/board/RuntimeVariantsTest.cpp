// The runtime variants lack exactly their entries, and one loaded by path is what a later load
// of the runtime by its bare name hands out, as the applets ask for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/sim/board/BoardSimTesting.h"

namespace velq::sim::testing {
namespace {

// The entries the runtime must export. The test checks each one in every variant, so an entry
// added to the runtime is not covered until it is listed here.
constexpr std::array<const char*, 16> runtimeEntries{
    "Fg_InitHandleSlaveAware", "Fg_InitHandle",      "Fg_getLastErrorNumber",  "Fg_getParameterIdByName",
    "Fg_setParameterWithType", "Fg_getParameterWithType", "Fg_setParameter", "Fg_getParameter",
    "Fg_getParameterInfo",     "Fg_getAppletId",     "Fg_AcquireEx",           "Fg_stopAcquireEx",
    "Fg_getStatusEx",          "Fg_getLastPicNumberEx", "Fg_getLastPicNumberBlockingEx", "Fg_FreeGrabber"};

struct Variant {
  const char* folder;  // from the test program's folder: the runtime itself, or a variant's test folder
  // Names from runtimeEntries; one that is not in that list would not be checked.
  std::vector<std::string> missing;
};

// The order matters: the later tests take variants[1], the one without the slave-aware
// initialisation, by its position. The first row is the complete runtime.
const Variant variants[] = {
    {"", {}},
    {TEST_FOLDERS "/runtime-no-slave-aware", {"Fg_InitHandleSlaveAware"}},
    {TEST_FOLDERS "/runtime-no-init", {"Fg_InitHandleSlaveAware", "Fg_InitHandle"}},
    {TEST_FOLDERS "/runtime-no-parameter-info", {"Fg_getParameterInfo"}},
};

std::string pathOf(const Variant& variant) {
  const std::filesystem::path path =
      std::filesystem::path(outputFolder()) / variant.folder / os::nativeLibraryName("grabcore5.dll");
  // Resolves dot parts in the text alone, without looking at the disk, and uses the platform's
  // separators.
  return path.lexically_normal().make_preferred().string();
}

TEST(RuntimeVariantsTest, EachVariantLacksExactlyItsEntries) {
  for (const Variant& variant : variants) {
    SCOPED_TRACE(pathOf(variant));
    const RuntimeLibrary library(pathOf(variant));
    ASSERT_NE(library.module(), nullptr);
    for (const char* name : runtimeEntries) {
      const bool missing = std::find(variant.missing.begin(), variant.missing.end(), name) != variant.missing.end();
      // Checks both directions: a listed entry must be absent, and every other one must be
      // present.
      EXPECT_EQ(library.symbol(name) == nullptr, missing) << name;
    }
    // These three names must be absent from every variant, the complete runtime included.
    EXPECT_EQ(library.symbol("Fg_saveConfig"), nullptr);
    EXPECT_EQ(library.symbol("Fg_Acquire"), nullptr);
    EXPECT_EQ(library.symbol("Shad_GetMaxLine"), nullptr);
  }
}

TEST(RuntimeVariantsTest, VariantLoadedByPathServesTheBareName) {
  const RuntimeLibrary variant(pathOf(variants[1]));
  ASSERT_NE(variant.module(), nullptr);
  // The variant is still held at this point, and that is what makes the bare name find it: the
  // module already loaded is handed out again.
  const RuntimeLibrary byName("grabcore5.dll");
  EXPECT_EQ(byName.module(), variant.module());
  // The missing entry confirms that the bare name gave the variant and not the complete runtime.
  EXPECT_EQ(byName.symbol("Fg_InitHandleSlaveAware"), nullptr);
  EXPECT_NE(byName.symbol("Fg_InitHandle"), nullptr);
}

TEST(RuntimeVariantsTest, VariantsServeTheSameWorld) {
  // This test has no fixture, so it clears the simulation itself before creating its board.
  boardsim_reset();
  void* board = boardsim_create_board();
  void* design = loadTestDesign();
  const RuntimeLibrary variant(pathOf(variants[1]));
  const Runtime fg(variant);
  // The variant lacks the slave-aware form, so the plain initialisation is used.
  void* handle = fg.initHandle("x.hap", board, design);
  ASSERT_NE(handle, nullptr);
  // The control interface knows the handle that the variant opened, so both work on the same
  // simulated boards.
  EXPECT_EQ(boardsim_runtime_handle_of(board), handle);
}

}  // namespace
}  // namespace velq::sim::testing
