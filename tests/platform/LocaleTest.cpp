// Setting the process locale.
#include "platform/Locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

std::string currentLocale() {
  // A null name makes setlocale report the current locale without changing it. The copy into a
  // string matters, because a later setlocale call may overwrite the returned buffer.
  return std::setlocale(LC_ALL, nullptr);
}

TEST(SetProcessLocale, SetsAnExistingLocale) {
  EXPECT_TRUE(velq::os::setProcessLocale("C"));
  EXPECT_EQ(currentLocale(), "C");
}

TEST(SetProcessLocale, LeavesTheLocaleAloneWhenTheNameDoesNotExist) {
  ASSERT_TRUE(velq::os::setProcessLocale("C"));
  const std::string before = currentLocale();
  EXPECT_FALSE(velq::os::setProcessLocale("No_Such_Locale.Nowhere"));
  EXPECT_FALSE(velq::os::setProcessLocale(nullptr));
  EXPECT_EQ(currentLocale(), before);
  // Number formatting must still follow the C locale after both refusals.
  EXPECT_STREQ(std::localeconv()->decimal_point, ".");
}

}  // namespace
