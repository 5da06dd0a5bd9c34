// The trigger outputs of each port through start-up and the host's set entry: sources decoded
// into a multiplexer select and an invert flag of the port's trigger unit.
#include <string>
#include <vector>

#include "tests/applets/common/SetterSession.h"
#include "tests/applets/common/TriggerOutputRegisters.h"

namespace velq::testing {
namespace {

using namespace triggerUnit;

constexpr std::int32_t actionCommandSource = 200394;
constexpr std::int32_t outSelect0 = 300232;
constexpr std::int32_t outSelect1 = 300233;

class TriggerOutputsTest : public SetterSession {
protected:
  // The camera number goes in twice, as part of the register name and as the DMA index, so a value
  // written under another index would not be found.
  std::uint64_t trigger(std::uint32_t camera, const std::string& rest) {
    return designValue(triggerRegister(camera, rest).c_str(), camera);
  }
};

TEST_F(TriggerOutputsTest, StartUpGroundsHoldsShutsAndAppliesTheConstructorSources) {
  for (std::uint32_t camera = 0; camera < 4; ++camera)
    for (const auto& [rest, value] : startUpValues)
      EXPECT_EQ(trigger(camera, rest), value) << rest << " on camera " << camera;
  // Checks the order of camera 1's writes by name alone; the loop above checks the values. The
  // filter on the DMA index leaves out the other cameras' writes in the same log.
  std::vector<std::string> order;
  for (const BoardsimLogEntry& call : loggedCalls("Fg_setParameterWithType"))
    if (call.dma == 1) order.emplace_back(call.name);
  EXPECT_EQ(order, startUpWrites(1));
}

TEST_F(TriggerOutputsTest, ASourceIsDecodedIntoSelectAndInvert) {
  struct Case {
    std::uint32_t source;
    std::uint64_t select;
    std::uint64_t invert;
  };
  // Sources that share a select differ in the invert flag: 10 and 11 both give select 2, with
  // invert 0 and 1. VCC has no input of its own; it is ground, select 3, inverted.
  for (const Case& c : {Case{5, 3, 1} /* VCC */, {4, 3, 0} /* GND */, {11, 2, 1}, {10, 2, 0}, {1, 1, 0}, {6, 0, 1}}) {
    ASSERT_EQ(set(outSelect1, c.source, 2), 0) << c.source;
    EXPECT_EQ(trigger(2, select1), c.select) << c.source;
    EXPECT_EQ(trigger(2, invert1), c.invert) << c.source;
    EXPECT_EQ(get(outSelect1, 2), c.source);
  }
  // The camera trigger's source has its own register pair but follows the same coding: 7 gives
  // select 1 with invert 1.
  ASSERT_EQ(set(actionCommandSource, 7, 3), 0);
  EXPECT_EQ(trigger(3, cameraSelect), 1u);
  EXPECT_EQ(trigger(3, cameraInvert), 1u);
}

TEST_F(TriggerOutputsTest, SourcesOfOtherGeneratorsAndUnknownValuesAreRefused) {
  // Start-up has already logged its writes, so the log must be emptied for the zero count below to
  // mean that the refused values reached no board call.
  boardsim_log_clear();
  for (std::uint32_t source : {2u, 3u, 8u, 9u, 12u, 4294967295u}) {
    EXPECT_EQ(set(outSelect0, source), valueOutOfRange) << source;
    EXPECT_EQ(set(actionCommandSource, source), valueOutOfRange) << source;
  }
  EXPECT_EQ(boardsim_log_count(), 0u);
  EXPECT_EQ(get(outSelect0), 6u);
  EXPECT_EQ(get(actionCommandSource), 0u);
}

// Source 10 decodes to select 2 and invert 0. The select is written first and succeeds, then the
// invert fails, so the invert register keeps the 1 from start-up and the cache still returns
// source 6.
TEST_F(TriggerOutputsTest, AFailedInvertWriteKeepsTheCachedSourceButNotTheSelect) {
  boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_NAME, 0, triggerRegister(0, invert0).c_str(), 0, -77);
  EXPECT_EQ(set(outSelect0, 10), -77);
  EXPECT_EQ(get(outSelect0), 6u);
  EXPECT_EQ(trigger(0, select0), 2u) << "the select written before the failing invert stays";
  EXPECT_EQ(trigger(0, invert0), 1u);
}

// The fault must be in place before start-up runs, so the test calls create() itself.
class TriggerOutputsStartUpTest : public AppletTest {};

TEST_F(TriggerOutputsStartUpTest, AFailureEndsThePassButNotInstanceCreation) {
  boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_NAME, 0, triggerRegister(2, holdGenerator).c_str(), 0,
                     -77);
  ASSERT_NE(create(), nullptr);
  std::uint64_t value = 0;
  // The lookup's result tells whether the register holds a value at all; the value itself is not
  // used.
  const auto writtenOn = [&](std::uint32_t camera, const std::string& rest) {
    return boardsim_get_design_value(board_, triggerRegister(camera, rest).c_str(), camera, &value) == 1;
  };
  EXPECT_TRUE(writtenOn(1, invert1)) << "cameras before the failure are initialised";
  EXPECT_TRUE(writtenOn(2, select1)) << "camera 2 keeps the writes before the failing one";
  // The camera's select comes after the failing hold in the start-up order, so it has no value
  // yet.
  EXPECT_FALSE(writtenOn(2, cameraSelect));
  EXPECT_FALSE(writtenOn(3, select0)) << "camera 3 is not touched";
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), 0);
}

}  // namespace
}  // namespace velq::testing
