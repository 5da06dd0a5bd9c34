// Instance creation against runtimes that lack entry points. Each variant is loaded by path first,
// so that the applet's request for the runtime by its bare name is handed this very library.
#include <filesystem>

#include "platform/DynamicLibrary.h"
#include "tests/integration/AppletSession.h"

namespace velq::testing {
namespace {

// Holds one runtime variant loaded for the lifetime of a test.
class RuntimeVariantTest : public AppletTest {
protected:
  void useVariant(const std::string& folder) {
    const std::filesystem::path output =
        std::filesystem::path(os::modulePathOf(reinterpret_cast<const void*>(&loggedCalls))).parent_path();
    const std::filesystem::path path = output / TEST_FOLDERS / folder / os::nativeLibraryName("grabcore5.dll");
    variant_ = os::loadLibrary(path.lexically_normal().make_preferred().string().c_str());
    ASSERT_NE(variant_, nullptr) << folder;
  }
  void TearDown() override {
    freeInstance();
    if (variant_ != nullptr) os::freeLibrary(variant_);
  }

  os::ModuleHandle variant_ = nullptr;
  std::int32_t error_ = 0;
};

TEST_F(RuntimeVariantTest, WithoutAnyInitialisationEntryCreationFailsAndReleasesTheDesign) {
  useVariant("runtime-no-init");
  for (std::int32_t* error : {static_cast<std::int32_t*>(nullptr), &error_}) {
    boardsim_log_clear();
    EXPECT_EQ(create(1, error), nullptr);
    EXPECT_EQ(loggedCalls("hapRelease").size(), 1u);
  }
  EXPECT_EQ(error_, -2031);
}

TEST_F(RuntimeVariantTest, WithoutTheSlaveAwareEntryThePlainOneOpensTheHandle) {
  useVariant("runtime-no-slave-aware");
  ASSERT_NE(create(2, &error_), nullptr);
  EXPECT_EQ(error_, 0);
  EXPECT_EQ(loggedCalls("Fg_InitHandle").size(), 1u);
  EXPECT_TRUE(loggedCalls("Fg_InitHandleSlaveAware").empty());
}

TEST_F(RuntimeVariantTest, WithoutTheSlaveAwareEntryBitZeroStillSkipsTheDefaultSet) {
  useVariant("runtime-no-slave-aware");
  for (const std::int32_t flags : {1, 2}) {
    boardsim_log_clear();
    ASSERT_NE(create(flags), nullptr);
    EXPECT_EQ(defaultTimeoutsWritten(), flags == 2 ? 4u : 0u) << flags;
    freeInstance();
  }
}

TEST_F(RuntimeVariantTest, WithoutTheDescriptionEntryNoPortIsDescribed) {
  useVariant("runtime-no-parameter-info");
  ASSERT_NE(create(), nullptr);
  for (std::int32_t port = 0; port < 4; ++port) EXPECT_EQ(applet().Fg_getParameterInfo(slot(), port), nullptr);
  std::int32_t timeout = 0;
  EXPECT_EQ(applet().Fg_getParameterWithType(slot(), 2000600, &timeout, 0, 2), 0);
}

}  // namespace
}  // namespace velq::testing
