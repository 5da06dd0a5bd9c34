// The registered parameters of every area-scan applet as a host looks them up: the count, each
// index's name and id in table order, each name's id, and nothing past the last index.
#include "tests/applets/areascan/AreaScanApplets.h"
#include "tests/integration/AppletSession.h"

namespace velq::testing {
namespace {

constexpr std::int32_t invalidParameter = -2070;

class RegistrationMatrixTest : public AreaScanMatrix<AppletTest> {
protected:
  void SetUp() override { ASSERT_NE(create(), nullptr); }
  std::int32_t lastError() { return applet().Fg_getLastErrorNumber(slot()); }

  ScopedEnvironment noRegisterAccess_{"VELQ_ENABLE_DRA", nullptr};
  ScopedEnvironment noPublishedParameters_{"VELQ_ENABLE_DGXA", nullptr};
};

TEST_P(RegistrationMatrixTest, EveryIndexNamesItsParameterInTableOrderAndNothingFollows) {
  const auto count = static_cast<std::int32_t>(row().parameters.size());
  EXPECT_EQ(applet().Fg_getNrOfParameter(slot()), count);
  for (std::int32_t index = 0; index < count; ++index) {
    const DocumentedParameter& parameter = row().parameters[static_cast<std::size_t>(index)];
    EXPECT_STREQ(applet().Fg_getParameterName(slot(), index), parameter.name) << index;
    EXPECT_EQ(applet().Fg_getParameterId(slot(), index), parameter.id) << index;
    EXPECT_EQ(applet().Fg_getParameterIdByName(slot(), parameter.name), parameter.id) << parameter.name;
  }
  EXPECT_EQ(applet().Fg_getParameterName(slot(), count), nullptr);
  EXPECT_EQ(lastError(), invalidParameter);
  EXPECT_EQ(applet().Fg_getParameterId(slot(), count), invalidParameter);
}

INSTANTIATE_TEST_SUITE_P(AreaScan, RegistrationMatrixTest, ::testing::ValuesIn(areaScanApplets), AppletName{});

}  // namespace
}  // namespace velq::testing
