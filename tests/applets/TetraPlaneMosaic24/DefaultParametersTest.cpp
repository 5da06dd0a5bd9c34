// The Bayer pattern and the gains in the default set that instance creation applies unless bit 0
// of its flags asks to skip it, and the values the ports report when it is skipped.
#include <bit>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/applets/TetraPlaneMosaic24/BayerParameters.h"
#include "tests/integration/AppletSession.h"

namespace velq::testing {
namespace {

using namespace mosaic24;

// Creates instances with and without the default set and examines the writes it causes, their
// order and the values the ports report. The order is read from one log that holds board register
// and design parameter writes together: a write of this timeout parameter marks where a port's
// rows begin, and the camera simulator's roll marks the place after which the Bayer rows follow.
// Faults and flags must be in place at creation, since that is when the defaults are applied.
constexpr std::int32_t timeout = 600;
constexpr std::uint32_t firstRollAddress = 0x101C;  // CamGenRoll0; each camera's block 0x100 further
constexpr const char* triggerUnit = "Device1_Process4_Trigger_";

// The five Bayer registers of a port in the order the default set writes them.
std::vector<std::string> bayerRegisters(std::uint32_t port) {
  // The tests rely on this layout: entries 0 and 1 are the 4-byte patterns, and entries 2 to 4 are
  // gains held as doubles, in the order of the gains table.
  std::vector<std::string> names{processRegister(port, filterPattern), processRegister(port, whiteBalancePattern)};
  for (const Gain& gain : gains) names.push_back(processRegister(port, gain.coefficient));
  return names;
}

// Every write to the board or the design, oldest first.
std::vector<BoardsimLogEntry> loggedWrites() {
  std::vector<BoardsimLogEntry> writes;
  for (std::uint64_t i = 0; i < boardsim_log_count(); ++i) {
    BoardsimLogEntry entry{};
    if (boardsim_log_entry(i, &entry) != 0) continue;
    const std::string function = entry.function;
    // The roll is a board register and the Bayer values are design parameters, so they arrive
    // through different functions. Both are kept in one list because their order relative to each
    // other is what gets tested.
    if (function == "hwWriteRegister" || function == "Fg_setParameterWithType") writes.push_back(entry);
  }
  return writes;
}

class DefaultParametersTest : public AppletTest {
protected:
  DefaultParametersTest() : AppletTest("TetraPlaneMosaic24") {}

