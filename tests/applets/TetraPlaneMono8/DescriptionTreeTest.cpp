// TetraPlaneMono8's description trees as a host reads them through the built library: spot rows
// with their limits, access, level, unit and entries, the sub-groups, the per-port trigger modes,
// setters moving limits and access on the nodes, the GenApi document, and the direct access groups
// from the design's registers and from the runtime's own tree.
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "interfaces/ParameterInfoNode.h"
#include "sim/design/DesignImage.h"
#include "tests/applets/common/DescriptionTreeWalk.h"
#include "tests/integration/AppletSession.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {
namespace {

namespace fs = std::filesystem;

using Type = ParameterInfoType;

constexpr std::int32_t portCount = 4;
// The gap between 1.0 and the next double, which the rows below expect as the increment of
// parameters without a coarser step.
constexpr double smallestStep = 0x1p-52;

// Without the direct access sources, with the limits of a fresh instance (no default set).
class DescriptionTreeTest : public AppletTest {
protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests can use the slot
  // without checking for an instance themselves.
  void SetUp() override { ASSERT_NE(create(), nullptr); }
  const ParameterInfoNode* root(std::int32_t port) { return applet().Fg_getParameterInfo(slot(), port); }
  // Looks the path up again on each call, so a test that calls it after a setter sees the limits
  // and access of that moment. A missing path is recorded as a failure and answered with an empty
  // static node, which lets the caller go on reading fields without a null check. The path must
  // not be empty, because its last element labels the failure.
  const ParameterInfoNode& node(std::int32_t port, const NodePath& path) {
    const ParameterInfoNode* found = nodeAt(root(port), path);
    EXPECT_NE(found, nullptr) << path.back();
    static const ParameterInfoNode none{};
    return found != nullptr ? *found : none;
  }
  // The assertion leaves only this helper: after a refused value the test is marked as failed but
  // continues with its next statement.
  void set(std::int32_t id, std::uint32_t value, std::uint32_t dma) {
    ASSERT_EQ(applet().Fg_setParameterWithType(slot(), id, &value, dma, 2), 0) << id;
  }

