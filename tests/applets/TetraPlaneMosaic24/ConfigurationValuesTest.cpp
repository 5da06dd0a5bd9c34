// TetraPlaneMosaic24's port sections of configuration files through the host's exports: the keys a
// port saves, the Bayer pattern and gains loaded back, values their setters refuse, and where
// loading stops.
#include <algorithm>
#include <bit>
#include <string>

#include "tests/applets/TetraPlaneMosaic24/BayerParameters.h"
#include "tests/applets/areascan/TetraPlaneMosaic24Row.h"
#include "tests/applets/common/ConfigurationLines.h"
#include "tests/applets/common/SetterSession.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {
namespace {

using namespace mosaic24;

// Saves an instance's settings to a text file, edits lines of it and loads it again, then compares
// what the host reads with what the design registers hold. A test first creates its instance, then
// saves, rewrites the file and loads. Loading passes the values through the setters, which gives
// three outcomes to tell apart: a refused value is skipped and loading goes on, a missing pattern
// ends loading with this error code, and the digital output is ignored whether it is there or not.
constexpr std::int32_t configLoadFailed = -5000;
// This and the next two constants are parameter ids, not values: 100 is the number under which the
// host asks for the width.
constexpr std::int32_t width = 100;
constexpr std::int32_t inputSource = 8110;
constexpr std::int32_t digitalOutput = 14020;

// Each test creates its instance with the flags it needs, and has a folder for its file.
class ConfigurationValuesTest : public SetterSession {
protected:
  ConfigurationValuesTest() : SetterSession("TetraPlaneMosaic24") {}
  // Empty so that the base class's set-up does not run. A test must therefore call create itself
  // before it sets, saves or loads anything.
  void SetUp() override {}

  std::string file() const { return folder_.file("setup.dcf"); }
  std::int32_t save() { return applet().Fg_saveConfig(slot(), file().c_str()); }
  std::int32_t load() { return applet().Fg_loadConfig(slot(), file().c_str()); }
  // The port is needed twice, once in the register's name and once as the index under which the
  // simulator keeps the value.
  double designDouble(std::uint32_t port, const char* rest) {
    return std::bit_cast<double>(designValue(processRegister(port, rest).c_str(), port));
  }
  std::uint64_t patternIn(std::uint32_t port, const char* rest) {
    return designValue(processRegister(port, rest).c_str(), port);
  }

  const ScratchFolder folder_{runningTestName()};
};

TEST_F(ConfigurationValuesTest, PatternsAndGainsComeBackExactlyIntoTheBlocksAndTheDesign) {
  ASSERT_NE(create(0), nullptr);
  ASSERT_EQ(set(bayerInit, 3, 2), 0);
  ASSERT_EQ(setDouble(scalingFactorGreen, largestGain, 1), 0);
  ASSERT_EQ(setDouble(scalingFactorRed, 1.0 / 3.0, 3), 0);
  ASSERT_EQ(save(), 0);
  const Lines lines = readLines(file());
  struct Case {
    std::uint32_t port;
    std::string line;
  };
  // Port 0 was left alone, so its line shows the default gain of 1. The limit 3.9990234375 has ten
  // decimals and is saved exactly, while one third is cut to twelve digits.
  for (const Case& c : {Case{0, "FG_SCALINGFACTOR_BLUE=1;"}, {1, "FG_SCALINGFACTOR_GREEN=3.9990234375;"},
                        {2, "FG_BAYERINIT=3;"}, {3, "FG_SCALINGFACTOR_RED=0.333333333333;"}}) {
    const Lines section = sectionOf(lines, c.port);
    EXPECT_NE(std::find(section.begin(), section.end(), c.line), section.end()) << c.port << ": " << c.line;
  }

  // Changes all three settings after saving, so that the checks below can pass only if loading
  // brings the saved values back.
  ASSERT_EQ(set(bayerInit, 0, 2), 0);
  ASSERT_EQ(setDouble(scalingFactorGreen, 0.5, 1), 0);
  ASSERT_EQ(setDouble(scalingFactorRed, 0.5, 3), 0);
  ASSERT_EQ(load(), 0);
  EXPECT_EQ(get(bayerInit, 2), 3u);
  EXPECT_EQ(patternIn(2, filterPattern), 3u);
  EXPECT_EQ(patternIn(2, whiteBalancePattern), 3u);
  EXPECT_EQ(get<double>(scalingFactorGreen, 1), largestGain);
  EXPECT_EQ(designDouble(1, "White_GreenCoefficient"), largestGain);
  // The loaded gain is the double nearest to the twelve saved digits, which is not the 1.0 / 3.0
  // set earlier. Comparing with 1.0 / 3.0 would fail.
  EXPECT_EQ(get<double>(scalingFactorRed, 3), 0.333333333333) << "twelve digits are kept";
  EXPECT_EQ(designDouble(3, "White_RedCoefficient"), 0.333333333333);
}

// The setters refuse the file's values, so the parameters keep the values the design holds, and the
// keys behind them are still applied.
TEST_F(ConfigurationValuesTest, APatternOrGainTheSettersRefuseLeavesThePreviousValues) {
  ASSERT_NE(create(0), nullptr);
  ASSERT_EQ(save(), 0);
  const std::uint32_t pattern = get(bayerInit, 1);
  Lines lines = readLines(file());
  // 7 is no pattern and 5 lies above the largest gain, but 2.5 is valid. The good value comes
  // last, so its arrival proves that two refusals did not stop the loading.
  replaceValue(lines, 1, "FG_BAYERINIT", "7");
  replaceValue(lines, 1, "FG_SCALINGFACTOR_BLUE", "5");
  replaceValue(lines, 1, "FG_SCALINGFACTOR_GREEN", "2.5");
  writeLines(lines, file());

  ASSERT_EQ(load(), 0);
  // A refused value is not reported to the host: the load returns 0 and leaves no error number.
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), 0);
  EXPECT_EQ(get(bayerInit, 1), pattern);
  EXPECT_EQ(patternIn(1, filterPattern), 2u);
  EXPECT_EQ(patternIn(1, whiteBalancePattern), 2u);
  EXPECT_EQ(get<double>(scalingFactorBlue, 1), 1.0);
  EXPECT_EQ(designDouble(1, "White_BlueCoefficient"), 1.0);
  EXPECT_EQ(get<double>(scalingFactorGreen, 1), 2.5);
  EXPECT_EQ(designDouble(1, "White_GreenCoefficient"), 2.5);
}

