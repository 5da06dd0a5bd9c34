// What TetraPlaneMosaic24's description trees hold of their own, as a host reads them through the
// built library: the "Bayer Filter" category, the colour output format, no image-processing node,
// and the Bayer nodes in a port's GenApi document.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/ParameterInfoNode.h"
#include "tests/applets/TetraPlaneMosaic24/BayerParameters.h"
#include "tests/applets/common/DescriptionTreeWalk.h"
#include "tests/integration/AppletSession.h"

namespace velq::testing {
namespace {

using namespace mosaic24;
using Type = ParameterInfoType;

// Walks the parameter tree that the applet returns for a port and searches the text of its GenApi
// document. Both views must describe the same Bayer parameters, but they order the patterns
// differently: the tree has a fixed order of its own, while the document goes by value. The
// fixture creates the instance with two environment settings held back, so that only the applet's
// own nodes appear. Positive checks pin the Bayer and output categories, and a sweep over the
// whole tree makes sure that no lookup table, median or processing node slips in.
constexpr std::int32_t portCount = 4;

// Every parameter node below a group.
void collectParameters(const ParameterInfoNode& group, std::vector<const ParameterInfoNode*>& parameters) {
  // Goes depth first and appends, so parameters keep the tree's order and one vector can gather
  // several categories. Groups are entered but not collected themselves. The pointers refer to
  // nodes of the tree and are not owned by the vector.
  for (const ParameterInfoNode* child : childrenOf(group)) {
    if (child->type == Type::Group) {
      collectParameters(*child, parameters);
    } else {
      parameters.push_back(child);
    }
  }
}

// Without the direct access sources.
class DescriptionTreeTest : public AppletTest {
protected:
  DescriptionTreeTest() : AppletTest("TetraPlaneMosaic24") {}
  void SetUp() override { ASSERT_NE(create(), nullptr); }
  const ParameterInfoNode* root(std::int32_t port) { return applet().Fg_getParameterInfo(slot(), port); }
  std::string document(std::int32_t port) {
    std::uint64_t size = 0;
    // The entry is called twice: with a null buffer it reports the size needed, and with a buffer
    // of that size it fills in the text.
    EXPECT_EQ(applet().Fg_getParameterInfoXML(slot(), port, nullptr, &size), 0);
    std::string text(size, '\0');
    EXPECT_EQ(applet().Fg_getParameterInfoXML(slot(), port, text.data(), &size), 0);
    return text;
  }