  // As members, both environment settings are constructed before SetUp runs, so they are in place
  // when create builds the trees.
  ScopedEnvironment noRegisterAccess_{"VELQ_ENABLE_DRA", nullptr};
  ScopedEnvironment noPublishedParameters_{"VELQ_ENABLE_DGXA", nullptr};
};

TEST_F(DescriptionTreeTest, SubGroupsKeepTableOrder) {
  EXPECT_EQ(displayNamesOf(childrenOf(node(1, {"Trigger"}))),
            (std::vector<std::string>{"Trigger Input", "Sequencer", "Queue", "Pulse Form Generator 0",
                                      "Pulse Form Generator 1", "Camera Action Command", "Digital Output",
                                      "Output Event", "Area Trigger Mode", "Trigger State", "Frames/Sec"}));
  EXPECT_EQ(displayNamesOf(childrenOf(node(1, {"Trigger", "Trigger Input"}))),
            (std::vector<std::string>{"External", "Software Trigger", "Statistics"}));
  EXPECT_EQ(displayNamesOf(childrenOf(node(1, {"Trigger", "Digital Output"}))),
            (std::vector<std::string>{"Statistics", "Output 0", "Output 1", "FG_DIGIO_OUTPUT"}));
  // Third in its path and at depth 2, so depth counts from zero at the top category. A group
  // carries a display name and its parent's name, but a null parameter name.
  const ParameterInfoNode& external = node(1, {"Trigger", "Trigger Input", "External"});
  EXPECT_EQ(external.depth, 2);
  EXPECT_STREQ(external.parentName, "Trigger Input");
  EXPECT_EQ(external.name, nullptr);
}

// Limits of every type are held as doubles. That loses nothing here, because a double represents
// each 32-bit integer exactly, so 4294967294 can be compared with EXPECT_EQ.
struct NumberRow {
  NodePath path;
  const char* name;
  std::int32_t id;
  Type type;
  double minimum, maximum, increment;
  std::int32_t access, level;
  const char* unit;
};

TEST_F(DescriptionTreeTest, NumberRowsCarryTheirLimitsAccessLevelUnitAndId) {
  // Given as bits because it lies one step below the plain quotient: 62500000 / 2^32 is
  // 0x3F8DCD6500000000, and this is the double just before it. The limits are compared exactly, so
  // a rounded decimal literal could miss it.
  const double slowestFrameRate = std::bit_cast<double>(std::uint64_t{0x3F8DCD64FFFFFFFF});
  // The micro sign is the single byte 0xB5, as in Latin-1, not the two bytes of UTF-8. The letter
  // s may follow directly because it is no hexadecimal digit and so ends the escape. Rows with 0,
  // 0, 0 are read-only values for which the node states no range. For the array row the third
  // number is its 256 elements, not a step.
  const std::vector<NumberRow> rows{
      {{"ROI", "Width"}, "FG_WIDTH", 100, Type::UInt32, 8, 8192, 4, 3, 2, "pixel"},
      {{"ROI", "YOffset"}, "FG_YOFFSET", 400, Type::UInt32, 0, 65534, 1, 3, 2, "pixel"},
      {{"Trigger", "Trigger Input", "External", "Input Debounce"}, "FG_TRIGGERIN_DEBOUNCE", 300204, Type::Double, 0.096, 3.024, 0.048, 7, 1, "\xB5s"},
      {{"Trigger", "Trigger Input", "External", "Digital Input"}, "FG_DIGIO_INPUT", 14010, Type::UInt32, 0, 255, 1, 1, 1, ""},
      {{"Trigger", "Trigger Input", "External", "Downscale Phase"}, "FG_TRIGGERIN_DOWNSCALE_PHASE", 300206, Type::UInt32, 0, 4294967294, 1, 7, 2, ""},
      {{"Trigger", "Trigger Input", "Software Trigger", "Send Pulses"}, "FG_SENDSOFTWARETRIGGER", 8800, Type::UInt32, 1, 1, 1, 7, 2, "pulses"},
      {{"Trigger", "Trigger Input", "Statistics", "Current Frequency"}, "FG_TRIGGERIN_STATS_FREQUENCY", 300209, Type::Double, 0, 62500000, smallestStep, 1, 1, "Hz"},
      {{"Trigger", "Queue", "Queue Fill Level Event Off Threshold"}, "FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD", 300241, Type::UInt32, 2, 2047, 1, 7, 1, "pulses"},
      {{"Trigger", "Pulse Form Generator 1", "Signal Width"}, "FG_TRIGGER_PULSEFORMGEN1_WIDTH", 300223, Type::Double, 1, 68000000, 0.016, 7, 1, "\xB5s"},
      {{"Trigger", "Digital Output", "Statistics", "Pulse Count"}, "FG_TRIGGEROUT_STATS_PULSECOUNT", 300237, Type::UInt32, 0, 65535, 1, 1, 1, "pulses"},
      {{"Trigger", "Digital Output", "FG_DIGIO_OUTPUT"}, "FG_DIGIO_OUTPUT", 14020, Type::UInt32, 0, 3, 1, 7, 1, ""},
      {{"Trigger", "Frames/Sec"}, "FG_TRIGGER_FRAMESPERSECOND", 90, Type::Double, slowestFrameRate, 6250000, smallestStep, 7, 2, "Hz"},
      {{"Lookup Table", "Applet Properties", "LUT In Bits"}, "FG_LUT_IN_BITS", 300007, Type::UInt32, 0, 0, 0, 1, 1, "bit"},
      {{"Lookup Table", "LUT Values"}, "FG_LUT_VALUE", 300001, Type::IntegerArray, 0, 255, 256, 7, 1, ""},
      {{"Processing", "Gamma"}, "FG_PROCESSING_GAMMA", 300003, Type::Double, -1000, 1000, smallestStep, 7, 1, ""},
      {{"Output Format", "Pixel Depth"}, "FG_PIXELDEPTH", 4000, Type::UInt32, 0, 128, 1, 1, 1, "bit"},
      {{"Camera Simulator", "Width"}, "FG_GEN_WIDTH", 30102, Type::UInt32, 0, 65535, 1, 7, 1, "pixel"},
      {{"Camera Simulator", "Frequency"}, "FG_GEN_FREQ", 30106, Type::Double, 3, 125, 1, 7, 2, "MHz"},
      {{"Miscellaneous", "Timeout"}, "FG_TIMEOUT", 600, Type::UInt32, 2, 2147483646, 1, 7, 1, "seconds"},
      {{"Miscellaneous", "DMA Status"}, "FG_DMASTATUS", 24092, Type::UInt32, 0, 0, 0, 1, 1, ""},
      {{"Miscellaneous", "Buffer overflow"}, "FG_OVERFLOW", 110087, Type::UInt32, 0, 0, 0, 1, 1, ""},
  };
  for (std::int32_t port = 0; port < portCount; ++port) {
    for (const NumberRow& row : rows) {
      SCOPED_TRACE(std::string(row.name) + " on port " + std::to_string(port));
      const ParameterInfoNode& found = node(port, row.path);
      // Fatal, because the type decides which limits member is read below; with another type the
      // comparisons would look at the wrong one. It ends the whole test, so later rows and ports
      // go unchecked after a mismatch.
      ASSERT_EQ(found.type, row.type);
      EXPECT_STREQ(found.name, row.name);
      EXPECT_EQ(found.id, row.id);
      EXPECT_EQ(found.access, row.access);
      EXPECT_EQ(found.level, row.level);
      EXPECT_EQ(found.exported, 1);
      EXPECT_STREQ(found.unit, row.unit);
      EXPECT_EQ(found.port, port);
      switch (row.type) {
        case Type::UInt32:
          EXPECT_EQ(found.u32.min, row.minimum);
          EXPECT_EQ(found.u32.max, row.maximum);
          EXPECT_EQ(found.u32.inc, row.increment);
          break;
        case Type::Double:
          EXPECT_EQ(found.f64.min, row.minimum);
          EXPECT_EQ(found.f64.max, row.maximum);
          EXPECT_EQ(found.f64.inc, row.increment);
          break;
        default:  // the array keeps its element count where a scalar has its step
          EXPECT_EQ(found.intArray.min, row.minimum);
          EXPECT_EQ(found.intArray.max, row.maximum);
          EXPECT_EQ(static_cast<double>(found.intArray.count), row.increment);
      }
    }
  }
  // The quotient is the next double up, so the two must differ. This fails if the constant above
  // is ever replaced by the simple division.
  EXPECT_NE(slowestFrameRate, 62500000.0 / 4294967296.0);
}

// Both nodes are strings with a filter, but only the lookup table's file can be set; the design
// file's node is read-only with access 1.
TEST_F(DescriptionTreeTest, FileNamesCarryTheirFilters) {
  const ParameterInfoNode& load = node(2, {"Lookup Table", "Load File"});
  ASSERT_EQ(load.type, Type::String);
  EXPECT_STREQ(load.string.filter, "*.lut");
  EXPECT_EQ(load.id, 300000);
  EXPECT_EQ(load.access, 7);
  const ParameterInfoNode& design = node(2, {"Miscellaneous", "HAP file"});
  ASSERT_EQ(design.type, Type::String);
  EXPECT_STREQ(design.name, "FG_HAP_FILE");
  EXPECT_STREQ(design.string.filter, "*.hap");
  EXPECT_EQ(design.access, 1);
}

// The entries are compared as a whole vector, so order, display text, value and symbol all have to
// match.
struct EnumerationRow {
  NodePath path;
  std::int32_t id;
  std::int32_t access;
  std::vector<EnumerationEntry> entries;
};

// Table order is not value order: Mono 14bit with value 7 stands before Mono 16bit with value 6,
// and Low Active with 1 before High Active with 0. Sorting the entries by value would break these
// expectations.
TEST_F(DescriptionTreeTest, EnumerationsHoldTheirEntriesInTableOrder) {
  // Shared by the rows for the camera action command and Output 1. The values have gaps, from 1 to
  // 4 and from 7 to 10, so an entry's position cannot serve as its value.
  const std::vector<EnumerationEntry> outputSources{{"Pulse Generator 0", 0, "PULSEGEN0"},
                                                    {"Pulse Generator 1", 1, "PULSEGEN1"},
                                                    {"Gnd", 4, "GND"},
                                                    {"Vcc", 5, "VCC"},
                                                    {"Not Pulse Generator 0", 6, "NOT_PULSEGEN0"},
                                                    {"Not Pulse Generator 1", 7, "NOT_PULSEGEN1"},
                                                    {"Input Bypass", 10, "INPUT_BYPASS"},
                                                    {"Not Input Bypass", 11, "NOT_INPUT_BYPASS"}};
  const std::vector<EnumerationRow> rows{
      {{"Camera", "Input Format"}, 11011, 7,
       {{"Mono 8bit", 0, "MONO8"}, {"Mono 8bit signed", 1, "MONO8_SIGNED"}, {"Mono 10bit", 2, "MONO10"},
        {"Mono 10bit packed", 3, "MONO10_PACKED"}, {"Mono 12bit", 4, "MONO12"}, {"Mono 12bit packed", 5, "MONO12_PACKED"},
        {"Mono 14bit", 7, "MONO14"}, {"Mono 16bit", 6, "MONO16"}}},
      {{"Trigger", "Trigger Input", "External", "Polarity"}, 8116, 7,
       {{"Low Active", 1, "LOW_ACTIVE"}, {"High Active", 0, "HIGH_ACTIVE"}}},
      {{"Trigger", "Trigger Input", "External", "Bypass Source"}, 300243, 7,
       {{"Trigger Source 0", 0, "TRGINSRC_0"}, {"Trigger Source 1", 1, "TRGINSRC_1"}, {"Trigger Source 2", 2, "TRGINSRC_2"},
        {"Trigger Source 3", 3, "TRGINSRC_3"}, {"Trigger Source 4", 4, "TRGINSRC_4"}, {"Trigger Source 5", 5, "TRGINSRC_5"},
        {"Trigger Source 6", 6, "TRGINSRC_6"}, {"Trigger Source 7", 7, "TRGINSRC_7"}}},
      {{"Trigger", "Trigger Input", "Software Trigger", "Software Trigger Busy"}, 110075, 1,
       {{"Busy Flag is set", 1, "IS_BUSY"}, {"Busy Flag is not set", 0, "IS_NOT_BUSY"}}},
      {{"Trigger", "Trigger Input", "Statistics", "Clear MinMax Frequency"}, 300212, 7, {{"Apply", 1, "FG_APPLY"}}},
      {{"Trigger", "Queue", "Queue Mode"}, 300214, 7, {{"On", 1, "FG_ON"}, {"Off", 0, "FG_OFF"}}},
      {{"Trigger", "Camera Action Command", "Camera Action Command Source"}, 200394, 7, outputSources},
      {{"Trigger", "Digital Output", "Statistics", "Missing Camera Frame Response"}, 300248, 1,
       {{"Yes", 1, "FG_YES"}, {"No", 0, "FG_NO"}}},
      {{"Trigger", "Digital Output", "Statistics", "Source"}, 300236, 7,
       {{"Pulse Generator 0", 0, "PULSEGEN0"}, {"Pulse Generator 1", 1, "PULSEGEN1"}}},
      {{"Trigger", "Digital Output", "Output 1"}, 300233, 7, outputSources},
      {{"Trigger", "Output Event", "Output Event Select"}, 300242, 7,
       {{"Pulse Generator 0", 0, "PULSEGEN0"}, {"Pulse Generator 1", 1, "PULSEGEN1"}}},
      {{"Trigger", "Trigger State"}, 300201, 7,
       {{"Active", 0, "TS_ACTIVE"}, {"Async Stop", 1, "TS_ASYNC_STOP"}, {"Sync Stop", 2, "TS_SYNC_STOP"}}},
      {{"Lookup Table", "Applet Properties", "LUT Implementation Type"}, 300006, 1,
       {{"Full LUT", 0, "LUT_IMPLEMENTATION_FULL_LUT"}, {"KneeLUT", 1, "LUT_IMPLEMENTATION_KNEELUT"}}},
      {{"Lookup Table", "Type"}, 110017, 7, {{"Processor", 3, "LUT_TYPE_PROCESSING"}, {"User file", 0, "LUT_TYPE_CUSTOM"}}},
      {{"Output Format", "Output Format"}, 700, 3, {{"Gray 8bit", 3, "FG_GRAY"}}},
      {{"Output Format", "Alignment"}, 4010, 7,
       {{"Left Aligned", 1, "FG_LEFT_ALIGNED"}, {"Right Aligned", 0, "FG_RIGHT_ALIGNED"}}},
      {{"Camera Simulator", "Image Source"}, 30099, 7, {{"Camera", 0, "FG_CAMPORT"}, {"Generator", 1, "FG_GENERATOR"}}},
  };
  for (const EnumerationRow& row : rows) {
    SCOPED_TRACE(std::string(row.path.back()));
    const ParameterInfoNode& found = node(3, row.path);
    ASSERT_EQ(found.type, Type::Enumeration);
    EXPECT_EQ(found.id, row.id);
    EXPECT_EQ(found.access, row.access);
    EXPECT_EQ(found.level, 1);
    // Nodes from the parameter table have an empty string where there is no unit, while the direct
    // access nodes checked further down have a null pointer.
    EXPECT_STREQ(found.unit, "");
    EXPECT_EQ(entriesOf(found), row.entries);
  }
}

TEST_F(DescriptionTreeTest, OnlyPortsOneToThreeOfferTheSynchronizedTriggerMode) {
  const std::vector<EnumerationEntry> firstPort{{"Generator", 1, "ATM_GENERATOR"}, {"External", 2, "ATM_EXTERNAL"},
                                                {"Software", 4, "ATM_SOFTWARE"}};
  std::vector<EnumerationEntry> otherPorts = firstPort;
  // Appended after Software although its value 3 is lower than Software's 4, because the
  // comparison follows the order of the table.
  otherPorts.push_back({"Synchronized", 3, "ATM_SYNCHRONIZED"});
  EXPECT_EQ(entriesOf(node(0, {"Trigger", "Area Trigger Mode"})), firstPort);
  for (std::int32_t port = 1; port < portCount; ++port)
    EXPECT_EQ(entriesOf(node(port, {"Trigger", "Area Trigger Mode"})), otherPorts) << port;
}

TEST_F(DescriptionTreeTest, RegionSettersMoveThePartnersMaximumOnTheirOwnPortOnly) {
  set(100, 2048, 1);
  // Width and offset share one line, so a wider region leaves less room for the offset: 8184 -
  // 2048 = 6136.
  EXPECT_EQ(node(1, {"ROI", "XOffset"}).u32.max, 6136u);
  set(300, 1024, 1);
  // The same rule in the other direction, counted from the full width: 8192 - 1024 = 7168.
  EXPECT_EQ(node(1, {"ROI", "Width"}).u32.max, 7168u);
  // Ports 0 and 2 were not set, so they still show the untouched maxima, 8184 for the offset and
  // 8192 for the width.
  EXPECT_EQ(node(0, {"ROI", "XOffset"}).u32.max, 8184u);
  EXPECT_EQ(node(2, {"ROI", "Width"}).u32.max, 8192u);
}

// Type 0 takes the table from a user file and type 3 computes it from the processing values. The
// parameters of the source in use have access 7 and those of the other drop to 1. Switching there
// and back checks that the access is restored as well as taken away.
TEST_F(DescriptionTreeTest, TheLutTypeSwitchesWhichSourcesParametersAreWritable) {
  const std::vector<NodePath> processing{{"Processing", "Offset"}, {"Processing", "Gain"}, {"Processing", "Gamma"},
                                     {"Processing", "Invert"}};
  set(110017, 0, 2);
  EXPECT_EQ(node(2, {"Lookup Table", "Load File"}).access, 7);
  for (const NodePath& path : processing) EXPECT_EQ(node(2, path).access, 1) << path.back();
  // Port 3 was never switched, so its processing values must stay writable while port 2's are
  // locked.
  EXPECT_EQ(node(3, {"Processing", "Gain"}).access, 7);
  set(110017, 3, 2);
  EXPECT_EQ(node(2, {"Lookup Table", "Load File"}).access, 1);
  for (const NodePath& path : processing) EXPECT_EQ(node(2, path).access, 7) << path.back();
}

// Mode 2 is External and mode 1 is Generator. Going back to Generator has to give port 0 its write
// access again, and port 1 must not notice the switch.
TEST_F(DescriptionTreeTest, TheExternalTriggerModeMakesSendingSoftwareTriggersReadOnly) {
  const NodePath sendPulses{"Trigger", "Trigger Input", "Software Trigger", "Send Pulses"};
  set(300200, 2, 0);
  EXPECT_EQ(node(0, sendPulses).access, 1);
  EXPECT_EQ(node(1, sendPulses).access, 7);
  set(300200, 1, 0);
  EXPECT_EQ(node(0, sendPulses).access, 7);
}

TEST_F(DescriptionTreeTest, TheFirstPortHasAGenApiDocument) {
  std::uint64_t size = 0;
  // First of two calls: a null buffer asks only for the size, which then serves to allocate the
  // buffer for the second call.
  ASSERT_EQ(applet().Fg_getParameterInfoXML(slot(), 0, nullptr, &size), 0);
  // The size counts the terminating zero, so a size of 1 would be an empty document.
  ASSERT_GT(size, 1u);
  std::string document(size, '\0');
  ASSERT_EQ(applet().Fg_getParameterInfoXML(slot(), 0, document.data(), &size), 0);
  // Finding the first zero exactly at the end shows that the text fills the reported size: n
  // characters give a size of n + 1, with no zero in between.
  EXPECT_EQ(std::strlen(document.c_str()) + 1, size);
  EXPECT_NE(document.find("FG_WIDTH"), std::string::npos);
}

// An instance with direct register access on a design of the given registers, read from a file.
class RegisterGroupTest : public AppletTest {
protected:
  // Encodes the registers as a design image, writes it into a scratch folder and creates the
  // instance while that folder is the current one. Creation happens here and not in SetUp because
  // each test brings its own registers.
  void createOn(const std::vector<sim::DesignRegister>& registers) {
    sim::Design design;
    design.name = "TetraPlaneMono8";
    design.registers = registers;
    const auto image = sim::encodeDesignImage(design);
    const ScratchFolder scratch{runningTestName()};
    const fs::path& folder = scratch.path();
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // flushed and closed before create looks for it.
    std::ofstream(folder / "TetraPlaneMono8.hap", std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    const host::Instance created = create();
    // Restored before the assertion, which returns on failure and would otherwise leave the
    // process, and with it later tests, in the scratch folder.
    fs::current_path(previous);
    ASSERT_NE(created, nullptr);
  }

  ScopedEnvironment registerAccess_{"VELQ_ENABLE_DRA", "true"};
  ScopedEnvironment noPublishedParameters_{"VELQ_ENABLE_DGXA", nullptr};
  ScopedEnvironment external_{"__VELQ_FORCE_EXTERNAL_HAP", ""};
};

// A node's id is 1000000 plus the register's address, so 0x1000, which is 4096, becomes 1004096.
// The address 1000001 would give 2000001, which is why the fifth register gets no node. Widths up
// to 32 bits become UInt32 and wider ones UInt64, with all bits of the width set as the maximum:
// 33 bits give 2^33 - 1 = 8589934591. The flag at the end of each register selects access 7 or 1.
TEST_F(RegisterGroupTest, EveryPortEndsWithOneNodePerRegisterSizedByItsWidth) {
  createOn({{"Byte", 0x1000, 8, true},
            {"Status", 0x1004, 32, false},
            {"Odd", 0x2000, 33, true},
            {"Wide", 0x2008, 64, true},
            {"BeyondTheRange", 1000001, 32, true}});
  struct Expected {
    const char* displayName;
    const char* name;
    std::int32_t id;
    Type type;
    std::uint64_t maximum;
    std::int32_t access;
  };
  const std::vector<Expected> expected{
      {"Byte (8)", "DRA_Byte", 1004096, Type::UInt32, 255, 7},
      {"Status (32)", "DRA_Status", 1004100, Type::UInt32, 4294967295u, 1},
      {"Odd (33)", "DRA_Odd", 1008192, Type::UInt64, 8589934591u, 7},
      {"Wide (64)", "DRA_Wide", 1008200, Type::UInt64, 18446744073709551615u, 7},
  };
  for (std::int32_t port = 0; port < portCount; ++port) {
    // The tree is entered at its last category and the earlier ones are reached through previous,
    // so an added direct access group is what the call returns, with Miscellaneous right before
    // it.
    const ParameterInfoNode* root = applet().Fg_getParameterInfo(slot(), port);
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->displayName, "Direct Register Access");
    ASSERT_NE(root->previous, nullptr);
    EXPECT_STREQ(root->previous->displayName, "Miscellaneous");
    const auto registers = childrenOf(*root);
    // Fatal because the loop below indexes the children by the expected count and would run past a
    // shorter list.
    ASSERT_EQ(registers.size(), expected.size()) << "a register whose id leaves the range has no node";
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const ParameterInfoNode& found = *registers[i];
      SCOPED_TRACE(expected[i].displayName);
      EXPECT_STREQ(found.displayName, expected[i].displayName);
      EXPECT_STREQ(found.name, expected[i].name);
      EXPECT_EQ(found.id, expected[i].id);
      ASSERT_EQ(found.type, expected[i].type);
      // Selects the limits member that belongs to the type; the type has been asserted just above,
      // so the choice matches the expected row.
      const bool wide = found.type == Type::UInt64;
      EXPECT_EQ(wide ? found.u64.min : found.u32.min, 0u);
      EXPECT_EQ(wide ? found.u64.max : found.u32.max, expected[i].maximum);
      EXPECT_EQ(wide ? found.u64.inc : found.u32.inc, 1u);
      EXPECT_EQ(found.access, expected[i].access);
      EXPECT_EQ(found.level, 1);
      EXPECT_EQ(found.exported, 1);
      EXPECT_EQ(found.unit, nullptr);
      EXPECT_EQ(found.port, port);
    }
  }
}

