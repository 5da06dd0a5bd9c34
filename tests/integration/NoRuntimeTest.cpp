// Instance creation where no runtime library can be found: this program and its copy of the
// applet live in a folder without one.
#include "tests/integration/AppletSession.h"

namespace velq::testing {
namespace {

using NoRuntimeTest = AppletTest;

TEST_F(NoRuntimeTest, CreationFailsWithRuntimeLibraryMissing) {
  std::int32_t error = 0;
  EXPECT_EQ(create(1, &error), nullptr);
  EXPECT_EQ(error, -2031);
  EXPECT_EQ(create(1, nullptr), nullptr);
  EXPECT_TRUE(loggedCalls("hapLoadFromMemory").empty());
}

}  // namespace
}  // namespace velq::testing