  // Members are constructed before SetUp runs, so both settings are already in force when the
  // instance is created, and they stay so until the fixture is destroyed.
  ScopedEnvironment noRegisterAccess_{"VELQ_ENABLE_DRA", nullptr};
  ScopedEnvironment noPublishedParameters_{"VELQ_ENABLE_DGXA", nullptr};
};

TEST_F(DescriptionTreeTest, TheBayerFilterCategoryHoldsThePatternThenTheBlueGreenAndRedGains) {
  const struct {
    const char* displayName;
    const char* name;
    std::int32_t id;
  } gainRows[] = {
      {"Blue Gain", "FG_SCALINGFACTOR_BLUE", scalingFactorBlue},
      {"Green Gain", "FG_SCALINGFACTOR_GREEN", scalingFactorGreen},
      {"Red Gain", "FG_SCALINGFACTOR_RED", scalingFactorRed},
  };
  // The values run 3, 0, 2, 1 here, and the comparison below is sensitive to that order.
  const std::vector<EnumerationEntry> patterns{{"Green Followed By Red", 3, "GreenFollowedByRed"},
                                               {"Green Followed By Blue", 0, "GreenFollowedByBlue"},
                                               {"Red Followed By Green", 2, "RedFollowedByGreen"},
                                               {"Blue Followed By Green", 1, "BlueFollowedByGreen"}};
  for (std::int32_t port = 0; port < portCount; ++port) {
    SCOPED_TRACE(port);
    const ParameterInfoNode* category = categoryNamed(root(port), "Bayer Filter");
    ASSERT_NE(category, nullptr);
    const auto nodes = childrenOf(*category);
    // Fatal, since the code below reads nodes 0 to 3 by index. It also rules out a further
    // parameter in the category.
    ASSERT_EQ(nodes.size(), 4u);
    for (const ParameterInfoNode* node : nodes) {
      EXPECT_EQ(node->level, 1) << node->displayName;
      EXPECT_EQ(node->exported, 1) << node->displayName;
      EXPECT_STREQ(node->unit, "") << node->displayName;
      EXPECT_EQ(node->port, port) << node->displayName;
    }

    const ParameterInfoNode& pattern = *nodes[0];
    EXPECT_STREQ(pattern.displayName, "Bayer Init Value");
    EXPECT_STREQ(pattern.name, "FG_BAYERINIT");
    EXPECT_EQ(pattern.id, bayerInit);
    // Fatal, because the entries read below exist only for an enumeration. The gains' type is
    // asserted for the same reason before their limits are read.
    ASSERT_EQ(pattern.type, Type::Enumeration);
    EXPECT_EQ(pattern.access, 3);
    EXPECT_EQ(entriesOf(pattern), patterns);

    for (std::size_t i = 0; i < 3; ++i) {
      // Node 0 is the pattern, so gain row i is node i + 1.
      const ParameterInfoNode& gain = *nodes[i + 1];
      EXPECT_STREQ(gain.displayName, gainRows[i].displayName);
      EXPECT_STREQ(gain.name, gainRows[i].name);
      EXPECT_EQ(gain.id, gainRows[i].id);
      ASSERT_EQ(gain.type, Type::Double);
      EXPECT_EQ(gain.access, 7);
      EXPECT_EQ(gain.f64.min, 0.0);
      EXPECT_EQ(gain.f64.max, largestGain);
      // 2 to the power -52 is the distance from 1.0 to the next double, so the step places no
      // practical grid on the gains.
      EXPECT_EQ(gain.f64.inc, 0x1p-52);
    }
  }
}

TEST_F(DescriptionTreeTest, TheOutputFormatOffersOnly24BitColour) {
  for (std::int32_t port = 0; port < portCount; ++port) {
    const ParameterInfoNode* category = categoryNamed(root(port), "Output Format");
    ASSERT_NE(category, nullptr) << port;
    // front() on an empty list would be undefined, so the test stops here if the category has no
    // children.
    ASSERT_FALSE(childrenOf(*category).empty()) << port;
    const ParameterInfoNode& outputFormat = *childrenOf(*category).front();
    EXPECT_STREQ(outputFormat.displayName, "Output Format");
    EXPECT_EQ(outputFormat.id, format);
    ASSERT_EQ(outputFormat.type, Type::Enumeration);
    EXPECT_EQ(outputFormat.access, 3);
    EXPECT_EQ(entriesOf(outputFormat), (std::vector<EnumerationEntry>{{"Color 24bit", 2, "FG_COL24"}})) << port;
  }
}

TEST_F(DescriptionTreeTest, NoPortDescribesAMedianLookupTableOrProcessingParameter) {
  for (std::int32_t port = 0; port < portCount; ++port) {
    std::vector<const ParameterInfoNode*> parameters;
    for (const ParameterInfoNode* category : categoriesOf(root(port))) collectParameters(*category, parameters);
    // Without this check an empty tree would pass, because the loop below would have nothing to
    // look at.
    ASSERT_FALSE(parameters.empty()) << port;
    for (const ParameterInfoNode* node : parameters) {
      // A node may have no name, and a string_view must not be built from a null pointer.
      const std::string_view name = node->name != nullptr ? node->name : "";
      EXPECT_FALSE(name == "FG_MEDIAN" || name.starts_with("FG_LUT_") || name.starts_with("FG_PROCESSING_"))
          << name << " on port " << port;
      // Ids are checked apart from names, so such a parameter is found even under another name.
      // The range takes in both ends, nine ids in all.
      EXPECT_FALSE(node->id == 12200 || node->id == 110017 || node->id == 110021 ||
                   (300000 <= node->id && node->id <= 300008))
          << node->id << " on port " << port;
    }
  }
}

// The document lists enumeration entries by value and files each parameter in its category.
TEST_F(DescriptionTreeTest, APortsGenApiDocumentCarriesTheBayerNodes) {
  // The first and the last port stand for the four.
  for (const std::int32_t port : {0, 3}) {
    SCOPED_TRACE(port);
    const std::string text = document(port);
    const auto pattern = text.find("<Enumeration Name='FG_BAYERINIT'>");
    ASSERT_NE(pattern, std::string::npos);
    std::size_t at = pattern;
    // The symbols are listed by value, 0 to 3, and each search starts where the previous one
    // matched, so they must appear in this order. After a miss the position is npos, and the
    // remaining searches fail too.
    for (const char* symbol : {"GreenFollowedByBlue", "BlueFollowedByGreen", "RedFollowedByGreen", "GreenFollowedByRed"}) {
      at = text.find("<EnumEntry Name=\"" + std::string(symbol) + "\">", at);
      EXPECT_NE(at, std::string::npos) << symbol;
    }
    for (const char* gain : {"FG_SCALINGFACTOR_BLUE", "FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_RED"}) {
      const auto block = text.find("<Float Name=\"" + std::string(gain) + "\">");
      ASSERT_NE(block, std::string::npos) << gain;
      // Looking for the limit alone could find it in a later node. Comparing its position with
      // that of the first Max after the block ties it to this gain.
      EXPECT_EQ(text.find("<Max>3.9990234375</Max>", block), text.find("<Max>", block)) << gain;
    }
    // Searched as one piece of text, so the order of the features and the absence of others
    // between them are checked together. Quotes, blanks and line ends must match the document
    // exactly.
    EXPECT_NE(text.find("<Category Name='BayerFilter'  >\n"
                        "<pFeature>FG_BAYERINIT</pFeature>\n"
                        "<pFeature>FG_SCALINGFACTOR_BLUE</pFeature>\n"
                        "<pFeature>FG_SCALINGFACTOR_GREEN</pFeature>\n"
                        "<pFeature>FG_SCALINGFACTOR_RED</pFeature>\n"
                        "</Category>"),
              std::string::npos);
  }
}

}  // namespace
}  // namespace velq::testing
