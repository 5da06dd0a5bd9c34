// Environment variables, with unset and empty told apart.
#include "platform/Environment.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using velq::os::environmentValue;
using velq::os::setEnvironmentValue;
using velq::os::unsetEnvironmentValue;

// Sets, reads and removes one environment variable through the platform functions. The fixture
// removes it before and after each test, so a test starts from the unset state and leaves nothing
// behind for the next. An unset variable reads as `std::nullopt`, an empty one as an empty string.
constexpr const char* variable = "VELQ_PLATFORM_TEST_VARIABLE";

class Environment : public testing::Test {
protected:
  // A failed ASSERT here keeps the test body from running with a leftover value.
  void SetUp() override { ASSERT_TRUE(unsetEnvironmentValue(variable)); }
  void TearDown() override { unsetEnvironmentValue(variable); }
};

TEST_F(Environment, UnsetVariableHasNoValue) {
  EXPECT_EQ(environmentValue(variable), std::nullopt);
}

TEST_F(Environment, EmptyValueIsSetAndEmpty) {
  ASSERT_TRUE(setEnvironmentValue(variable, ""));
  EXPECT_EQ(environmentValue(variable), std::string{});
}

TEST_F(Environment, SetValueIsReadBackWhole) {
  // Long enough to show a read that cuts the value at a small fixed buffer.
  const std::string longValue(5000, 'x');
  for (const std::string& value : {std::string{"yes"}, std::string{"a = b; c"}, longValue}) {
    ASSERT_TRUE(setEnvironmentValue(variable, value.c_str()));
    EXPECT_EQ(environmentValue(variable), value);
  }
}

TEST_F(Environment, UnsetRemovesTheVariableAndSucceedsWhenItIsAbsent) {
  ASSERT_TRUE(setEnvironmentValue(variable, "1"));
  EXPECT_TRUE(unsetEnvironmentValue(variable));
  EXPECT_EQ(environmentValue(variable), std::nullopt);
  EXPECT_TRUE(unsetEnvironmentValue(variable));
}

TEST_F(Environment, NullNamesAndValuesAreRefused) {
  EXPECT_EQ(environmentValue(nullptr), std::nullopt);
  EXPECT_FALSE(setEnvironmentValue(nullptr, "1"));
  EXPECT_FALSE(unsetEnvironmentValue(nullptr));
  ASSERT_TRUE(setEnvironmentValue(variable, "kept"));
  EXPECT_FALSE(setEnvironmentValue(variable, nullptr));
  // The refused null must not have cleared or changed the earlier value.
  EXPECT_EQ(environmentValue(variable), "kept");
}

}  // namespace