// With no registers the category must still be the entry point on every port, only with a child
// count of zero, so a host finds it whatever the design holds.
TEST_F(RegisterGroupTest, ADesignWithoutRegistersStillGetsTheEmptyCategory) {
  createOn({});
  for (std::int32_t port = 0; port < portCount; ++port) {
    const ParameterInfoNode* root = applet().Fg_getParameterInfo(slot(), port);
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->displayName, "Direct Register Access");
    EXPECT_EQ(root->group.childCount, 0);
  }
}

// An instance that publishes every value parameter of a runtime tree the test gives it.
class RuntimeGroupTest : public AppletTest {
protected:
  static constexpr std::int32_t readOnly = 1;

  // A null parent makes a top-level group. The returned handle is the parent for the next level,
  // so a tree has to be built from the top down.
  void* group(void* parent, const char* name) { return boardsim_tree_add_group(0, parent, name); }
  // Adds each value as read-only and returns its handle, which an enumeration needs afterwards to
  // receive its entries.
  void* value(void* parent, Type type, const char* displayName, const char* name, std::int32_t id, std::int64_t min,
              std::int64_t max, std::int64_t inc) {
    return boardsim_tree_add_value(0, parent, static_cast<std::int32_t>(type), displayName, name, id, readOnly, min,
                                   max, inc);
  }

