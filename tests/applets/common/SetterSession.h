// What the setter tests share: an instance of one applet created without the default set, and
// values written and read through the host's parameter entries and the simulated board.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "tests/integration/AppletSession.h"

namespace velq::testing {

inline constexpr std::int32_t notAvailable = -12;
inline constexpr std::int32_t invalidParameter = -2070;
inline constexpr std::int32_t unsupportedValue = -2075;
inline constexpr std::int32_t valueOutOfRange = -6000;
inline constexpr std::int32_t valueNotAligned = -7080;

class SetterSession : public AppletTest {
protected:
  explicit SetterSession(const std::string& applet = "TetraPlaneMono8") : AppletTest(applet) {}
  void SetUp() override { ASSERT_NE(create(), nullptr); }

  // The integer forms take type code 2 (unsigned 32-bit), the double forms type code 5.
  std::int32_t set(std::int32_t id, std::uint32_t value, std::uint32_t dma = 0) {
    return applet().Fg_setParameterWithType(slot(), id, &value, dma, 2);
  }
  std::int32_t setDouble(std::int32_t id, double value, std::uint32_t dma = 0) {
    return applet().Fg_setParameterWithType(slot(), id, &value, dma, 5);
  }
  template <typename T = std::uint32_t>
  T get(std::int32_t id, std::uint32_t dma = 0) {
    T value{};
    EXPECT_EQ(applet().Fg_getParameterWithType(slot(), id, &value, dma, std::is_floating_point_v<T> ? 5 : 2), 0) << id;
    return value;
  }
  std::uint64_t boardRegister(std::uint32_t address) {
    std::uint64_t value = 0;
    EXPECT_EQ(boardsim_read_register(board_, address, &value), 0) << address;
    return value;
  }
  // A design parameter's value on the board; a parameter never written fails the test.
  std::uint64_t designValue(const char* name, std::uint32_t dma) {
    std::uint64_t value = 0;
    EXPECT_EQ(boardsim_get_design_value(board_, name, dma, &value), 1) << name << " was never written";
    return value;
  }
};

}  // namespace velq::testing
