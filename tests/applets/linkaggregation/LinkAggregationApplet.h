// One row of the link-aggregation table: an applet with the expectations in which the two applets
// differ, each transcribed from its own documents.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/applets/common/AppletMatrix.h"

namespace velq::testing {

// A parameter at its registration index.
struct IndexedParameter {
  // Position from 0 to parameterCount - 1, the number a host passes to ask for a name or an id.
  std::int32_t index;
  const char* name;
  std::int32_t id;
};

// The lookup goes from name to value only. Values repeat within a row, as with FG_YES and FG_ON,
// which are both 1, so a value does not identify its symbol.
struct Symbol {
  const char* name;
  std::int32_t value;
};

// The rows fill this aggregate with designated initialisers, which C++ requires in declaration
// order, so moving a member means moving it in both rows. The test framework copies rows, which is
// harmless for the character pointers because they point to literals that live as long as the
// program.
struct LinkAggregationApplet {
  // Besides being the text of request 4176, this locates the applet's files: the design image is
  // looked up under the same name with the extension .hap.
  const char* name;
  // One past the last index, so asking for the name at exactly this index must give null and set
  // the last error.
  std::int32_t parameterCount;
  // The size is fixed, and a row listing fewer entries still compiles: the rest become index 0
  // with a null name. Change the size together with both rows.
  std::array<IndexedParameter, 6> indexedParameters;  // first and last index among them
  std::array<std::int32_t, 5> foreignIds;             // ids of the other applets, unknown here
  // Tests compute their probes from this, such as 4096 plus a step for a width that is too large
  // and half a step for one that is misaligned.
  std::uint32_t widthStep;                            // of the camera width, the width and the x offset
  // Each port's description tree: its categories in order, its groups and its parameter nodes.
  std::vector<std::string> categories;
  std::size_t groupCount;
  // Not the same as parameterCount: both rows have seven nodes fewer than parameters, 92 against
  // 99 and 86 against 93.
  std::size_t nodeCount;
  // Info's texts, the per-port numbers of request 4704, the symbols and names the map lacks.
  const char* identifier;
  const char* description;
  const char* appletClass;
  const char* buildVersion;
  // Indexed by the port, 0 or 1.
  std::array<std::int32_t, 2> portNumbers;
  std::vector<Symbol> symbols;
  // Near misses of known names, in case or by a trailing space, next to names that only the other
  // applet knows.
  std::vector<const char*> unknownSymbols;
  // The path comes from a macro that the build has to define. The file must match the icon record
  // byte for byte.
  const char* iconFile;
};

// Being inline, the row is one object however many test files include this header. Its foreign ids
// include 300001, the other applet's FG_LUT_VALUE, and its unknown symbols include FG_GRAY, so a
// mix-up of the two applets' tables shows.
inline const LinkAggregationApplet twin2xPlaneMosaic8{
    .name = "Twin2xPlaneMosaic8",
    .parameterCount = 99,
    .indexedParameters = {{{0, "FG_TIMEOUT", 600},
                           {16, "FG_MTU_SIZE", 200351},
                           {32, "FG_LUT_VALUE_RED", 300009},
                           {47, "FG_TRIGGER_FRAMESPERSECOND", 90},
                           {86, "FG_TRIGGER_PULSEFORMGEN3_WIDTH", 300231},
                           {98, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242}}},
    .foreignIds = {12200, 300001, 14020, 30102, 30099},
    .widthStep = 8,
    .categories = {"Camera", "ROI", "Trigger", "Overflow", "White Balance", "Bayer Filter", "Lookup Table",
                   "Processing", "Output Format", "Miscellaneous"},
    .groupCount = 25,
    .nodeCount = 92,
    .identifier = "6ac03c62-3e01-4b18-84eb-a935db588e4b",
    .description = "Framewell Extended LAG for compatible link aggregation cameras with high quality extended Bayer "
                   "(QX2) demosaicing, 8Bit image processing, white balancing and lookup table for two Gigabit "
                   "Ethernet grayscale area scan cameras with Bayer CFA.",
    .appletClass = "class=standard,family=framewell,type=dual,sensortype=area,color=bayer,interface=gige,lag=2",
    .buildVersion = "2.4.2.2.20161220.050922",
    .portNumbers = {8, 8},
    .symbols = {
        {"MONO8", 0}, {"MONO8_SIGNED", 1}, {"MONO10", 2}, {"MONO12", 4}, {"MONO16", 6}, {"FG_YES", 1}, {"FG_NO", 0},
        {"FG_COL24", 2}, {"FG_LEFT_ALIGNED", 1}, {"FG_RIGHT_ALIGNED", 0}, {"LUT_TYPE_PROCESSING", 3},
        {"LUT_TYPE_CUSTOM", 0}, {"LUT_IMPLEMENTATION_FULL_LUT", 0}, {"LUT_IMPLEMENTATION_KNEELUT", 1}, {"FG_ON", 1},
        {"FG_OFF", 0}, {"GreenFollowedByRed", 3}, {"GreenFollowedByBlue", 0}, {"RedFollowedByGreen", 2},
        {"BlueFollowedByGreen", 1}, {"ATM_GENERATOR", 1}, {"ATM_EXTERNAL", 2}, {"ATM_SOFTWARE", 4},
        {"ATM_SYNCHRONIZED", 3}, {"TS_ACTIVE", 0}, {"TS_ASYNC_STOP", 1}, {"TS_SYNC_STOP", 2}, {"FG_APPLY", 1},
        {"TRGINSRC_0", 0}, {"TRGINSRC_1", 1}, {"TRGINSRC_2", 2}, {"TRGINSRC_3", 3}, {"TRGINSRC_4", 4},
        {"TRGINSRC_5", 5}, {"TRGINSRC_6", 6}, {"TRGINSRC_7", 7}, {"LOW_ACTIVE", 1}, {"HIGH_ACTIVE", 0},
        {"IS_BUSY", 1}, {"IS_NOT_BUSY", 0}, {"PULSEGEN0", 0}, {"PULSEGEN1", 1}, {"PULSEGEN2", 2}, {"PULSEGEN3", 3},
        {"GND", 4}, {"VCC", 5}, {"NOT_PULSEGEN0", 6}, {"NOT_PULSEGEN1", 7}, {"NOT_PULSEGEN2", 8},
        {"NOT_PULSEGEN3", 9}, {"INPUT_BYPASS", 10}, {"NOT_INPUT_BYPASS", 11},
    },
    .unknownSymbols = {"fg_on", "FG_GRAY", "FG_CAMPORT", "MONO10_PACKED", "FG_ON "},
    .iconFile = TWIN2X_PLANE_MOSAIC8_ICON_FILE,
};

// The lookup table section is shorter here, so from the trigger parameters on each listed index is
// six lower than in the other row: 41 for 47, 80 for 86 and 92 for 98. The counts differ by the
// same six. A parameter added before the trigger unit moves all of these.
inline const LinkAggregationApplet twin2xPlaneMono12{
    .name = "Twin2xPlaneMono12",
    .parameterCount = 93,
    .indexedParameters = {{{0, "FG_TIMEOUT", 600},
                           {16, "FG_MTU_SIZE", 200351},
                           {32, "FG_LUT_VALUE", 300001},
                           {41, "FG_TRIGGER_FRAMESPERSECOND", 90},
                           {80, "FG_TRIGGER_PULSEFORMGEN3_WIDTH", 300231},
                           {92, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242}}},
    .foreignIds = {12200, 300009, 13020, 13000, 14020},
    .widthStep = 16,
    .categories = {"Camera", "ROI", "Trigger", "Overflow", "Lookup Table", "Processing", "Output Format",
                   "Miscellaneous"},
    .groupCount = 23,
    .nodeCount = 86,
    .identifier = "ca1f4110-3448-427e-b6bf-ce55ee1597f1",
    .description = "Framewell Extended LAG for compatible link aggregation cameras with 12Bit image processing and "
                   "lookup table for two Gigabit Ethernet grayscale area scan cameras.",
    .appletClass = "class=standard,family=framewell,type=dual,sensortype=area,color=gray,interface=gige,lag=2",
    .buildVersion = "2.4.2.2.20161220.051053",
    .portNumbers = {9, 8},
    .symbols = {
        {"MONO8", 0}, {"MONO8_SIGNED", 1}, {"MONO10", 2}, {"MONO12", 4}, {"MONO16", 6}, {"FG_YES", 1}, {"FG_NO", 0},
        {"FG_GRAY", 3}, {"FG_GRAY16", 1}, {"FG_LEFT_ALIGNED", 1}, {"FG_RIGHT_ALIGNED", 0},
        {"LUT_TYPE_PROCESSING", 3}, {"LUT_TYPE_CUSTOM", 0}, {"LUT_IMPLEMENTATION_FULL_LUT", 0},
        {"LUT_IMPLEMENTATION_KNEELUT", 1}, {"FG_ON", 1}, {"FG_OFF", 0}, {"ATM_GENERATOR", 1}, {"ATM_EXTERNAL", 2},
        {"ATM_SOFTWARE", 4}, {"ATM_SYNCHRONIZED", 3}, {"TS_ACTIVE", 0}, {"TS_ASYNC_STOP", 1}, {"TS_SYNC_STOP", 2},
        {"FG_APPLY", 1}, {"TRGINSRC_0", 0}, {"TRGINSRC_1", 1}, {"TRGINSRC_2", 2}, {"TRGINSRC_3", 3},
        {"TRGINSRC_4", 4}, {"TRGINSRC_5", 5}, {"TRGINSRC_6", 6}, {"TRGINSRC_7", 7}, {"LOW_ACTIVE", 1},
        {"HIGH_ACTIVE", 0}, {"IS_BUSY", 1}, {"IS_NOT_BUSY", 0}, {"PULSEGEN0", 0}, {"PULSEGEN1", 1},
        {"PULSEGEN2", 2}, {"PULSEGEN3", 3}, {"GND", 4}, {"VCC", 5}, {"NOT_PULSEGEN0", 6}, {"NOT_PULSEGEN1", 7},
        {"NOT_PULSEGEN2", 8}, {"NOT_PULSEGEN3", 9}, {"INPUT_BYPASS", 10}, {"NOT_INPUT_BYPASS", 11},
    },
    .unknownSymbols = {"FG_COL24", "GreenFollowedByRed", "fg_gray", "FG_GRAY ", "FG_CAMPORT"},
    .iconFile = TWIN2X_PLANE_MONO12_ICON_FILE,
};

// This has to stay below both rows because it copies them when it is initialised. A row added here
// runs in each suite instantiated from it, with no change to the tests.
inline const auto linkAggregationApplets = ::testing::Values(twin2xPlaneMosaic8, twin2xPlaneMono12);

// The session decides what a test starts with. LinkAggregationSession creates an instance with the
// default set before the test body, while the start-up test takes SetterSession to see the
// registers without that set.
template <typename Session>
using LinkAggregationMatrix = AppletMatrix<Session, LinkAggregationApplet>;

}  // namespace velq::testing