  ScopedEnvironment noRegisterAccess_{"VELQ_ENABLE_DRA", nullptr};
  ScopedEnvironment publishAll_{"VELQ_ENABLE_DGXA", "1"};
};

// The runtime tree has to be complete before create, which copies it. Values are taken by
// ascending published name, and a group appears when its first value is copied.
// FG_CAMSTATUS_EXTENDED therefore brings Board first, FG_DMA_PORT then brings Acquisition with
// Transfer, and the two remaining names join groups that already exist. That reverses the order in
// which the test adds them.
TEST_F(RuntimeGroupTest, PublishedParametersAreCopiedWithTheirGroupsOntoEveryPort) {
  boardsim_tree_clear();
  void* acquisition = group(nullptr, "Acquisition");
  void* transfer = group(acquisition, "Transfer");
  value(transfer, Type::Int64, "Transfer Length", "FG_TRANSFER_LEN", 5210, -4, 1048576, 2);
  value(transfer, Type::UInt32, "DMA Port", "FG_DMA_PORT", 3080, 0, 3, 1);
  // Published under its name, but its runtime id (3070) belongs to an array, which is not copied.
  value(acquisition, Type::UInt32, "Processes", "FG_NR_OF_PROCESSES", 7777, 0, 9, 1);
  // This group holds nothing but the array, so it must be missing from the copy too: Acquisition
  // is expected to have Transfer as its only child.
  value(group(acquisition, "Arrays"), Type::IntegerArray, "Array", "NotARuntimeName", 3070, 0, 9, 4);
  // Published too, but no record carries its runtime id (601).
  value(acquisition, Type::UInt32, "Stop Timeout", "FG_APC_STOP_TIMEOUT", 8888, 0, 9, 1);
  void* board = group(nullptr, "Board");
  value(board, Type::UInt32, "Number of DMAs", "FG_NR_OF_DMAS", 3050, 4, 4, 0);
  void* status = value(board, Type::Enumeration, "Status", "FG_CAMSTATUS_EXTENDED", 2050, 0, 0, 0);
  boardsim_tree_add_enum_entry(status, "On", 1, "ON");
  // An entry without a symbol; the copy must keep the null pointer and not turn it into an empty
  // string.
  boardsim_tree_add_enum_entry(status, "Off", 0, nullptr);
  ASSERT_NE(create(), nullptr);

  for (std::int32_t port = 0; port < portCount; ++port) {
    SCOPED_TRACE(port);
    const ParameterInfoNode* root = applet().Fg_getParameterInfo(slot(), port);
    ASSERT_NE(root, nullptr);
    EXPECT_STREQ(root->displayName, "Direct GX Access");
    EXPECT_STREQ(root->previous->displayName, "Miscellaneous");
    // Published names in ascending order: FG_CAMSTATUS_EXTENDED, FG_DMA_PORT, FG_NR_OF_DMAS, FG_TRANSFER_LEN.
    ASSERT_EQ(displayNamesOf(childrenOf(*root)), (std::vector<std::string>{"Board", "Acquisition"}));
    const ParameterInfoNode& boardCopy = *childrenOf(*root)[0];
    ASSERT_EQ(displayNamesOf(childrenOf(boardCopy)), (std::vector<std::string>{"Status", "Number of DMAs"}));
    const ParameterInfoNode& acquisitionCopy = *childrenOf(*root)[1];
    ASSERT_EQ(displayNamesOf(childrenOf(acquisitionCopy)), (std::vector<std::string>{"Transfer"}));
    const ParameterInfoNode& transferCopy = *childrenOf(acquisitionCopy)[0];
    ASSERT_EQ(displayNamesOf(childrenOf(transferCopy)), (std::vector<std::string>{"DMA Port", "Transfer Length"}));

    const ParameterInfoNode& statusCopy = *childrenOf(boardCopy)[0];
    EXPECT_STREQ(statusCopy.name, "DGXA_FG_CAMSTATUS_EXTENDED");
    // The copy's id is 2000000 plus the runtime id, here 2050, and its name is the published one
    // with DGXA_ in front.
    EXPECT_EQ(statusCopy.id, 2002050);
    ASSERT_EQ(statusCopy.enumeration.entryCount, 2);
    EXPECT_STREQ(statusCopy.enumeration.entryNames[0], "On");
    EXPECT_EQ(statusCopy.enumeration.entryValues[0], 1);
    EXPECT_STREQ(statusCopy.enumeration.entrySymbols[0], "ON");
    EXPECT_STREQ(statusCopy.enumeration.entryNames[1], "Off");
    EXPECT_EQ(statusCopy.enumeration.entryValues[1], 0);
    EXPECT_EQ(statusCopy.enumeration.entrySymbols[1], nullptr);

    const ParameterInfoNode& dmaPort = *childrenOf(transferCopy)[0];
    EXPECT_EQ(dmaPort.type, Type::UInt32);
    EXPECT_STREQ(dmaPort.name, "DGXA_FG_DMA_PORT");
    EXPECT_EQ(dmaPort.id, 2003080);
    EXPECT_EQ(dmaPort.u32.max, 3u);
    EXPECT_EQ(dmaPort.access, readOnly);
    EXPECT_EQ(dmaPort.level, 1);
    EXPECT_EQ(dmaPort.exported, 1);
    EXPECT_EQ(dmaPort.unit, nullptr);
    EXPECT_EQ(dmaPort.port, port);
    const ParameterInfoNode& length = *childrenOf(transferCopy)[1];
    ASSERT_EQ(length.type, Type::Int64);
    // The negative minimum shows that the limits of a signed 64-bit value keep their sign in the
    // copy.
    EXPECT_EQ(length.i64.min, -4);
    EXPECT_EQ(length.i64.max, 1048576);
    EXPECT_EQ(length.i64.inc, 2);
    EXPECT_EQ(length.port, port);
  }
}

