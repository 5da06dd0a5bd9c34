// Twin2xPlaneMono12's vocabulary as a host meets it: the colour applet's parameters unknown in both
// directions and by name, and the gray table's description on both ports.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/applets/Twin2xPlaneMono12/Mono12Session.h"

namespace velq::testing {
namespace {

constexpr std::int32_t description = 24114;

using RegistrationTest = Mono12Session;

// The Bayer parameter is not merely read-only here: it does not exist.
TEST_F(RegistrationTest, TheColourAppletsParametersAreUnknownInBothDirections) {
  for (const std::int32_t id : {13000, 13010, 13020, 13030, 300009, 300010, 300011}) {
    std::uint64_t value = 0;
    EXPECT_EQ(set(id, 1), invalidParameter) << id;
    EXPECT_EQ(applet().Fg_getParameterWithType(slot(), id, &value, 1, 2), invalidParameter) << id;
  }
  for (const char* name : {"FG_LUT_VALUE_RED", "FG_BAYERINIT", "FG_SCALINGFACTOR_RED"})
    EXPECT_EQ(applet().Fg_getParameterIdByName(slot(), name), invalidParameter) << name;
  EXPECT_EQ(applet().Fg_getParameterIdByName(slot(), "FG_LUT_VALUE"), 300001);
}

TEST_F(RegistrationTest, BothPortsDescribeTheGrayTable) {
  for (std::uint32_t port = 0; port < 2; ++port) {
    char buffer[256] = "FG_LUT_VALUE";
    ASSERT_EQ(applet().Fg_getParameterWithType(slot(), description, buffer, port, 0), 0) << port;
    EXPECT_STREQ(buffer, "Field with LUT Values.");
  }
}

}  // namespace
}  // namespace velq::testing
