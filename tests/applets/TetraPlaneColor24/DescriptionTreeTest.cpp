// What TetraPlaneColor24's description trees hold of their own, as a host reads them through the
// built library: the four RGB camera formats, the one colour output format, and the one median of
// the three boxes.
#include <vector>

#include "tests/applets/common/DescriptionNodes.h"
#include "tests/applets/common/DescriptionTreeWalk.h"
#include "tests/integration/AppletSession.h"

namespace velq::testing {
namespace {

constexpr std::int32_t format = 700;
constexpr std::int32_t cameraFormat = 11011;
constexpr std::int32_t median = 12200;

class Color24DescriptionTree : public AppletTest {
protected:
  Color24DescriptionTree() : AppletTest("TetraPlaneColor24") {}
  void SetUp() override { ASSERT_NE(create(), nullptr); }
  const ParameterInfoNode& node(std::int32_t port, std::int32_t id) { return nodeOf(applet(), slot(), port, id); }
};

TEST_F(Color24DescriptionTree, EveryPortOffersTheRgbFormatsColourOutputAndOneMedian) {
  const std::vector<EnumerationEntry> rgbFormats{
      {"RGB 8bit packed", 0, "RGB8_PACKED"},
      {"BGR 8bit packed", 1, "BGR8_PACKED"},
      {"RGBA 8bit packed", 2, "RGBA8_PACKED"},
      {"BGRA 8bit packed", 3, "BGRA8_PACKED"},
  };
  for (std::int32_t port = 0; port < 4; ++port) {
    EXPECT_EQ(entriesOf(node(port, cameraFormat)), rgbFormats) << port;
    EXPECT_EQ(entriesOf(node(port, format)), (std::vector<EnumerationEntry>{{"Color 24bit", 2, "FG_COL24"}})) << port;
    const ParameterInfoNode& filter = node(port, median);
    EXPECT_STREQ(filter.displayName, "Median");
    EXPECT_EQ(filter.access, 7);
    EXPECT_EQ(entriesOf(filter), (std::vector<EnumerationEntry>{{"On", 1, "FG_ON"}, {"Off", 0, "FG_OFF"}})) << port;
  }
}

}  // namespace
}  // namespace velq::testing
