// TetraPlaneMosaic24's parameter table as registration enters it: the Bayer parameters in place of
// the lookup-table and processing ones, every later index moved up, the same texts on every port.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "applets/TetraPlaneMosaic24/TetraPlaneMosaic24.h"
#include "applets/common/registry/ParameterRegistration.h"

namespace velq::TetraPlaneMosaic24 {
namespace {

// An empty description means that the parameter is registered with an empty text, not that its
// entry is absent: the lookup by name must still find it.
struct SpotRow {
  std::int32_t index;
  const char* name;
  std::int32_t id;
  const char* description;
};

// Transcribed from the applet's documented parameter table.
constexpr SpotRow spotRows[] = {
    {0, "FG_TIMEOUT", 600, "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
    {14, "FG_APC_STOP_TIMEOUT", 601, ""},
    {22, "FG_FORMAT", 700, "Pixel format of the output image."},
    {35, "FG_GEN_LINE_WIDTH", 30103, ""},
    {36, "FG_BAYERINIT", 13020, "Select the Bayer pattern starting at the top left corner."},
    {37, "FG_SCALINGFACTOR_BLUE", 13010, "Blue gain of the Bayer white balancing."},
    {38, "FG_SCALINGFACTOR_GREEN", 13030, "Green gain of the Bayer white balancing."},
    {39, "FG_SCALINGFACTOR_RED", 13000, "Red gain of the Bayer white balancing."},
    {40, "FG_AREATRIGGERMODE", 300200, "Trigger mode for the area trigger signal generation."},
    {42, "FG_TRIGGER_FRAMESPERSECOND", 90, "Base frequency (=frame rate) of the trigger output."},
    {62, "FG_TRIGGERQUEUE_MODE", 300214,
     "Enable or disable the trigger queue and output frequency limitation specified by FG_TRIGGER_FRAMESPERSEC."},
    {74, "FG_CAMERA_ACTION_COMMAND_SOURCE", 200394,
     "Select the source of the signal send to the camera using the action commands."},
    {83, "FG_TRIGGER_OUTPUT_EVENT_SELECT", 300242, "Select the pulse form generator for event monitoring."},
    {84, "FG_DIGIO_OUTPUT", 14020,
     "Warning Legacy Parameter! Set outputs 3 and 7. Can be overwritten by other processes and output parameters."},
};

// Fills a registry straight from the applet's profile, with no library loaded and no instance
// created. Each test calls it anew and so shares no state with the others.
ParameterRegistry registeredTable() {
  ParameterRegistry registry;
  registerParameterTable(registry, profile);
  return registry;
}

TEST(TetraPlaneMosaic24Registration, HoldsEightyFiveParametersOnFourPorts) {
  const ParameterRegistry registry = registeredTable();
  EXPECT_EQ(registry.dmaToPort, (std::vector<std::int32_t>{0, 1, 2, 3}));
  // Names are keys here, so two rows with the same name would collapse into one and bring the size
  // below 85.
  EXPECT_EQ(registry.nameToId.size(), 85u);
  ASSERT_EQ(registry.indexToName.size(), 85u);
  // Indices are unique keys in ascending order, so with 85 entries and a highest index of 84 there
  // is no gap, provided none is negative. The fatal size check before it keeps rbegin() off an
  // empty map.
  EXPECT_EQ(registry.indexToName.rbegin()->first, 84);
  ASSERT_EQ(registry.descriptionsByPort.size(), 4u);
  for (const auto& [port, descriptions] : registry.descriptionsByPort) EXPECT_EQ(descriptions.size(), 85u) << port;
}

TEST(TetraPlaneMosaic24Registration, SpotRowsHaveTheirDocumentedIndexIdAndTextOnEveryPort) {
  const ParameterRegistry registry = registeredTable();
  // Rows 36 to 39 are the Bayer parameters, with rows 35 and 40 on either side, so a parameter too
  // many or too few among them shows up as a wrong name at index 40. A missing key makes at()
  // throw, which fails the test as well.
  for (const SpotRow& row : spotRows) {
    EXPECT_EQ(registry.indexToName.at(row.index), row.name) << row.index;
    EXPECT_EQ(registry.nameToId.at(row.name), row.id) << row.name;
    for (const auto& [port, descriptions] : registry.descriptionsByPort)
      EXPECT_EQ(descriptions.at(row.name), row.description) << row.name << " port " << port;
  }
}

TEST(TetraPlaneMosaic24Registration, HasNoneOfTheGrayscaleImageProcessingParameters) {
  const ParameterRegistry registry = registeredTable();
  // The count of 85 alone would not notice one of these names standing in for a parameter that
  // belongs in the table, so each is looked up by itself.
  for (const char* name : {"FG_MEDIAN", "FG_LUT_TYPE", "FG_LUT_IMPLEMENTATION_TYPE", "FG_LUT_IN_BITS",
                           "FG_LUT_OUT_BITS", "FG_LUT_VALUE", "FG_LUT_CUSTOM_FILE", "FG_LUT_SAVE_FILE",
                           "FG_PROCESSING_OFFSET", "FG_PROCESSING_GAIN", "FG_PROCESSING_GAMMA", "FG_PROCESSING_INVERT"})
    EXPECT_EQ(registry.nameToId.count(name), 0u) << name;
}

}  // namespace
}  // namespace velq::TetraPlaneMosaic24
