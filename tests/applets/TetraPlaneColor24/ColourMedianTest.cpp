// TetraPlaneColor24's median filter through the host's set entry: one value switches the red, green
// and blue boxes of the camera, in that order, and a refused value or a failed write leaves what
// the setter documents.
#include <array>
#include <string>

#include "tests/applets/common/SetterSession.h"

namespace velq::testing {
namespace {

// Drives the median through the host's entries, then compares three views of it: the design values
// of the boxes, the value the getter returns and the simulation's call log. The boxes hold an off
// flag, so the host's 1 appears as 0 in each box and the host's 0 as 1.
constexpr std::int32_t median = 12200;
constexpr std::array<char, 3> colours{'R', 'G', 'B'};

// For camera 2 and 'G' this gives Device1_Process2_MedianBoxG_MedianOff_Value.
std::string boxOf(std::uint32_t camera, char colour) {
  return "Device1_Process" + std::to_string(camera) + "_MedianBox" + colour + "_MedianOff_Value";
}

class ColourMedianTest : public SetterSession {
protected:
  ColourMedianTest() : SetterSession("TetraPlaneColor24") {}
  std::uint64_t box(std::uint32_t camera, char colour) { return designValue(boxOf(camera, colour).c_str(), camera); }
};

TEST_F(ColourMedianTest, OnClearsAndOffSetsTheOffFlagOfAllThreeBoxesOfTheCamera) {
  for (std::uint32_t camera = 0; camera < 4; ++camera) {
    ASSERT_EQ(set(median, 1, camera), 0);
    for (const char colour : colours) EXPECT_EQ(box(camera, colour), 0u) << camera << colour;
    EXPECT_EQ(get(median, camera), 1u);
    ASSERT_EQ(set(median, 0, camera), 0);
    for (const char colour : colours) EXPECT_EQ(box(camera, colour), 1u) << camera << colour;
    EXPECT_EQ(get(median, camera), 0u);
  }
}

TEST_F(ColourMedianTest, TheBoxesAreWrittenRedGreenBlueWithTheCamerasDmaIndex) {
  // Drops the calls logged during set-up, so that the three writes counted below come from this
  // one set.
  boardsim_log_clear();
  ASSERT_EQ(set(median, 1, 2), 0);
  const auto writes = loggedCalls("Fg_setParameterWithType");
  ASSERT_EQ(writes.size(), 3u);
  for (std::size_t i = 0; i < writes.size(); ++i) {
    EXPECT_EQ(std::string(writes[i].name), boxOf(2, colours[i]));
    EXPECT_EQ(writes[i].dma, 2);
    EXPECT_EQ(writes[i].type, 2);
  }
}

TEST_F(ColourMedianTest, AValueOutsideOnAndOffWritesNothingAndKeepsTheFilter) {
  ASSERT_EQ(set(median, 1, 1), 0);
  boardsim_log_clear();
  // The second value is the largest 32-bit one, the same bits as -1, so a check made after a
  // signed conversion must still refuse it.
  for (const std::uint32_t value : {2u, 4294967295u}) EXPECT_EQ(set(median, value, 1), valueOutOfRange) << value;
  EXPECT_EQ(boardsim_log_count(), 0u);
  EXPECT_EQ(get(median, 1), 1u);
}

TEST_F(ColourMedianTest, AFailedGreenBoxLeavesRedSwitchedBlueUntouchedAndTheFilterAsItWas) {
  constexpr std::int32_t rejected = -77;
  // Starts with the filter on and all three boxes at 0, so that a box written by the later switch
  // to 0 shows as 1.
  ASSERT_EQ(set(median, 1, 3), 0);
  // The fault matches the green box's name only, so red's write, which comes first, still
  // succeeds.
  ASSERT_EQ(boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_NAME, 0, boxOf(3, 'G').c_str(), 0, rejected),
            0);
  EXPECT_EQ(set(median, 0, 3), rejected);
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), rejected);
  EXPECT_EQ(box(3, 'R'), 1u) << "written before the failure";
  EXPECT_EQ(box(3, 'G'), 0u);
  EXPECT_EQ(box(3, 'B'), 0u) << "not written after it";
  // The getter still answers 1 although red already holds 1 for off: the setter neither keeps the
  // new value nor rolls red back.
  EXPECT_EQ(get(median, 3), 1u);
}

}  // namespace
}  // namespace velq::testing
