// Registration of a parameter table: on a small synthetic profile, where order and port count show
// plainly, and on TetraPlaneMono8's own table for the description texts.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "applets/TetraPlaneMono8/TetraPlaneMono8.h"
#include "applets/common/registry/ParameterRegistration.h"

namespace velq {
namespace {

// Ids and names in neither ascending order, so an index taken from either shows.
constexpr std::array<ParameterRow, 3> twoCameraRows{{
    {.id = 300, .name = "FG_ZETA", .description = "Last by name."},
    {.id = 100, .name = "FG_ALPHA", .description = ""},
    {.id = 200, .name = "FG_MIDDLE", .description = "Same text."},
}};
// The expected maps below are keyed by name, and a repeated name would collapse two rows into one
// entry; checking at compile time keeps such a table from ever reaching a test.
static_assert(hasUniqueIdsAndNames(twoCameraRows));

// The names differ, so the repeated id is the sole reason for refusal.
constexpr std::array<ParameterRow, 2> sameId{{{.id = 1, .name = "A", .description = ""},
                                              {.id = 1, .name = "B", .description = ""}}};
// Here the ids differ and the name repeats, which isolates the other half of the predicate.
constexpr std::array<ParameterRow, 2> sameName{{{.id = 1, .name = "A", .description = ""},
                                                {.id = 2, .name = "A", .description = ""}}};
// Both negative cases are decided by the compiler: a predicate that stopped noticing either kind
// of duplicate breaks the build, not a test run.
static_assert(!hasUniqueIdsAndNames(sameId));
static_assert(!hasUniqueIdsAndNames(sameName));

// Only the fields registration reads; every profile of an applet names all of them.
AppletProfile twoCameraProfile() {
  // Value initialisation gives every member not assigned below its default instead of an
  // indeterminate value.
  AppletProfile profile{};
  profile.cameraCount = 2;
  profile.parameterTable = twoCameraRows;
  return profile;
}

// Starts from an empty registry, so whatever the maps hold afterwards was put there by
// registerParameterTable alone.
ParameterRegistry registered(const AppletProfile& profile) {
  ParameterRegistry registry;
  registerParameterTable(registry, profile);
  return registry;
}

TEST(ParameterRegistration, PortsFollowTheCameraCountAndNothingBeyond) {
  const ParameterRegistry registry = registered(twoCameraProfile());
  // Comparing the whole vector catches a surplus port as well as a missing one: two cameras must
  // give exactly 0 and 1.
  EXPECT_EQ(registry.dmaToPort, (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(registry.descriptionsByPort.size(), 2u);
}

// Sorting the rows by id or by name would put FG_ALPHA at index 0 in both cases; table order puts
// FG_ZETA there, so index 0 alone tells the orders apart.
TEST(ParameterRegistration, IndicesFollowTheTableOrderNotIdsOrNames) {
  const ParameterRegistry registry = registered(twoCameraProfile());
  EXPECT_EQ(registry.indexToName,
            (std::map<std::int32_t, std::string>{{0, "FG_ZETA"}, {1, "FG_ALPHA"}, {2, "FG_MIDDLE"}}));
  EXPECT_EQ(registry.nameToId,
            (std::map<std::string, std::int32_t>{{"FG_ZETA", 300}, {"FG_ALPHA", 100}, {"FG_MIDDLE", 200}}));
}

// FG_ALPHA has an empty description and must still have an entry, because whole maps are compared:
// skipping empty texts would leave two names instead of three.
TEST(ParameterRegistration, EveryPortHoldsEveryNameWithTheSameTextEmptyOnesIncluded) {
  const ParameterRegistry registry = registered(twoCameraProfile());
  const std::map<std::string, std::string> expected{
      {"FG_ZETA", "Last by name."}, {"FG_ALPHA", ""}, {"FG_MIDDLE", "Same text."}};
  for (std::int32_t port = 0; port < 2; ++port) EXPECT_EQ(registry.descriptionsByPort.at(port), expected) << port;
}

// These three maps start empty in registered(), so an entry in one of them could only come from
// the table registration.
TEST(ParameterRegistration, LeavesTheMapsOfOtherStepsUntouched) {
  const ParameterRegistry registry = registered(twoCameraProfile());
  EXPECT_TRUE(registry.gxNameToId.empty());
  EXPECT_TRUE(registry.eventMaskByName.empty());
  EXPECT_TRUE(registry.eventNameByMask.empty());
}

// Runs the same registration on the applet's real profile; the rows picked include empty texts and
// one text shared by two names.
TEST(TetraPlaneMono8Registration, DescriptionsAreTheDocumentedTextsOnEveryPort) {
  const ParameterRegistry registry = registered(TetraPlaneMono8::profile);
  const std::map<std::string, std::string> spotRows{
      {"FG_TIMEOUT", "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
      {"FG_CAMSTATUS_EXTENDED",
       "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = "
       "CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = "
       "BufferStatus-LSB, 7 = BufferStatus-MSB"},
      {"FG_TRANSFER_LEN", ""},
      {"FG_FILLLEVEL", "Fill level of the buffers."},
      {"FG_OVERFLOW", "Fill level of the buffers."},
      {"FG_GEN_START", ""},
      {"FG_LUT_TYPE", "Enables the LUT to be load with custom values or use the applet's processor."},
      {"FG_TRIGGER_MULTIPLY_PULSES",
       "Upscale i.e. duplicate each external or software generated trigger pulse with a period specified by "
       "FG_TRIGGER_FRAMESPERSEC."},
      {"FG_DIGIO_OUTPUT",
       "Warning Legacy Parameter! Set outputs 3 and 7. Can be overwritten by other processes and output "
       "parameters."},
  };
  // Fatal on purpose: with no ports the loop below would run zero times and the test would pass
  // without comparing a text.
  ASSERT_EQ(registry.descriptionsByPort.size(), 4u);
  for (const auto& [port, descriptions] : registry.descriptionsByPort) {
    // The count covers the names that spotRows leaves out: a row lost or added anywhere in the
    // table changes 93.
    EXPECT_EQ(descriptions.size(), 93u) << port;
    // A name missing on a port makes at() throw, which the test framework reports as a failure of
    // this test.
    for (const auto& [name, text] : spotRows) EXPECT_EQ(descriptions.at(name), text) << name << " port " << port;
  }
}

}  // namespace
}  // namespace velq
