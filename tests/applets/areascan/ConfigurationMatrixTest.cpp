// Configuration files of every area-scan applet through the host's exports: the keys of each port
// section, values that travel through a file into a fresh instance, and the header that refuses
// another applet's file.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "tests/applets/areascan/AreaScanApplets.h"
#include "tests/applets/common/ConfigurationLines.h"
#include "tests/applets/common/SetterSession.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {
namespace {

constexpr std::int32_t configLoadFailed = -5000;
constexpr std::int32_t widthId = 100;
constexpr std::size_t typLine = 4;

// Parameters every area-scan applet keeps in its files, each port with its own value: the region
// beside each applet's own widths, the simulator, the trigger mode that loading reaches only through
// its setter, and the rate and pulse-form values that saving reads back from the hardware.
constexpr std::array<PortValues, 16> sharedConfigurationValues{{
    {"FG_TIMEOUT", 600, ValueForm::Integer, {2000, 3000, 4000, 5000}},
    {"FG_HEIGHT", 200, ValueForm::Integer, {100, 200, 300, 4000}},
    {"FG_XOFFSET", 300, ValueForm::Integer, {4, 8, 12, 16}},
    {"FG_YOFFSET", 400, ValueForm::Integer, {1, 2, 3, 4}},
    {"FG_BITALIGNMENT", 4010, ValueForm::Integer, {0, 1, 0, 0}},
    {"FG_GEN_ENABLE", 30099, ValueForm::Integer, {1, 0, 1, 1}},
    {"FG_GEN_HEIGHT", 30104, ValueForm::Integer, {100, 200, 300, 400}},
    {"FG_GEN_ROLL", 30112, ValueForm::Integer, {1, 2, 3, 4}},
    {"FG_AREATRIGGERMODE", 300200, ValueForm::Integer, {2, 4, 2, 4}},
    {"FG_TRIGGER_FRAMESPERSECOND", 90, ValueForm::Double, {10, 25, 100, 200}},
    {"FG_TRIGGERIN_SRC", 8110, ValueForm::Integer, {1, 2, 3, 7}},
    {"FG_TRIGGERIN_POLARITY", 8116, ValueForm::Integer, {1, 0, 1, 1}},
    {"FG_TRIGGER_MULTIPLY_PULSES", 300213, ValueForm::Integer, {2, 3, 4, 5}},
    {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 300219, ValueForm::Double, {100, 200, 300, 1000}},
    {"FG_TRIGGER_PULSEFORMGEN1_DELAY", 300222, ValueForm::Double, {1.6, 3.2, 0, 16}},
    {"FG_TRIGGEROUT_SELECT0", 300232, ValueForm::Integer, {0, 1, 4, 5}},
}};

// Each test creates its instances with the flags it needs, and has a folder for its files.
class ConfigurationMatrixTest : public AreaScanMatrix<SetterSession> {
protected:
  void SetUp() override {}

  std::string file() const { return folder_.file("setup.dcf"); }
  std::int32_t save() { return applet().Fg_saveConfig(slot(), file().c_str()); }
  std::int32_t load() { return applet().Fg_loadConfig(slot(), file().c_str()); }

  std::int32_t setValue(const PortValues& parameter, std::uint32_t dma) {
    const double value = parameter.values[dma];
    return parameter.form == ValueForm::Double ? setDouble(parameter.id, value, dma)
                                               : set(parameter.id, static_cast<std::uint32_t>(value), dma);
  }
  double getValue(const PortValues& parameter, std::uint32_t dma) {
    return parameter.form == ValueForm::Double ? get<double>(parameter.id, dma) : get(parameter.id, dma);
  }

  const ScratchFolder folder_{runningTestName()};
};

TEST_P(ConfigurationMatrixTest, EveryPortSectionHoldsTheAppletsKeysInOrder) {
  ASSERT_NE(create(1), nullptr);
  ASSERT_EQ(save(), 0);
  const Lines lines = readLines(file());
  ASSERT_GE(lines.size(), headerLineCount);
  EXPECT_EQ(lines[typLine], "Typ='" + std::string(row().name) + "';");
  EXPECT_EQ(Lines(lines.begin() + headerLineCount, lines.end()), portSections(row().constructorSection));
}

TEST_P(ConfigurationMatrixTest, ValuesOfEveryPortLoadBackIntoAFreshInstance) {
  const std::array<std::span<const PortValues>, 3> tables{sharedConfigurationValues, row().imageConfigurationValues,
                                                          row().ownConfigurationValues};
  ASSERT_NE(create(0), nullptr);
  std::vector<std::array<double, 4>> saved;
  for (const auto& table : tables)
    for (const PortValues& parameter : table) {
      for (std::uint32_t dma = 0; dma < 4; ++dma) ASSERT_EQ(setValue(parameter, dma), 0) << parameter.name << dma;
      saved.push_back({getValue(parameter, 0), getValue(parameter, 1), getValue(parameter, 2), getValue(parameter, 3)});
    }
  ASSERT_EQ(save(), 0);
  freeInstance();

  board_ = boardsim_create_board();
  ASSERT_NE(create(0), nullptr);
  ASSERT_EQ(load(), 0);
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), 0);
  auto savedValues = saved.begin();
  for (const auto& table : tables)
    for (const PortValues& parameter : table) {
      for (std::uint32_t dma = 0; dma < 4; ++dma)
        EXPECT_DOUBLE_EQ(getValue(parameter, dma), (*savedValues)[dma]) << parameter.name << " on port " << dma;
      ++savedValues;
    }
}

// The other applet's keys would fail the load part way through a port; refused at its header,
// nothing of the file reaches a port.
TEST_P(ConfigurationMatrixTest, AFileOfAnotherAppletIsRefusedAtItsHeader) {
  {
    host::AppletLibrary other(row().otherApplet);
    ASSERT_TRUE(other.isLoaded()) << other.path();
    host::Instance instance = other.exports().Std_entry(boardsim_create_board(), nullptr, 0);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(other.exports().Fg_saveConfig(&instance, file().c_str()), 0);
    other.exports().Fg_FreeGrabber(&instance);
  }
  const Lines lines = readLines(file());
  ASSERT_GT(lines.size(), typLine);
  ASSERT_EQ(lines[typLine], "Typ='" + std::string(row().otherApplet) + "';");

  ASSERT_NE(create(0), nullptr);
  for (std::uint32_t dma = 0; dma < 4; ++dma) ASSERT_EQ(set(widthId, 2048 + 64 * dma, dma), 0);
  boardsim_log_clear();
  EXPECT_EQ(load(), configLoadFailed);
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), configLoadFailed);
  EXPECT_TRUE(loggedCalls("Fg_setParameterWithType").empty());
  EXPECT_TRUE(loggedCalls("hwWriteRegister").empty());
  for (std::uint32_t dma = 0; dma < 4; ++dma) EXPECT_EQ(get(widthId, dma), 2048 + 64 * dma) << dma;
}

INSTANTIATE_TEST_SUITE_P(AreaScan, ConfigurationMatrixTest, ::testing::ValuesIn(areaScanApplets), AppletName{});

}  // namespace
}  // namespace velq::testing