// Loading stops at port A's pattern, key 17: the keys before it are loaded, nothing after them.
TEST_F(ConfigurationValuesTest, AFileWithoutThePatternFailsAfterPortAsFirstSixteenKeysAreLoaded) {
  ASSERT_NE(create(0), nullptr);
  ASSERT_EQ(save(), 0);
  Lines lines = readLines(file());
  // The pattern is removed from all four sections, and keys on both sides of it are changed: the
  // width before it, the blue gain and the trigger input after it. Only port 0's width can arrive,
  // because loading ends within that first section.
  for (std::uint32_t port = 0; port < 4; ++port) {
    eraseKey(lines, port, "FG_BAYERINIT");
    replaceValue(lines, port, "FG_WIDTH", "2048");
    replaceValue(lines, port, "FG_SCALINGFACTOR_BLUE", "2");
    replaceValue(lines, port, "FG_TRIGGERIN_SRC", "5");
  }
  writeLines(lines, file());

  EXPECT_EQ(load(), configLoadFailed);
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), configLoadFailed);
  EXPECT_EQ(get(width, 0), 2048u) << "key 3 loaded";
  EXPECT_EQ(designValue(processRegister(0, "Buffer_XLength").c_str(), 0), 2048u) << "into the design";
  EXPECT_EQ(get<double>(scalingFactorBlue, 0), 1.0) << "key 18 not reached";
  EXPECT_EQ(get(inputSource, 0), 0u) << "key 25 not reached";
  // 1024 is the width the port had before loading, although its section of the file asks for 2048.
  EXPECT_EQ(get(width, 1), 1024u) << "port B not reached";
}

TEST_F(ConfigurationValuesTest, TheDigitalOutputIsSavedLastButNotRead) {
  ASSERT_NE(create(0), nullptr);
  ASSERT_EQ(set(digitalOutput, 1, 2), 0);
  ASSERT_EQ(save(), 0);
  Lines lines = readLines(file());
  // back() is the last line of the port's section, so this checks the key's position along with
  // its value.
  EXPECT_EQ(sectionOf(lines, 2).back(), "FG_DIGIO_OUTPUT=1;");
  replaceValue(lines, 2, "FG_DIGIO_OUTPUT", "2");
  writeLines(lines, file());
  ASSERT_EQ(load(), 0);
  // The file now says 2, yet the port keeps the 1 that was set before saving.
  EXPECT_EQ(get(digitalOutput, 2), 1u);

  // Unlike a missing pattern, this key's absence does not make the load fail, because it is not
  // looked for.
  for (std::uint32_t port = 0; port < 4; ++port) eraseKey(lines, port, "FG_DIGIO_OUTPUT");
  writeLines(lines, file());
  EXPECT_EQ(load(), 0);
}

}  // namespace
}  // namespace velq::testing
