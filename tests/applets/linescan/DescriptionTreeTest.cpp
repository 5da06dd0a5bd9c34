// The description trees of the line-scan applets as a host walks them: six categories per port with
// their 31 documented nodes, the enumeration tables of each applet, the register group of Direct
// Register Access and the GenApi XML of every port.
#include <array>
#include <string>
#include <vector>

#include "tests/applets/linescan/LineScanApplets.h"

namespace velq::testing {
namespace {

using Type = ParameterInfoType;

// Starts an instance that skips the default set, takes each port's tree through
// Fg_getParameterInfo and compares it with a table typed by hand. The table is matched by
// position, so its order is the tree order, and a node added to the applets needs its row at the
// same place. Each test creates its own instance, because the variable that adds the register
// group must be set before the start. Ports 0 to 3 must all answer, and where a test asks for port
// 4 it must be refused.
struct DocumentedNode {
  // Compared with the display name of the group that holds the node, since ROI and Camera
  // Simulator both have a Width and a Height.
  const char* category;
  const char* displayName;
  const char* name;
  std::int32_t id;
  Type type;
  // Kept as doubles for both kinds: a 32-bit limit such as 2147483646 of the timeout converts
  // without loss, so exact comparison works. Rows of other types carry zeros that are not
  // compared.
  double minimum;  // integers and doubles only
  double maximum;
  double increment;
  std::int32_t access;
  std::int32_t level;
  const char* unit;
};

// The fixed nodes of every port, in tree order.
constexpr std::array<DocumentedNode, 31> documentedNodes{{
    {"Camera", "Input Format", "FG_GBE_CAMTYPE", 11011, Type::Enumeration, 0, 0, 0, 7, 1, ""},
    {"ROI", "Width", "FG_WIDTH", 100, Type::UInt32, 8, 16384, 4, 3, 2, "pixel"},
    {"ROI", "Height", "FG_HEIGHT", 200, Type::UInt32, 2, 65535, 1, 3, 2, "pixel"},
    {"ROI", "XOffset", "FG_XOFFSET", 300, Type::UInt32, 0, 16376, 4, 3, 2, "pixel"},
    {"ROI", "YOffset", "FG_YOFFSET", 400, Type::UInt32, 0, 65534, 1, 3, 2, "pixel"},
    {"Digital I/O", "Digital Input", "FG_DIGIO_INPUT", 14010, Type::UInt32, 0, 255, 1, 1, 1, ""},
    {"Digital I/O", "Digital Output", "FG_DIGIO_OUTPUT", 14020, Type::UInt32, 0, 3, 1, 7, 1, ""},
    {"Output Format", "Output Format", "FG_FORMAT", 700, Type::Enumeration, 0, 0, 0, 3, 1, ""},
    {"Output Format", "Alignment", "FG_BITALIGNMENT", 4010, Type::Enumeration, 0, 0, 0, 7, 1, ""},
    {"Output Format", "Pixel Depth", "FG_PIXELDEPTH", 4000, Type::UInt32, 0, 128, 1, 1, 1, "bit"},
    {"Camera Simulator", "Image Source", "FG_GEN_ENABLE", 30099, Type::Enumeration, 0, 0, 0, 7, 1, ""},
    {"Camera Simulator", "Image Start", "FG_GEN_START", 30113, Type::Enumeration, 0, 0, 0, 7, 1, ""},
    {"Camera Simulator", "Width", "FG_GEN_WIDTH", 30102, Type::UInt32, 0, 65535, 1, 7, 1, "pixel"},
    {"Camera Simulator", "Height", "FG_GEN_HEIGHT", 30104, Type::UInt32, 0, 65535, 1, 7, 1, "pixel"},
    {"Camera Simulator", "Line Gap", "FG_GEN_LINE_GAP", 30105, Type::UInt32, 0, 65535, 1, 7, 1, "pixel"},
    {"Camera Simulator", "Frequency", "FG_GEN_FREQ", 30106, Type::Double, 3.0, 125.0, 1.0, 7, 2, "MHz"},
    {"Camera Simulator", "Accuracy", "FG_GEN_ACCURACY", 30107, Type::UInt32, 1, 65535, 1, 7, 2, ""},
    {"Camera Simulator", "Roll", "FG_GEN_ROLL", 30112, Type::UInt32, 0, 255, 1, 7, 1, ""},
    {"Camera Simulator", "Active", "FG_GEN_ACTIVE", 30101, Type::UInt32, 0, 65535, 1, 1, 1, ""},
    {"Camera Simulator", "Passive", "FG_GEN_PASSIVE", 30100, Type::UInt32, 0, 65535, 1, 1, 1, ""},
    {"Camera Simulator", "Line Width", "FG_GEN_LINE_WIDTH", 30103, Type::UInt32, 0, 65535, 1, 1, 1, "pixel"},
    {"Miscellaneous", "Timeout", "FG_TIMEOUT", 600, Type::UInt32, 2, 2147483646, 1, 7, 1, "seconds"},
    {"Miscellaneous", "Applet version", "FG_APPLET_VERSION", 24020, Type::UInt32, 0, 0, 0, 1, 1, ""},
    {"Miscellaneous", "Applet revision", "FG_APPLET_REVISION", 24030, Type::UInt32, 0, 0, 0, 1, 1, ""},
    {"Miscellaneous", "Applet Id", "FG_APPLET_ID", 24010, Type::UInt32, 0, 0, 0, 1, 1, ""},
    {"Miscellaneous", "HAP file", "FG_HAP_FILE", 24108, Type::String, 0, 0, 0, 1, 1, ""},
    {"Miscellaneous", "DMA Status", "FG_DMASTATUS", 24092, Type::UInt32, 0, 0, 0, 1, 1, ""},
    {"Miscellaneous", "Camera Status", "FG_CAMSTATUS", 2000, Type::UInt32, 0, 1, 1, 1, 1, ""},
    {"Miscellaneous", "Camera Status Extended", "FG_CAMSTATUS_EXTENDED", 2050, Type::UInt32, 0, 255, 1, 1, 1, ""},
    {"Miscellaneous", "Buffer fill level", "FG_FILLLEVEL", 110086, Type::UInt32, 0, 0, 0, 1, 1, ""},
    {"Miscellaneous", "Buffer overflow", "FG_OVERFLOW", 110087, Type::UInt32, 0, 0, 0, 1, 1, ""},
}};

// Uses EXPECT throughout, so one wrong field does not hide the rest; the trace adds the parameter
// and port to each failure.
void expectDocumented(const ParameterInfoNode& node, const DocumentedNode& expected, std::int32_t port) {
  SCOPED_TRACE(std::string(expected.name) + " of port " + std::to_string(port));
  EXPECT_STREQ(node.displayName, expected.displayName);
  EXPECT_STREQ(node.name, expected.name);
  EXPECT_EQ(node.id, expected.id);
  EXPECT_EQ(node.type, expected.type);
  EXPECT_EQ(node.access, expected.access);
  EXPECT_EQ(node.level, expected.level);
  EXPECT_EQ(node.exported, 1);
  EXPECT_STREQ(node.unit, expected.unit);
  EXPECT_EQ(node.port, port);
  // The row's type picks which limits of the node are read. Enumerations get no check here; their
  // entries have a test of their own.
  if (expected.type == Type::UInt32) {
    EXPECT_EQ(node.u32.min, expected.minimum);
    EXPECT_EQ(node.u32.max, expected.maximum);
    EXPECT_EQ(node.u32.inc, expected.increment);
  } else if (expected.type == Type::Double) {
    EXPECT_EQ(node.f64.min, expected.minimum);
    EXPECT_EQ(node.f64.max, expected.maximum);
    EXPECT_EQ(node.f64.inc, expected.increment);
  } else if (expected.type == Type::String) {
    // FG_HAP_FILE is the one String row, so the filter is fixed here instead of having a column in
    // the table.
    EXPECT_STREQ(node.string.filter, "*.hap");
  }
}

// Instances without the default set, so that every limit is as built.
class LineScanDescriptionTree : public LineScanSession {
protected:
  // The inherited SetUp starts with flags 0 and so runs the default set, which narrows limits: at
  // width 1024 the XOffset maximum is 15352, not the 16376 of the table.
  void SetUp() override {}
  // Searches by parameter name, because display names repeat between categories; the first match
  // in tree order wins. The callers dereference the result directly, so ask only for names the
  // tree has.
  const ParameterInfoNode* nodeNamed(std::int32_t port, const char* name) {
    for (const ParameterInfoNode* category : categoriesOf(root(port)))
      for (const ParameterInfoNode* child : childrenOf(*category))
        if (std::string(child->name) == name) return child;
    return nullptr;
  }
};

TEST_P(LineScanDescriptionTree, EveryPortHasTheSixCategoriesWithTheirDocumentedNodes) {
  ASSERT_NE(create(1), nullptr);
  for (std::int32_t port = 0; port < 4; ++port) {
    ASSERT_NE(root(port), nullptr) << port;
    // The entry point hands out the last category, not the first; categoriesOf turns it into the
    // list that begins with Camera.
    EXPECT_STREQ(root(port)->displayName, "Miscellaneous");
    const auto categories = categoriesOf(root(port));
    EXPECT_EQ(displayNamesOf(categories), (std::vector<std::string>{"Camera", "ROI", "Digital I/O", "Output Format",
                                                                    "Camera Simulator", "Miscellaneous"}));
    // Parallel lists: owners[i] is the category of nodes[i]. A node that moved to a neighbouring
    // category then fails on its owner even if its position in the flat order is unchanged.
    std::vector<const ParameterInfoNode*> nodes;
    std::vector<std::string> owners;
    for (const ParameterInfoNode* category : categories)
      for (const ParameterInfoNode* child : childrenOf(*category)) {
        nodes.push_back(child);
        owners.emplace_back(category->displayName);
      }
    // Must stop the test on a mismatch, because the loop below indexes the table with positions of
    // the tree.
    ASSERT_EQ(nodes.size(), documentedNodes.size()) << port;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      EXPECT_EQ(owners[i], documentedNodes[i].category) << i;
      expectDocumented(*nodes[i], documentedNodes[i], port);
    }
  }
  // Ports count from 0, so 4 is the first one without a tree.
  EXPECT_EQ(root(4), nullptr);
}

TEST_P(LineScanDescriptionTree, EnumerationsListExactlyTheValuesTheSettersTake) {
  ASSERT_NE(create(1), nullptr);
  for (std::int32_t port = 0; port < 4; ++port) {
    // Vectors compare in order, so the sequence counts too: MONO14 with value 7 is listed before
    // MONO16 with value 6.
    EXPECT_EQ(entriesOf(*nodeNamed(port, "FG_GBE_CAMTYPE")),
              std::vector<EnumerationEntry>(row().cameraFormats.begin(), row().cameraFormats.end()));
    const auto formats = entriesOf(*nodeNamed(port, "FG_FORMAT"));
    // Guards formats[0] below. An applet offers a single output format, and only its value differs
    // by row.
    ASSERT_EQ(formats.size(), 1u);
    EXPECT_EQ(static_cast<std::uint32_t>(formats[0].value), row().format);
    // Entries follow the order of the tree, not of their values: Left Aligned is 1 and comes
    // first.
    EXPECT_EQ(entriesOf(*nodeNamed(port, "FG_BITALIGNMENT")),
              (std::vector<EnumerationEntry>{{"Left Aligned", 1, "FG_LEFT_ALIGNED"},
                                             {"Right Aligned", 0, "FG_RIGHT_ALIGNED"}}));
    EXPECT_EQ(entriesOf(*nodeNamed(port, "FG_GEN_ENABLE")),
              (std::vector<EnumerationEntry>{{"Camera", 0, "FG_CAMPORT"}, {"Generator", 1, "FG_GENERATOR"}}));
    EXPECT_EQ(entriesOf(*nodeNamed(port, "FG_GEN_START")),
              (std::vector<EnumerationEntry>{{"On", 1, "FG_ON"}, {"Off", 0, "FG_OFF"}}));
  }
}

TEST_P(LineScanDescriptionTree, DirectRegisterAccessListsEverySimulatorRegisterOnEveryPort) {
  // Has to stand before create, so that the variable is already set while the instance builds its
  // trees.
  const ScopedEnvironment dra("VELQ_ENABLE_DRA", "1");
  ASSERT_NE(create(1), nullptr);
  for (std::int32_t port = 0; port < 4; ++port) {
    // With the register group present, it is the last group and thus what the entry point returns;
    // Miscellaneous moves to its previous link.
    const ParameterInfoNode* group = root(port);
    ASSERT_STREQ(group->displayName, "Direct Register Access");
    EXPECT_STREQ(group->previous->displayName, "Miscellaneous");
    const auto registers = childrenOf(*group);
    // Eight registers for each of four cameras. Each port lists all 32, not just the eight of its
    // own camera.
    ASSERT_EQ(registers.size(), 32u);
    EXPECT_STREQ(registers[0]->displayName, "CamGenEnable0 (32)");
    EXPECT_STREQ(registers[31]->name, "DRA_CamGenRoll3");
    // The id is 1000000 plus the register address. Roll is role 7 of camera 3: 0x1000 + 0x100 * 3
    // + 4 * 7 = 0x131c.
    EXPECT_EQ(registers[31]->id, 1000000 + 0x131c);
    EXPECT_EQ(registers[31]->access, 7);
    EXPECT_EQ(registers[31]->u32.max, 4294967295u);
  }
}

TEST_P(LineScanDescriptionTree, EveryPortHasItsGenApiDocument) {
  ASSERT_NE(create(1), nullptr);
  for (std::int32_t port = 0; port < 4; ++port) {
    // Two calls, as a host makes them: with a null buffer the call only reports the size, then the
    // second fills a string of that size.
    std::uint64_t size = 0;
    ASSERT_EQ(applet().Fg_getParameterInfoXML(slot(), port, nullptr, &size), 0) << port;
    std::string xml(size, '\0');
    ASSERT_EQ(applet().Fg_getParameterInfoXML(slot(), port, xml.data(), &size), 0) << port;
    EXPECT_NE(xml.find("FG_GEN_LINE_WIDTH"), std::string::npos) << port;
  }
  std::uint64_t size = 0;
  // The size query alone is already refused for a port that does not exist.
  EXPECT_NE(applet().Fg_getParameterInfoXML(slot(), 4, nullptr, &size), 0);
}

// Runs each test above once per row of lineScanApplets, with AppletName supplying the suffix of
// the test name.
INSTANTIATE_TEST_SUITE_P(LineScan, LineScanDescriptionTree, ::testing::ValuesIn(lineScanApplets), AppletName{});

}  // namespace
}  // namespace velq::testing
