// bitrun: loading designs from memory and file, their registers and event records, and the
// detection of released designs.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "interfaces/bitrun.h"
#include "tests/sim/board/BoardSimTesting.h"

namespace velq::sim::testing {
namespace {

using BitrunTest = BoardSimTest;

TEST_F(BitrunTest, NumbersTheRegistersFromOne) {
  void* design = loadTestDesign();
  ASSERT_NE(design, nullptr);
  EXPECT_EQ(hapGetRegisterCount(design), 3);
  EXPECT_STREQ(hapGetRegisterName(design, 1), "Narrow");
  EXPECT_STREQ(hapGetRegisterName(design, 3), "ReadOnly");
  // Three registers give the valid numbers 1 to 3, so 0 and 4 are the nearest numbers on either
  // side and both answer null.
  EXPECT_EQ(hapGetRegisterName(design, 0), nullptr);
  EXPECT_EQ(hapGetRegisterName(design, 4), nullptr);
}

TEST_F(BitrunTest, DescribesEachRegisterByNameAndAddress) {
  struct Expected {
    const char* name;
    std::int32_t address;
    std::int32_t width;
    std::int32_t writable;
  };
  void* design = loadTestDesign();
  for (const Expected& reg : {Expected{"Narrow", 0x1000, 32, 1}, Expected{"Wide", 0x2000, 64, 1},
                              Expected{"ReadOnly", 0x3000, 16, 0}}) {
    SCOPED_TRACE(reg.name);
    // Only the address is looked up by name; width and writability are then asked for by that
    // address. The expected values restate the text in testDesignImage, where rw becomes 1 and ro
    // becomes 0, so both places must change together.
    EXPECT_EQ(hapGetRegisterAddress(design, reg.name), reg.address);
    EXPECT_EQ(hapGetRegisterWidth(design, reg.address), reg.width);
    EXPECT_EQ(hapIsRegisterWritable(design, reg.address), reg.writable);
  }
}

TEST_F(BitrunTest, AnswersFailureValuesForWhatTheDesignLacks) {
  void* design = loadTestDesign();
  // Names are matched with their case, so narrow does not find Narrow.
  EXPECT_EQ(hapGetRegisterAddress(design, "narrow"), -1);
  EXPECT_EQ(hapGetRegisterAddress(design, nullptr), -1);
  EXPECT_EQ(hapGetRegisterWidth(design, 0x1004), -1);
  EXPECT_EQ(hapIsRegisterWritable(design, -1), 0);
  // Each of the four calls above counts as one error. For the writable query only the log shows
  // the failure, because its 0 is also the answer for a read-only register.
  EXPECT_EQ(boardsim_log_error_count(), 4u);
}

TEST_F(BitrunTest, EventRecordsCarryTheNameAtByte8AndTheFlagAtByte20) {
  void* design = loadTestDesign();
  struct Expected {
    const char* name;
    std::int32_t registered;
  };
  const Expected expected[] = {{"FrameStart", 1}, {"FrameEnd", 0}};
  for (std::int32_t i = 0; i < 2; ++i) {
    const auto* record = static_cast<const unsigned char*>(hapGetEventRecord(design, i));
    ASSERT_NE(record, nullptr);
    const char* name = nullptr;
    std::int32_t registered = -1;
    // The fields are copied from raw byte offsets rather than through HapEventRecord, so a change
    // to that struct's layout shows up here. The start value of -1 matches neither expected flag.
    std::memcpy(&name, record + 8, sizeof name);
    std::memcpy(&registered, record + 20, sizeof registered);
    EXPECT_STREQ(name, expected[i].name);
    EXPECT_EQ(registered, expected[i].registered);
  }
  // Two events have indices 0 and 1. The null at index 2 is the end mark on which a loop over the
  // records stops.
  EXPECT_EQ(hapGetEventRecord(design, 2), nullptr);
  // Counting the records by their end is no error.
  EXPECT_EQ(boardsim_log_error_count(), 0u);
}

TEST_F(BitrunTest, RefusesNullAndMalformedImages) {
  std::vector<std::uint8_t> image = testDesignImage();
  EXPECT_EQ(hapLoadFromMemory(nullptr, image.size(), 1), nullptr);
  // One byte less than the full size must be refused, even though the bytes that are there are
  // intact.
  EXPECT_EQ(hapLoadFromMemory(image.data(), image.size() - 1, 1), nullptr);
  // Flipping all bits of the first byte damages the image while its size stays right, so this
  // refusal rests on content alone.
  image[0] ^= 0xFF;
  EXPECT_EQ(hapLoadFromMemory(image.data(), image.size(), 1), nullptr);
  EXPECT_EQ(boardsim_log_error_count(), 3u);
}

TEST_F(BitrunTest, LoadsTheBuiltTetraPlaneMono8DesignFile) {
  void* design = hapLoadFromFile("TetraPlaneMono8.hap", 3650, 1);
  ASSERT_NE(design, nullptr);
  // The design's camera simulator: eight board registers for each of the four cameras.
  EXPECT_EQ(hapGetRegisterCount(design), 32);
  EXPECT_GE(hapGetRegisterAddress(design, "CamGenRoll3"), 0);
  bool frameStartFound = false;
  // The loop has no count to go by; it ends when the record after the last one comes back null.
  for (std::int32_t i = 0; const void* record = hapGetEventRecord(design, i); ++i) {
    const auto* event = static_cast<const HapEventRecord*>(record);
    // Or-ing the result keeps a match found earlier when later events have other names.
    frameStartFound |= std::string(event->name) == "Device1_Process4_Trigger_Monitoring_FVALEvents_Cam0_FrameStart";
  }
  EXPECT_TRUE(frameStartFound);
}

TEST_F(BitrunTest, MissingDesignFileGivesNoDesign) {
  EXPECT_EQ(hapLoadFromFile("NoSuchDesign.hap", 3650, 1), nullptr);
  EXPECT_EQ(hapLoadFromFile(nullptr, 3650, 1), nullptr);
}

TEST_F(BitrunTest, DetectsEveryUseOfAReleasedDesign) {
  void* design = loadTestDesign();
  ASSERT_EQ(hapRelease(design), 0);
  // Clearing drops the entries of the load and of the valid release. Entry 0 is then the second
  // release, and the error count covers just the seven calls that follow.
  boardsim_log_clear();
  EXPECT_LT(hapRelease(design), 0);
  EXPECT_LT(hapGetRegisterCount(design), 0);
  EXPECT_EQ(hapGetRegisterName(design, 1), nullptr);
  EXPECT_EQ(hapGetRegisterAddress(design, "Narrow"), -1);
  EXPECT_EQ(hapGetRegisterWidth(design, 0x1000), -1);
  EXPECT_EQ(hapIsRegisterWritable(design, 0x1000), 0);
  EXPECT_EQ(hapGetEventRecord(design, 0), nullptr);
  EXPECT_EQ(boardsim_log_error_count(), 7u);
  BoardsimLogEntry entry{};
  ASSERT_EQ(boardsim_log_entry(0, &entry), 0);
  EXPECT_STREQ(entry.note, "released handle");
}

TEST_F(BitrunTest, NeverHandsOutAHandleTwice) {
  void* first = loadTestDesign();
  hapRelease(first);
  void* second = loadTestDesign();
  // The second design is loaded after the first is released, when its storage could be reused, and
  // must still get a new handle. Otherwise a stale handle would quietly reach the wrong design.
  EXPECT_NE(second, first);
  // A reset also ends the second design's handle, and the load after it must not give that value
  // out again.
  boardsim_reset();
  EXPECT_LT(hapGetRegisterCount(second), 0);
  EXPECT_NE(loadTestDesign(), second);
}

TEST_F(BitrunTest, TakesNoBoardOrRuntimeHandleForADesign) {
  EXPECT_LT(hapGetRegisterCount(board), 0);
  EXPECT_LT(hapRelease(nullptr), 0);
  BoardsimLogEntry entry{};
  ASSERT_EQ(boardsim_log_entry(0, &entry), 0);
  // A handle that was never a design gets this note, which tells it apart from the released handle
  // of the test above.
  EXPECT_STREQ(entry.note, "unknown handle");
}

}  // namespace
}  // namespace velq::sim::testing
