// The default set that instance creation applies unless bit 0 of its flags asks to skip it: the
// camera simulator's registers cleared first, then each port's defaults.
#include <array>
#include <cstring>
#include <vector>

#include "tests/applets/areascan/AreaScanApplets.h"
#include "tests/applets/common/SetterSession.h"

namespace velq::testing {
namespace {

constexpr std::int32_t timeoutId = 600;
constexpr std::int32_t formatId = 700;
constexpr std::int32_t defaultTimeout = 1000000;

// The camera simulator's board registers in the order the default set clears them: enable and
// start of cameras 0 to 3, width and line width camera by camera, height, active and passive camera
// by camera, roll. Camera k's generator sits at 0x1000 + 0x100 k in every area-scan design.
constexpr std::array<std::uint32_t, 32> simulatorRegisters{
    0x1000, 0x1100, 0x1200, 0x1300, 0x1004, 0x1104, 0x1204, 0x1304,  //
    0x1008, 0x100C, 0x1108, 0x110C, 0x1208, 0x120C, 0x1308, 0x130C,  //
    0x1010, 0x1110, 0x1210, 0x1310, 0x1014, 0x1018, 0x1114, 0x1118,  //
    0x1214, 0x1218, 0x1314, 0x1318, 0x101C, 0x111C, 0x121C, 0x131C,
};

std::vector<BoardsimLogEntry> loggedEntries() {
  std::vector<BoardsimLogEntry> entries(boardsim_log_count());
  for (std::uint64_t i = 0; i < entries.size(); ++i) EXPECT_EQ(boardsim_log_entry(i, &entries[i]), 0) << i;
  return entries;
}

bool isDefaultTimeoutWrite(const BoardsimLogEntry& entry) {
  std::int32_t value = 0;
  std::memcpy(&value, entry.value, sizeof value);
  return std::strcmp(entry.function, "Fg_setParameterWithType") == 0 && entry.id == timeoutId &&
         value == defaultTimeout;
}

class DefaultSetMatrixTest : public AreaScanMatrix<SetterSession> {
protected:
  void SetUp() override {}  // each test creates its instance with the flags it needs
};

TEST_P(DefaultSetMatrixTest, ClearsTheSimulatorRegistersBeforeAnyPortsDefaults) {
  ASSERT_NE(create(0), nullptr);
  const std::vector<BoardsimLogEntry> entries = loggedEntries();
  std::vector<std::uint32_t> cleared;
  for (const BoardsimLogEntry& entry : entries) {
    if (isDefaultTimeoutWrite(entry)) break;
    if (std::strcmp(entry.function, "hwWriteRegister") != 0) continue;
    std::uint64_t value = 1;
    std::memcpy(&value, entry.value, sizeof value);
    EXPECT_EQ(value, 0u) << std::hex << entry.address;
    cleared.push_back(entry.address);
  }
  EXPECT_EQ(cleared, std::vector<std::uint32_t>(simulatorRegisters.begin(), simulatorRegisters.end()));
}

TEST_P(DefaultSetMatrixTest, EveryPortGetsItsDefaultsInPortOrder) {
  ASSERT_NE(create(0), nullptr);
  std::vector<std::int64_t> timeoutPorts;
  for (const BoardsimLogEntry& entry : loggedEntries())
    if (isDefaultTimeoutWrite(entry)) timeoutPorts.push_back(entry.dma);
  EXPECT_EQ(timeoutPorts, (std::vector<std::int64_t>{0, 1, 2, 3})) << "the runtime's timeout, one write per port";
  for (std::uint32_t dma = 0; dma < 4; ++dma) {
    EXPECT_EQ(get(formatId, dma), row().defaultFormat) << dma;
    EXPECT_EQ(get(timeoutId, dma), static_cast<std::uint32_t>(defaultTimeout)) << dma;
  }
}

TEST_P(DefaultSetMatrixTest, FlagBitZeroSkipsTheDefaultSet) {
  ASSERT_NE(create(1), nullptr);
  EXPECT_TRUE(loggedCalls("hwWriteRegister").empty());
  EXPECT_EQ(defaultTimeoutsWritten(), 0u);
}

INSTANTIATE_TEST_SUITE_P(AreaScan, DefaultSetMatrixTest, ::testing::ValuesIn(areaScanApplets), AppletName{});

}  // namespace
}  // namespace velq::testing
