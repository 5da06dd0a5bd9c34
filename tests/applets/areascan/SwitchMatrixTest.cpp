// The set and get switches of every area-scan applet through the host's parameter entries: each id
// the applet registers on every port, the ids it lacks, and DMA indices without a port.
#include <array>
#include <cstring>
#include <vector>

#include "tests/applets/areascan/AreaScanApplets.h"
#include "tests/applets/common/SetterSession.h"

namespace velq::testing {
namespace {

// Known to every switch though no parameter is registered under it: read-only, and read with the
// name of the parameter whose description it answers.
constexpr std::int32_t descriptionQuery = 24114;

// Ids no area-scan applet has: negative, zero, between two known ids, and one in the register
// range that reaches the switch while direct register access is off.
constexpr std::array<std::int32_t, 5> unknownIds{-5, 0, 24115, 300239, 1500000};

// DMA indices that map to no port; the last is -1 as the switch reads it.
constexpr std::array<std::uint32_t, 3> portlessDmaIndices{4, 7, 0xFFFFFFFF};

// A value buffer for every form: room for a file name, zeros for the numbers and LUT entry 0, and
// optionally the name the description query reads.
struct ValueBuffer {
  explicit ValueBuffer(const char* name = "") { std::strcpy(bytes.data(), name); }
  void* data() { return bytes.data(); }
  bool operator==(const ValueBuffer&) const = default;
  std::array<char, 1024> bytes{};
};

class SwitchMatrixTest : public AreaScanMatrix<SetterSession> {
protected:
  std::vector<std::int32_t> idsWith(Access access) const {
    std::vector<std::int32_t> ids;
    for (const DocumentedParameter& parameter : row().parameters)
      if (parameter.access == access) ids.push_back(parameter.id);
    return ids;
  }
  std::int32_t setZero(std::int32_t id, std::uint32_t dma) {
    ValueBuffer zeros;
    return applet().Fg_setParameterWithType(slot(), id, zeros.data(), dma, 2);
  }
  std::int32_t get(std::int32_t id, ValueBuffer& buffer, std::uint32_t dma) {
    return applet().Fg_getParameterWithType(slot(), id, buffer.data(), dma, 2);
  }

  ScopedEnvironment noRegisterAccess_{"VELQ_ENABLE_DRA", nullptr};
  ScopedEnvironment noPublishedParameters_{"VELQ_ENABLE_DGXA", nullptr};
};

TEST_P(SwitchMatrixTest, ReadOnlyIdsAnswerNotAvailableOnEveryPortAndReachNothing) {
  std::vector<std::int32_t> readOnly = idsWith(Access::ReadOnly);
  readOnly.push_back(descriptionQuery);
  boardsim_log_clear();
  for (std::uint32_t dma = 0; dma < 4; ++dma)
    for (const std::int32_t id : readOnly) EXPECT_EQ(set(id, 1, dma), notAvailable) << id << " dma " << dma;
  EXPECT_EQ(boardsim_log_count(), 0u) << "nothing reaches the runtime or the board";
}

// A writable id reaches its port's setter, which may refuse the value with a code of its own but
// never as a read-only or unknown id.
TEST_P(SwitchMatrixTest, EveryWritableIdReachesItsSetterOnEveryPort) {
  for (std::uint32_t dma = 0; dma < 4; ++dma)
    for (const std::int32_t id : idsWith(Access::Writable)) {
      const std::int32_t result = setZero(id, dma);
      EXPECT_NE(result, notAvailable) << id << " dma " << dma;
      EXPECT_NE(result, invalidParameter) << id << " dma " << dma;
    }
}

TEST_P(SwitchMatrixTest, EveryIdReadsBackOnEveryPort) {
  for (std::uint32_t dma = 0; dma < 4; ++dma) {
    for (const DocumentedParameter& parameter : row().parameters) {
      ValueBuffer buffer;
      EXPECT_EQ(get(parameter.id, buffer, dma), 0) << parameter.name << " dma " << dma;
    }
    ValueBuffer name("FG_WIDTH");
    EXPECT_EQ(get(descriptionQuery, name, dma), 0) << "dma " << dma;
    EXPECT_STREQ(name.bytes.data(), "Image width of the acquisition ROI.") << "dma " << dma;
  }
}

TEST_P(SwitchMatrixTest, IdsTheAppletLacksAreUnknownToBothSwitchesOnEveryPort) {
  std::vector<std::int32_t> lacking(row().absentIds.begin(), row().absentIds.end());
  lacking.insert(lacking.end(), unknownIds.begin(), unknownIds.end());
  boardsim_log_clear();
  for (std::uint32_t dma = 0; dma < 4; ++dma)
    for (const std::int32_t id : lacking) {
      EXPECT_EQ(setZero(id, dma), invalidParameter) << id << " dma " << dma;
      ValueBuffer buffer("FG_WIDTH");
      EXPECT_EQ(get(id, buffer, dma), invalidParameter) << id << " dma " << dma;
      EXPECT_EQ(buffer, ValueBuffer("FG_WIDTH")) << id << " dma " << dma;
    }
  EXPECT_EQ(boardsim_log_count(), 0u) << "nothing reaches the runtime or the board";
}

// The DMA index is resolved before the id: even the runtime's own parameters stay unasked.
TEST_P(SwitchMatrixTest, ADmaIndexWithoutAPortRefusesEveryIdBeforeTheRuntime) {
  std::vector<std::int32_t> ids{descriptionQuery};
  for (const DocumentedParameter& parameter : row().parameters) ids.push_back(parameter.id);
  ids.insert(ids.end(), row().absentIds.begin(), row().absentIds.end());
  ids.insert(ids.end(), unknownIds.begin(), unknownIds.end());
  boardsim_log_clear();
  for (const std::uint32_t dma : portlessDmaIndices)
    for (const std::int32_t id : ids) {
      EXPECT_EQ(set(id, 1, dma), invalidParameter) << id << " dma " << dma;
      ValueBuffer buffer("FG_WIDTH");
      EXPECT_EQ(get(id, buffer, dma), invalidParameter) << id << " dma " << dma;
      EXPECT_EQ(buffer, ValueBuffer("FG_WIDTH")) << id << " dma " << dma;
    }
  EXPECT_EQ(boardsim_log_count(), 0u) << "nothing reaches the runtime or the board";
}

INSTANTIATE_TEST_SUITE_P(AreaScan, SwitchMatrixTest, ::testing::ValuesIn(areaScanApplets), AppletName{});

}  // namespace
}  // namespace velq::testing
