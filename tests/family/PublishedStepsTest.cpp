// The limits every applet publishes tell the truth about its setters: a host steps a writable integer
// parameter from the Min, Max and Inc of its port's description, so the minimum, one step above it
// and the maximum are each taken. Every value is set on a fresh board and instance after the default
// set, so that no set leans on another.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "interfaces/ParameterInfoNode.h"
#include "interfaces/TypedValues.h"
#include "tests/applets/common/AppletMatrix.h"
#include "tests/applets/common/DescriptionTreeWalk.h"
#include "tests/family/FamilyApplets.h"
#include "tests/integration/AppletSession.h"

namespace velq::testing {
namespace {

constexpr std::int32_t writable = 2;
// Its set sends a pulse, which only a port in the software trigger mode takes.
constexpr std::int32_t sendSoftwareTriggerId = 8800;  // FG_SENDSOFTWARETRIGGER

// A described integer parameter of one port; the applets describe every integer as UInt32.
struct SteppedParameter {
  std::string name;
  std::int32_t id;
  std::uint32_t port;
  ScalarInfo<std::uint32_t> limits;
};

class PublishedStepsTest : public AppletMatrix<AppletTest, FamilyApplet> {
protected:
  // Every writable integer parameter the port's description steps; an Inc of 0 publishes no step.
  std::vector<SteppedParameter> steppedParameters(std::uint32_t port) {
    std::vector<SteppedParameter> parameters;
    const ParameterInfoNode* root = applet().Fg_getParameterInfo(slot(), static_cast<std::int32_t>(port));
    for (const ParameterInfoNode* node : everyNodeOf(root))
      if (node->type == ParameterInfoType::UInt32 && (node->access & writable) != 0 && node->u32.inc != 0 &&
          node->id != sendSoftwareTriggerId)
        parameters.push_back({node->name, node->id, port, node->u32});
    return parameters;
  }

  std::int32_t set(const SteppedParameter& parameter, std::uint32_t value) {
    return applet().Fg_setParameterWithType(slot(), parameter.id, &value, parameter.port, ValueType::UInt32);
  }
};

TEST_P(PublishedStepsTest, TheMinimumOneStepAboveItAndTheMaximumAreTaken) {
  ASSERT_NO_FATAL_FAILURE(createOnFreshBoard());
  std::vector<SteppedParameter> parameters;
  for (std::uint32_t port = 0; port < row().ports; ++port) {
    const std::vector<SteppedParameter> described = steppedParameters(port);
    ASSERT_FALSE(described.empty()) << "port " << port;
    parameters.insert(parameters.end(), described.begin(), described.end());
  }
  for (const SteppedParameter& parameter : parameters) {
    const ScalarInfo<std::uint32_t>& limits = parameter.limits;
    std::vector<std::uint32_t> values{limits.min};
    // A range narrower than its step has no value one step above the minimum.
    if (limits.inc <= limits.max - limits.min) values.push_back(limits.min + limits.inc);
    if (values.back() != limits.max) values.push_back(limits.max);
    for (const std::uint32_t value : values) {
      ASSERT_NO_FATAL_FAILURE(createOnFreshBoard());
      EXPECT_EQ(set(parameter, value), 0) << parameter.name << "@" << parameter.port << "=" << value << " (Min "
                                          << limits.min << ", Max " << limits.max << ", Inc " << limits.inc << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Family, PublishedStepsTest, ::testing::ValuesIn(familyApplets()), AppletName{});

}  // namespace
}  // namespace velq::testing