  // The simulator returns 1 only for a register that has been written, which tells a register
  // never touched from one written with 0.
  bool written(const std::string& name, std::uint32_t dma) {
    std::uint64_t value = 0;
    return boardsim_get_design_value(board_, name.c_str(), dma, &value) == 1;
  }
  std::uint64_t designValue(const std::string& name, std::uint32_t dma) {
    std::uint64_t value = 0;
    EXPECT_EQ(boardsim_get_design_value(board_, name.c_str(), dma, &value), 1) << name << " was never written";
    return value;
  }
  template <typename T>
  T get(std::int32_t id, std::uint32_t dma) {
    T value{};
    // The type code follows T: 5 for a double, 2 for a 32-bit integer. T must have the parameter's
    // real size, because the entry stores that many bytes into value.
    EXPECT_EQ(applet().Fg_getParameterWithType(slot(), id, &value, dma, std::is_floating_point_v<T> ? 5 : 2), 0) << id;
    return value;
  }
  // These values are read through the host's get entry, so they also hold when no design register
  // has been written.
  void expectConstructorValues(std::uint32_t port) {
    EXPECT_EQ(get<std::uint32_t>(format, port), 2u) << port;
    EXPECT_EQ(get<std::uint32_t>(bayerInit, port), 2u) << port;
    for (const Gain& gain : gains) EXPECT_EQ(get<double>(gain.id, port), 1.0) << port << " " << gain.coefficient;
  }
};

TEST_F(DefaultParametersTest, EveryPortStartsWithPatternTwoAndUnitGainsInTheDesign) {
  ASSERT_NE(create(0), nullptr);
  for (std::uint32_t port = 0; port < 4; ++port) {
    const auto names = bayerRegisters(port);
    EXPECT_EQ(designValue(names[0], port), 2u) << port;
    EXPECT_EQ(designValue(names[1], port), 2u) << port;
    for (std::size_t i = 2; i < names.size(); ++i)
      EXPECT_EQ(std::bit_cast<double>(designValue(names[i], port)), 1.0) << names[i];
    expectConstructorValues(port);
  }
}

// On each port the pattern and the blue, green and red gains follow the camera simulator's roll
// and come before the trigger rows; a port's rows all run before the next port's first row.
TEST_F(DefaultParametersTest, TheBayerRowsRunBetweenTheRollAndTheTriggerRowsPortByPort) {
  ASSERT_NE(create(0), nullptr);
  const std::vector<BoardsimLogEntry> writes = loggedWrites();
  std::vector<std::size_t> portStarts;
  for (std::size_t i = 0; i < writes.size(); ++i) {
    std::int32_t value = 0;
    std::memcpy(&value, writes[i].value, sizeof value);
    // The first four bytes of the logged value are enough to recognise the timeout of 1000000 with
    // which a port's rows begin.
    if (writes[i].id == timeout && value == 1000000) portStarts.push_back(i);
  }
  ASSERT_EQ(portStarts.size(), 4u);
  // An end mark, so that port 3's range closes at the end of the log just as the others close at
  // the next port's start.
  portStarts.push_back(writes.size());

  for (std::uint32_t port = 0; port < 4; ++port) {
    SCOPED_TRACE(port);
    std::size_t roll = 0;
    // Looks for the port's roll by address: port 3's is 0x101C + 0x300 = 0x131C.
    for (std::size_t i = portStarts[port]; i < portStarts[port + 1]; ++i)
      if (std::string(writes[i].function) == "hwWriteRegister" && writes[i].address == firstRollAddress + 0x100 * port)
        roll = i;
    // Index 0 can stand for "not found", because a port's range opens with its timeout write and
    // the roll can only come later.
    ASSERT_NE(roll, 0u) << "the roll is written within the port's rows";
    const auto names = bayerRegisters(port);
    // With five names, the Bayer rows sit at roll + 1 to roll + 5 and the first trigger row at
    // roll + 6. That index must still belong to this port, or the checks below would read the next
    // port's rows.
    ASSERT_LT(roll + names.size() + 1, portStarts[port + 1]);
    for (std::size_t i = 0; i < names.size(); ++i) {
      const BoardsimLogEntry& write = writes[roll + 1 + i];
      EXPECT_EQ(write.name, names[i]);
      EXPECT_EQ(write.dma, port);
      EXPECT_EQ(write.type, i < 2 ? 2 : 5) << names[i];
    }
    EXPECT_TRUE(std::string(writes[roll + 1 + names.size()].name).starts_with(triggerUnit))
        << writes[roll + 1 + names.size()].name;
  }
}

TEST_F(DefaultParametersTest, AGainTheRuntimeRejectsKeepsItsConstructorValueAndTheRowsBehindItRun) {
  const std::string green = processRegister(1, "White_GreenCoefficient");
  // Added before create, because the default set is written during creation and a later fault
  // would miss it.
  ASSERT_EQ(boardsim_fault_add("Fg_setParameterWithType", BOARDSIM_MATCH_NAME, 0, green.c_str(), 0, -77), 0);
  ASSERT_NE(create(0), nullptr);
  EXPECT_FALSE(written(green, 1));
  EXPECT_EQ(get<double>(scalingFactorGreen, 1), 1.0);
  // Red is the row straight after the rejected green. The next two checks follow the default set
  // further, to port 1's trigger rows and to the same gain on port 2.
  EXPECT_EQ(std::bit_cast<double>(designValue(processRegister(1, "White_RedCoefficient"), 1)), 1.0);
  EXPECT_TRUE(written(std::string(triggerUnit) + "TriggerCam1_Generators_Generator_MinimumPeriod_Number", 1));
  EXPECT_EQ(std::bit_cast<double>(designValue(processRegister(2, "White_GreenCoefficient"), 2)), 1.0);
  // Creation succeeds and the runtime's -77 does not remain as the instance's last error, so a
  // host gets no sign of the rejected default.
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), 0);
}

TEST_F(DefaultParametersTest, SkippedThePortsReportTheConstructorValuesThatNothingWrote) {
  // Flag bit 0 is set, so the default set is skipped.
  ASSERT_NE(create(1), nullptr);
  for (std::uint32_t port = 0; port < 4; ++port) {
    for (const std::string& name : bayerRegisters(port)) EXPECT_FALSE(written(name, port)) << name;
    expectConstructorValues(port);
  }
}

}  // namespace
}  // namespace velq::testing
