// Every registered parameter of TetraPlaneMono8 answers a get on every camera port.
#include <array>

#include "tests/integration/AppletSession.h"

namespace velq::testing {
namespace {

using EveryParameterTest = AppletTest;

TEST_F(EveryParameterTest, EveryParameterIsReadableOnEveryPort) {
  ASSERT_NE(create(0), nullptr);
  const std::int32_t count = applet().Fg_getNrOfParameter(slot());
  ASSERT_EQ(count, 93);
  for (std::int32_t index = 0; index < count; ++index) {
    const std::int32_t id = applet().Fg_getParameterId(slot(), index);
    for (std::uint32_t port = 0; port < 4; ++port) {
      // Large enough for the file-name parameters; zero also selects table entry 0.
      std::array<unsigned char, 1024> value{};
      EXPECT_EQ(applet().Fg_getParameterWithType(slot(), id, value.data(), port, 2), 0)
          << applet().Fg_getParameterName(slot(), index) << " on port " << port;
    }
  }
}

}  // namespace
}  // namespace velq::testing
