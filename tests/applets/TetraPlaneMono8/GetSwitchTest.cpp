// TetraPlaneMono8's get switch on an applet object without a runtime: cached values, constants,
// the description query, the lookup table and the refusals that come before any read.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "applets/TetraPlaneMono8/TetraPlaneMono8.h"
#include "tests/applets/TetraPlaneMono8/DocumentedParameters.h"

namespace velq::TetraPlaneMono8 {
namespace {

using testing::mono8::documentedParameters;
using testing::DocumentedParameter;
using testing::mono8::parameterDescriptionId;

constexpr std::int32_t invalidParameter = -2070;
constexpr std::int32_t runtimeMissing = -12;  // what a read through the absent runtime answers

// The code a call throws, or 0.
std::int32_t codeOf(const std::function<void()>& call) {
  try {
    call();
  } catch (int code) {
    return code;
  }
  return 0;
}

class GetSwitchTest : public ::testing::Test {
protected:
  void SetUp() override { applet->registerParameters(); }
  std::int32_t get(std::int32_t id, void* value, std::int32_t dma, std::int32_t type = 2) {
    return codeOf([&] { applet->getParameterById(id, value, dma, type); });
  }
  // Held by pointer: the applet object's destructor may throw, a fixture's may not.
  std::unique_ptr<FgGxWrapperImpl> applet = std::make_unique<FgGxWrapperImpl>();
};

TEST_F(GetSwitchTest, IntegerParametersAnswerTheirPresetOrConstantOnEveryPort) {
  const struct {
    std::int32_t id;
    std::uint32_t expected;
  } cases[] = {
      {600, 1000000}, {100, 1024},    {200, 1024},   {700, 3},      {4010, 1},     {30113, 1},
      {30105, 4},     {30107, 25},    {110017, 3},   {300200, 1},   {300201, 2},   {8800, 1},
      {300240, 2047}, {300241, 2},    {300232, 6},   {300233, 7},   {14020, 3},    {300249, 1},
      {30103, 1028},  // FG_GEN_LINE_WIDTH: width 1024 + gap 4
      {30101, 4},     // FG_GEN_ACTIVE: register cache 3 + 1
      {30100, 30},    // FG_GEN_PASSIVE: register cache 29 + 1
      {24020, 3},     {24030, 0},     {24010, 0},    {4000, 8},     {300006, 0},   {300007, 8},
      {300008, 8},
  };
  for (std::int32_t dma = 0; dma < 4; ++dma) {
    for (const auto& c : cases) {
      std::uint32_t value = 0xDEADBEEF;
      ASSERT_EQ(get(c.id, &value, dma), 0) << c.id;
      EXPECT_EQ(value, c.expected) << "id " << c.id << " dma " << dma;
    }
  }
}

TEST_F(GetSwitchTest, DoubleParametersAnswerTheirPresets) {
  const struct {
    std::int32_t id;
    double expected;
  } cases[] = {
      {30106, 40.0}, {300002, 1.0}, {300003, 1.0}, {300004, 0.0},
      {90, 8.000000000000002},  // 8 Hz through a 16 ns tick period and back
  };
  for (const auto& c : cases) {
    double value = -1.0;
    ASSERT_EQ(get(c.id, &value, 2), 0) << c.id;
    EXPECT_EQ(value, c.expected) << c.id;
  }
}

TEST_F(GetSwitchTest, TextParametersCopyTheirTextWithItsZero) {
  std::array<char, 32> buffer{};
  buffer.fill('x');
  ASSERT_EQ(get(24108, buffer.data(), 1), 0);
  EXPECT_STREQ(buffer.data(), "TetraPlaneMono8.hap");
  for (const std::int32_t id : {300000, 110021}) {
    buffer.fill('x');
    ASSERT_EQ(get(id, buffer.data(), 3), 0) << id;
    EXPECT_STREQ(buffer.data(), "") << id;
  }
}

TEST_F(GetSwitchTest, ANullBufferIsRefusedBeforeAnyRead) {
  // Register-backed getters would answer the absent runtime's code if they read first; the
  // runtime's own parameters are the runtime's to check.
  for (const DocumentedParameter& parameter : documentedParameters) {
    if (std::ranges::count(testing::mono8::runtimeParameterIds, parameter.id) != 0) continue;
    EXPECT_EQ(get(parameter.id, nullptr, 0), invalidParameter) << parameter.name;
  }
  for (const std::int32_t type : {2, 4096, 4098}) EXPECT_EQ(get(300001, nullptr, 1, type), invalidParameter) << type;
  EXPECT_EQ(get(24114, nullptr, 0), invalidParameter);
}

TEST_F(GetSwitchTest, AReadTheRuntimeRefusesPassesItsCodeOn) {
  for (const std::int32_t id : {110086, 300219, 300204, 2050, 2000, 24092, 3050}) {
    std::uint64_t value = 0;
    EXPECT_EQ(get(id, &value, 1), runtimeMissing) << id;
  }
}

TEST_F(GetSwitchTest, IdsOutsideTheParameterSetAreRefused) {
  for (const std::int32_t id : {24115, 0, -5, 2147483647}) {
    std::uint64_t value = 7;
    EXPECT_EQ(get(id, &value, 0), invalidParameter) << id;
    EXPECT_EQ(value, 7u) << id;
  }
}

TEST_F(GetSwitchTest, TheDescriptionQueryReplacesTheNameByItsText) {
  std::array<char, 256> buffer{};
  const struct {
    const char* name;
    const char* description;
  } cases[] = {
      {"FG_TIMEOUT", "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
      {"FG_GEN_START", ""},
  };
  for (const auto& c : cases) {
    std::strcpy(buffer.data(), c.name);
    ASSERT_EQ(get(24114, buffer.data(), 3), 0) << c.name;
    EXPECT_STREQ(buffer.data(), c.description);
  }
}

TEST_F(GetSwitchTest, TheDescriptionQueryRefusesUnknownAndUnterminatedNamesAndKeepsTheBuffer) {
  std::array<char, 256> buffer{};
  std::strcpy(buffer.data(), "FG_NO_SUCH_PARAMETER");
  EXPECT_EQ(get(24114, buffer.data(), 0), invalidParameter);
  EXPECT_STREQ(buffer.data(), "FG_NO_SUCH_PARAMETER");
  // No zero within the longest known name: refused without reading to the end of the buffer.
  std::array<char, 64> unterminated{};
  unterminated.fill('F');
  EXPECT_EQ(get(24114, unterminated.data(), 0), invalidParameter);
}

TEST_F(GetSwitchTest, TheLutValueTypeCodePicksOneEntryOrABlock) {
  for (const std::int32_t type : {2, 4098}) {
    IndexedValue entry{.value = 9, .index = 255};
    EXPECT_EQ(get(300001, &entry, 0, type), 0) << type;
    EXPECT_EQ(entry.value, 0u) << type;
    entry.index = 256;
    EXPECT_EQ(get(300001, &entry, 0, type), invalidParameter) << type;
  }
  std::array<std::uint32_t, 256> values{};
  values.fill(9);
  FieldValueBlock block{.valueType = 2, .index = 0, .count = 256, .padding = 0, .values = values.data()};
  ASSERT_EQ(get(300001, &block, 0, 4096), 0);
  for (const std::uint32_t v : values) EXPECT_EQ(v, 0u);
}

TEST_F(GetSwitchTest, ALutBlockBeyondTheTableOrOf64BitElementsIsRefused) {
  std::array<std::uint64_t, 257> values{};
  const struct {
    std::uint32_t valueType, index, count;
  } cases[] = {{2, 256, 0}, {2, 0, 257}, {2, 1, 256}, {1, 255, 2}, {2, 0xFFFFFFFF, 2}, {5, 0, 1}, {3, 0, 1}, {4, 0, 1}};
  for (const auto& c : cases) {
    FieldValueBlock block{.valueType = c.valueType, .index = c.index, .count = c.count, .padding = 0,
                          .values = values.data()};
    EXPECT_EQ(get(300001, &block, 1, 4096), invalidParameter) << c.valueType << " " << c.index << " " << c.count;
  }
}

// The switch knows every documented id, on every port, and no id between two of them.
TEST_F(GetSwitchTest, AnswersEveryDocumentedIdAndRefusesTheIdsBetween) {
  std::set<std::int32_t> documented{parameterDescriptionId};
  for (const DocumentedParameter& parameter : documentedParameters) documented.insert(parameter.id);
  for (std::int32_t dma = 0; dma < 4; ++dma)
    for (const std::int32_t id : documented) {
      // Large enough for the file names; the description query is asked for a name it knows.
      std::array<char, 1024> value{};
      if (id == parameterDescriptionId) std::strcpy(value.data(), "FG_TIMEOUT");
      EXPECT_NE(get(id, value.data(), dma), invalidParameter) << "id " << id << " dma " << dma;
    }
  for (const std::int32_t id : documented)
    for (const std::int32_t neighbour : {id - 1, id + 1}) {
      if (documented.count(neighbour) != 0) continue;
      std::array<char, 1024> value{};
      EXPECT_EQ(get(neighbour, value.data(), 0), invalidParameter) << neighbour;
    }
}

}  // namespace
}  // namespace velq::TetraPlaneMono8
