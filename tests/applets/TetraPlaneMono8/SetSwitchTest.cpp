// Parameter writes through the host's set entry: the routes of the set switch and the setters of
// the image format and the runtime timeout.
#include <array>
#include <cstring>
#include <vector>

#include "tests/applets/TetraPlaneMono8/DocumentedParameters.h"
#include "tests/applets/common/SetterSession.h"

namespace velq::testing {
namespace {

using SetSwitchTest = SetterSession;

TEST_F(SetSwitchTest, ReadOnlyIdsAnswerNotAvailableAndUnknownOnesInvalidParameter) {
  std::vector<std::int32_t> readOnly{mono8::parameterDescriptionId};
  for (const mono8::DocumentedParameter& parameter : mono8::documentedParameters)
    if (parameter.access == mono8::Access::ReadOnly) readOnly.push_back(parameter.id);
  boardsim_log_clear();
  for (std::int32_t id : readOnly) {
    EXPECT_EQ(set(id, 1), notAvailable) << id;
    EXPECT_EQ(set(id, 1, 7), invalidParameter) << id << " on a DMA index the applet lacks";
  }
  for (std::int32_t id : {-5, 0, 300239, 1500000}) EXPECT_EQ(set(id, 1), invalidParameter) << id;
  EXPECT_EQ(boardsim_log_count(), 0u) << "nothing reaches the runtime or the board";
}

// A writable id reaches its port's setter, which may refuse the value with a code of its own but
// never as a read-only or unknown id.
TEST_F(SetSwitchTest, EveryWritableIdReachesItsSetterOnEveryPort) {
  for (std::uint32_t dma = 0; dma < 4; ++dma)
    for (const mono8::DocumentedParameter& parameter : mono8::documentedParameters) {
      if (parameter.access != mono8::Access::Writable) continue;
      // Zeros in every value form: integer, double, empty path, table entry 0.
      std::array<unsigned char, 1024> value{};
      const std::int32_t result = applet().Fg_setParameterWithType(slot(), parameter.id, value.data(), dma, 2);
      EXPECT_NE(result, notAvailable) << parameter.name << " dma " << dma;
      EXPECT_NE(result, invalidParameter) << parameter.name << " dma " << dma;
    }
}

TEST_F(SetSwitchTest, TheTimeoutGoesToTheRuntimeOfTheCamerasDmaIndexWithinItsRange) {
  EXPECT_EQ(set(600, 1, 2), valueOutOfRange);
  EXPECT_EQ(set(600, 2147483647u, 2), valueOutOfRange);
  EXPECT_EQ(get(600, 2), 1000000u);
  boardsim_log_clear();
  EXPECT_EQ(set(600, 2, 2), 0);
  const auto writes = loggedCalls("Fg_setParameterWithType");
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].id, 600);
  EXPECT_EQ(writes[0].dma, 2);
  EXPECT_EQ(writes[0].type, 2);
  EXPECT_EQ(get(600, 2), 2u);
  EXPECT_EQ(get(600, 1), 1000000u) << "only camera 2's block changes";
  EXPECT_EQ(set(600, 2147483646u, 3), 0);
}

TEST_F(SetSwitchTest, ATimeoutTheRuntimeRefusesKeepsThePreviousValue) {
  boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_ID, 600, nullptr, 0, -77);
  EXPECT_EQ(set(600, 5000), -77);
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), -77);
  EXPECT_EQ(get(600), 1000000u);
}

TEST_F(SetSwitchTest, TheCameraFormatIsWrittenToTheCamerasPixelFormatRegister) {
  boardsim_log_clear();
  EXPECT_EQ(set(11011, 7, 1), 0);  // MONO14
  const auto writes = loggedCalls("Fg_setParameterWithType");
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_STREQ(writes[0].name, "Device1_Process1_Cam_PixelFormat");
  EXPECT_EQ(writes[0].dma, 1);
  EXPECT_EQ(get(11011, 1), 7u);
  EXPECT_EQ(set(11011, 8, 1), valueOutOfRange);
  EXPECT_EQ(get(11011, 1), 7u);
}

TEST_F(SetSwitchTest, OutputFormatAndBitAlignmentAreOnlyCached) {
  boardsim_log_clear();
  EXPECT_EQ(set(700, 3), 0);
  EXPECT_EQ(set(4010, 0), 0);
  EXPECT_EQ(boardsim_log_count(), 0u);
  EXPECT_EQ(get(4010), 0u);
  EXPECT_EQ(set(700, 2), valueOutOfRange);
  EXPECT_EQ(set(4010, 2), valueOutOfRange);
  EXPECT_EQ(get(700), 3u);
  EXPECT_EQ(get(4010), 0u);
}

TEST_F(SetSwitchTest, TheTypeCodeDoesNotChangeHowAnIntegerIsRead) {
  const std::uint64_t wide = 0xFFFFFFFF00001234u;
  EXPECT_EQ(applet().Fg_setParameterWithType(slot(), 600, &wide, 0, 5), 0);
  EXPECT_EQ(get(600), 0x1234u);
}

}  // namespace
}  // namespace velq::testing
