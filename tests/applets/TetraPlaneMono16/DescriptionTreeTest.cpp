// What TetraPlaneMono16's description trees hold of their own, as a host reads them through the
// built library: the eight mono camera formats in table order, the one 16-bit output format, and the
// camera formats by value in a port's GenApi document.
#include <string>
#include <vector>

#include "tests/applets/common/DescriptionNodes.h"
#include "tests/applets/common/DescriptionTreeWalk.h"
#include "tests/integration/AppletSession.h"

namespace velq::testing {
namespace {

constexpr std::int32_t format = 700;
constexpr std::int32_t cameraFormat = 11011;

class Mono16DescriptionTree : public AppletTest {
protected:
  Mono16DescriptionTree() : AppletTest("TetraPlaneMono16") {}
  void SetUp() override { ASSERT_NE(create(), nullptr); }
  const ParameterInfoNode& node(std::int32_t port, std::int32_t id) { return nodeOf(applet(), slot(), port, id); }
};

TEST_F(Mono16DescriptionTree, EveryPortOffersTheEightMonoFormatsWithMono14BeforeMono16) {
  const std::vector<EnumerationEntry> expected{
      {"Mono 8bit", 0, "MONO8"},          {"Mono 8bit signed", 1, "MONO8_SIGNED"},
      {"Mono 10bit", 2, "MONO10"},        {"Mono 10bit packed", 3, "MONO10_PACKED"},
      {"Mono 12bit", 4, "MONO12"},        {"Mono 12bit packed", 5, "MONO12_PACKED"},
      {"Mono 14bit", 7, "MONO14"},        {"Mono 16bit", 6, "MONO16"},
  };
  for (std::int32_t port = 0; port < 4; ++port) {
    const ParameterInfoNode& formats = node(port, cameraFormat);
    EXPECT_STREQ(formats.displayName, "Input Format");
    EXPECT_EQ(entriesOf(formats), expected) << port;
    EXPECT_EQ(entriesOf(node(port, format)), (std::vector<EnumerationEntry>{{"Gray 16bit", 1, "FG_GRAY16"}})) << port;
  }
}

// The document lists enumeration entries by value.
TEST_F(Mono16DescriptionTree, APortsGenApiDocumentListsMono16BeforeMono14) {
  const std::string text = genApiDocument(applet(), slot(), 2);
  const auto formats = text.find("<Enumeration Name='FG_GBE_CAMTYPE'>");
  ASSERT_NE(formats, std::string::npos);
  const auto mono16 = text.find("<EnumEntry Name=\"MONO16\">", formats);
  const auto mono14 = text.find("<EnumEntry Name=\"MONO14\">", formats);
  ASSERT_NE(mono16, std::string::npos);
  ASSERT_NE(mono14, std::string::npos);
  EXPECT_LT(mono16, mono14);
}

}  // namespace
}  // namespace velq::testing
