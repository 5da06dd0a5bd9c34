// Every documented parameter of TetraPlaneMono8 through the host's lookups and get entry: listed at
// its index under its name and id, and readable on every camera port.
#include <array>

#include "tests/applets/TetraPlaneMono8/DocumentedParameters.h"
#include "tests/integration/AppletSession.h"

namespace velq::testing {
namespace {

using mono8::documentedParameters;

class EveryParameterTest : public AppletTest {
protected:
  ScopedEnvironment noDirectRegisterAccess_{"VELQ_ENABLE_DRA", nullptr};
  ScopedEnvironment noPublishedRuntimeParameters_{"VELQ_ENABLE_DGXA", nullptr};
};

TEST_F(EveryParameterTest, EveryParameterIsListedAtItsIndexAndReadableOnEveryPort) {
  ASSERT_NE(create(0), nullptr);
  ASSERT_EQ(applet().Fg_getNrOfParameter(slot()), static_cast<std::int32_t>(documentedParameters.size()));
  for (std::int32_t index = 0; index < static_cast<std::int32_t>(documentedParameters.size()); ++index) {
    const DocumentedParameter& parameter = documentedParameters[static_cast<std::size_t>(index)];
    EXPECT_STREQ(applet().Fg_getParameterName(slot(), index), parameter.name) << index;
    EXPECT_EQ(applet().Fg_getParameterId(slot(), index), parameter.id) << parameter.name;
    EXPECT_EQ(applet().Fg_getParameterIdByName(slot(), parameter.name), parameter.id) << parameter.name;
    for (std::uint32_t port = 0; port < 4; ++port) {
      // Large enough for the file-name parameters; zero also selects table entry 0.
      std::array<unsigned char, 1024> value{};
      EXPECT_EQ(applet().Fg_getParameterWithType(slot(), parameter.id, value.data(), port, 2), 0)
          << parameter.name << " on port " << port;
    }
  }
}

}  // namespace
}  // namespace velq::testing