// The id 601 is found nowhere, so its search has to visit every node and would circle forever if
// it followed the links without noticing repeats. The test passes only if create returns and the
// one value that can be found is still copied.
TEST_F(RuntimeGroupTest, ACyclicRuntimeTreeEndsTheSearch) {
  boardsim_tree_clear();
  void* acquisition = group(nullptr, "Acquisition");
  void* transfer = group(acquisition, "Transfer");
  value(transfer, Type::UInt32, "DMA Port", "FG_DMA_PORT", 3080, 0, 3, 1);
  void* board = group(nullptr, "Board");
  // Published, but no record carries its runtime id (601): the search covers the whole tree.
  value(board, Type::UInt32, "Stop Timeout", "FG_APC_STOP_TIMEOUT", 8888, 0, 9, 1);
  // Acquisition was added before Board, so pointing it back at Board closes a ring of the
  // top-level groups. The next link leads from Transfer to its own parent, a second ring that runs
  // through two levels.
  ASSERT_EQ(boardsim_tree_set_previous(acquisition, board), 0);
  ASSERT_EQ(boardsim_tree_set_previous(transfer, acquisition), 0);
  ASSERT_NE(create(), nullptr);
  const ParameterInfoNode* root = applet().Fg_getParameterInfo(slot(), 0);
  ASSERT_NE(root, nullptr);
  EXPECT_STREQ(root->displayName, "Direct GX Access");
  // Board is absent because its only value was not found, and a group is copied only along with a
  // value inside it.
  ASSERT_EQ(displayNamesOf(childrenOf(*root)), (std::vector<std::string>{"Acquisition"}));
  EXPECT_EQ(displayNamesOf(childrenOf(*childrenOf(*childrenOf(*root)[0])[0])), (std::vector<std::string>{"DMA Port"}));
}

}  // namespace
}  // namespace velq::testing
