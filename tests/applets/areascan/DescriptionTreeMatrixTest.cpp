// The description tree of every area-scan applet as a host reads it, without the direct access
// groups: each port's categories in order, its root, and its nodes by kind.
#include <map>
#include <string>
#include <vector>

#include "tests/applets/areascan/AreaScanApplets.h"
#include "tests/applets/common/DescriptionTreeWalk.h"
#include "tests/integration/AppletSession.h"

namespace velq::testing {
namespace {

using Type = ParameterInfoType;

// What one walk over a port's categories gathers. One node with another port number turns
// everyNodeOnPort false for the rest of the walk.
struct Census {
  std::map<Type, std::size_t> nodesByType;
  bool everyNodeOnPort = true;
};

// Counts the node itself, groups included, then descends depth first; children are read only from
// a node whose type is Group.
void count(const ParameterInfoNode& node, std::int32_t port, Census& census) {
  census.everyNodeOnPort = census.everyNodeOnPort && node.port == port;
  ++census.nodesByType[node.type];
  if (node.type == Type::Group)
    for (const ParameterInfoNode* child : childrenOf(node)) count(*child, port, census);
}

class DescriptionTreeMatrixTest : public AreaScanMatrix<AppletTest> {
protected:
  void SetUp() override { ASSERT_NE(create(), nullptr); }
  const ParameterInfoNode* root(std::int32_t port) { return applet().Fg_getParameterInfo(slot(), port); }

  // Both members are constructed before SetUp runs, so the two variables are already in place when
  // create() makes the instance.
  ScopedEnvironment noRegisterAccess_{"VELQ_ENABLE_DRA", nullptr};
  ScopedEnvironment noPublishedParameters_{"VELQ_ENABLE_DGXA", nullptr};
};

TEST_P(DescriptionTreeMatrixTest, EveryPortHasItsCategoriesInOrderAndMiscellaneousAsItsRoot) {
  const std::vector<std::string> expected(row().categories.begin(), row().categories.end());
  std::map<Type, std::size_t> expectedCensus;
  // The maps are later compared whole, so a row may list only kinds that occur: a kind with count
  // 0 would fail, because the census holds no entry for a kind it never met.
  for (const NodeCount& kind : row().nodesByType) expectedCensus[kind.type] = kind.count;
  for (std::int32_t port = 0; port < 4; ++port) {
    ASSERT_NE(root(port), nullptr) << port;
    EXPECT_STREQ(root(port)->displayName, "Miscellaneous");
    // The root is the newest category: nothing follows it, and categoriesOf walks back from it
    // through previous. Miscellaneous is therefore also the last name in the row's list.
    EXPECT_EQ(root(port)->next, nullptr);
    const auto categories = categoriesOf(root(port));
    EXPECT_EQ(displayNamesOf(categories), expected) << port;
    Census census;
    for (const ParameterInfoNode* category : categories) count(*category, port, census);
    EXPECT_EQ(census.nodesByType, expectedCensus) << port;
    std::size_t parameterNodes = 0;
    // Groups are in the census but not in the row's parameterNodes, so they are left out of this
    // sum.
    for (const auto& [type, nodes] : census.nodesByType)
      if (type != Type::Group) parameterNodes += nodes;
    EXPECT_EQ(parameterNodes, row().parameterNodes) << port;
    EXPECT_TRUE(census.everyNodeOnPort) << port;
  }
  EXPECT_EQ(root(4), nullptr);
}

INSTANTIATE_TEST_SUITE_P(AreaScan, DescriptionTreeMatrixTest, ::testing::ValuesIn(areaScanApplets), AppletName{});

}  // namespace
}  // namespace velq::testing
