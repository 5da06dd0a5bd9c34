// The description trees of the link-aggregation applets' two ports as a host reads them: the
// categories in order, the groups and nodes, spot rows of the documented node tables, and the ports
// without a tree.
#include <functional>
#include <string>
#include <vector>

#include "tests/applets/common/DescriptionTreeWalk.h"
#include "tests/applets/linkaggregation/LinkAggregationApplet.h"
#include "tests/applets/linkaggregation/LinkAggregationSession.h"

namespace velq::testing {
namespace {

using Type = ParameterInfoType;

class DescriptionTreeTest : public LinkAggregationMatrix<LinkAggregationSession> {
protected:
  // Every group and parameter below the port's categories, the categories included.
  void walk(std::int32_t port, const std::function<void(const ParameterInfoNode&)>& visit) {
    for (const ParameterInfoNode* node : everyNodeOf(applet().Fg_getParameterInfo(slot(), port))) visit(*node);
  }
};

TEST_P(DescriptionTreeTest, EachCameraPortHasTheDocumentedCategoriesGroupsAndNodes) {
  for (std::int32_t port = 0; port < 2; ++port) {
    EXPECT_EQ(displayNamesOf(categoriesOf(applet().Fg_getParameterInfo(slot(), port))), row().categories) << port;
    std::size_t groups = 0;
    std::size_t nodes = 0;
    walk(port, [&](const ParameterInfoNode& node) { ++(node.type == Type::Group ? groups : nodes); });
    EXPECT_EQ(groups, row().groupCount) << port;
    EXPECT_EQ(nodes, row().nodeCount) << port;
  }
  EXPECT_EQ(applet().Fg_getParameterInfo(slot(), 2), nullptr);
  EXPECT_EQ(applet().Fg_getParameterInfo(slot(), 3), nullptr);
}

TEST_P(DescriptionTreeTest, OnlyTheSecondPortOffersTheSynchronizedMode) {
  std::vector<EnumerationEntry> modes{
      {"Generator", 1, "ATM_GENERATOR"}, {"External", 2, "ATM_EXTERNAL"}, {"Software", 4, "ATM_SOFTWARE"}};
  ASSERT_NE(node(0, 300200), nullptr);
  EXPECT_EQ(entriesOf(*node(0, 300200)), modes);
  modes.push_back({"Synchronized", 3, "ATM_SYNCHRONIZED"});
  ASSERT_NE(node(1, 300200), nullptr);
  EXPECT_EQ(entriesOf(*node(1, 300200)), modes);
}

// Rows of the documented node table as the default set leaves them: a phase's maximum has followed
// its generator's downscale of 1, every other limit is as built.
TEST_P(DescriptionTreeTest, SpotRowsHoldTheDocumentedLimitsAccessLevelAndUnit) {
  const struct {
    std::int32_t id;
    const char* displayName;
    const char* name;
    std::uint32_t min, max, inc;
    std::int32_t access, level;
    const char* unit;
  } rows[] = {
      // The MTU steps as its setter takes it: the value less 4 a multiple of 8.
      {200351, "MTU size", "FG_MTU_SIZE", 44, 9036, 8, 3, 2, "byte"},
      {110133, "Camera Width", "FG_CAMERA_WIDTH", 16, 4096, row().widthStep, 3, 1, "pixel"},
      {300205, "Input Downscale", "FG_TRIGGERIN_DOWNSCALE", 1, 4294967295u, 1, 7, 2, ""},
      {300229, "Phase", "FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE", 0, 0, 1, 7, 2, ""},
      {200395, "Pending Camera Action Command", "FG_CAMERA_ACTION_COMMAND_PENDING_COUNT", 0, 65535, 1, 1, 1, "pulses"},
      {110086, "Buffer fill level", "FG_FILLLEVEL", 0, 100, 1, 1, 1, "%"},
      {300007, "LUT In Bits", "FG_LUT_IN_BITS", 0, 0, 0, 1, 1, "bit"},
      {24092, "DMA Status", "FG_DMASTATUS", 0, 0, 0, 1, 1, ""},
      {600, "Timeout", "FG_TIMEOUT", 2, 2147483646, 1, 7, 1, "seconds"},
  };
  for (const auto& row : rows) {
    const ParameterInfoNode* n = node(1, row.id);
    ASSERT_NE(n, nullptr) << row.name;
    EXPECT_EQ(n->type, Type::UInt32) << row.name;
    EXPECT_STREQ(n->displayName, row.displayName);
    EXPECT_STREQ(n->name, row.name);
    EXPECT_EQ(n->u32.min, row.min) << row.name;
    EXPECT_EQ(n->u32.max, row.max) << row.name;
    EXPECT_EQ(n->u32.inc, row.inc) << row.name;
    EXPECT_EQ(n->access, row.access) << row.name;
    EXPECT_EQ(n->level, row.level) << row.name;
    EXPECT_STREQ(n->unit, row.unit) << row.name;
  }
}

TEST_P(DescriptionTreeTest, FramesAndOutputSourcesAreDescribedInTheirOwnKinds) {
  const ParameterInfoNode* frames = node(0, 90);
  ASSERT_NE(frames, nullptr);
  EXPECT_EQ(frames->f64.min, 0.01455191522836685);
  EXPECT_EQ(frames->f64.max, 6250000.0);
  const ParameterInfoNode* source = node(0, 200394);
  ASSERT_NE(source, nullptr);
  ASSERT_EQ(source->enumeration.entryCount, 12);
  EXPECT_STREQ(source->enumeration.entryNames[11], "Not Input Bypass");
  EXPECT_STREQ(source->enumeration.entrySymbols[4], "GND");
  EXPECT_EQ(node(0, 14020), nullptr) << "no digital outputs";
}

INSTANTIATE_TEST_SUITE_P(LinkAggregation, DescriptionTreeTest, linkAggregationApplets, AppletName{});

}  // namespace
}  // namespace velq::testing
