// Configuration files of the line-scan applets: 17 keys per port section, values that travel through
// a file into a fresh instance with the digital outputs among them, where loading stops, and values
// the setters refuse, which leave the previous values.
#include <array>
#include <string>
#include <vector>

#include "tests/applets/common/ConfigurationLines.h"
#include "tests/applets/linescan/LineScanApplets.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {
namespace {

constexpr std::int32_t configLoadFailed = -5000;
constexpr std::int32_t cameraFormatId = 11011;

struct PortValue {
  const char* key;
  std::int32_t id;
  std::array<std::uint32_t, 4> values;  // of ports A to D
};

// Values every port takes, each port its own; the simulator's width against its line gap and the
// frame height against its offset, the divider's pair and the digital outputs among them. The
// camera formats, which are the applet's own, come after them.
constexpr std::array<PortValue, 12> portValues{{
    {"FG_TIMEOUT", 600, {2000, 3000, 4000, 5000}},
    {"FG_WIDTH", 100, {512, 640, 2048, 16000}},
    {"FG_HEIGHT", 200, {100, 200, 300, 65000}},
    {"FG_XOFFSET", 300, {4, 8, 12, 376}},
    {"FG_YOFFSET", 400, {1, 2, 3, 533}},
    {"FG_BITALIGNMENT", 4010, {0, 1, 0, 0}},
    {"FG_GEN_ENABLE", 30099, {1, 0, 1, 1}},
    {"FG_GEN_WIDTH", 30102, {100, 200, 300, 2000}},
    {"FG_GEN_LINE_GAP", 30105, {8, 16, 32, 10}},
    {"FG_GEN_ACCURACY", 30107, {50, 100, 200, 400}},
    {"FG_GEN_ROLL", 30112, {1, 2, 3, 255}},
    {"FG_DIGIO_OUTPUT", 14020, {1, 2, 3, 0}},
}};
constexpr const PortValue& digitalOutputs = portValues.back();

// Each test creates its instances with the flags it needs, and has a folder for its files.
class LineScanConfiguration : public LineScanSession {
protected:
  void SetUp() override {}
  std::string file() const { return folder_.file("setup.dcf"); }
  std::int32_t save() { return applet().Fg_saveConfig(slot(), file().c_str()); }
  std::int32_t load() { return applet().Fg_loadConfig(slot(), file().c_str()); }
  // A camera's design parameter, or nothing when it was never written.
  bool written(const std::string& rest, std::uint32_t camera) {
    std::uint64_t value = 0;
    const std::string name = "Device1_Process" + std::to_string(camera) + "_" + rest;
    return boardsim_get_design_value(board_, name.c_str(), camera, &value) == 1;
  }

  const ScratchFolder folder_{runningTestName()};
};

TEST_P(LineScanConfiguration, EveryPortSectionHoldsTheSeventeenKeysInOrder) {
  ASSERT_NE(create(1), nullptr);
  ASSERT_EQ(save(), 0);
  const Lines lines = readLines(file());
  ASSERT_GE(lines.size(), headerLineCount);
  EXPECT_EQ(lines[4], "Typ='" + std::string(row().name) + "';");
  const std::string format = "FG_FORMAT=" + std::to_string(row().format) + ";";
  const std::array<const char*, 17> keys{
      "FG_TIMEOUT=1000000;", "FG_GBE_CAMTYPE=0;",  "FG_WIDTH=1024;",     "FG_HEIGHT=1024;",
      "FG_XOFFSET=0;",       "FG_YOFFSET=0;",      format.c_str(),       "FG_BITALIGNMENT=1;",
      "FG_GEN_ENABLE=0;",    "FG_GEN_START=1;",    "FG_GEN_WIDTH=1024;", "FG_GEN_HEIGHT=1024;",
      "FG_GEN_LINE_GAP=4;",  "FG_GEN_FREQ=40;",    "FG_GEN_ACCURACY=25;", "FG_GEN_ROLL=0;",
      "FG_DIGIO_OUTPUT=0;",
  };
  EXPECT_EQ(Lines(lines.begin() + headerLineCount, lines.end()), portSections(keys));
}

// The file holds each port's camera format before its simulator line, which the load computes in
// the bytes of that format: a mono applet's port D in those of MONO14.
TEST_P(LineScanConfiguration, ValuesOfEveryPortLoadBackIntoAFreshInstanceAndReachTheHardware) {
  ASSERT_NE(create(0), nullptr);
  for (const PortValue& parameter : portValues)
    for (std::uint32_t dma = 0; dma < 4; ++dma)
      ASSERT_EQ(set(parameter.id, parameter.values[dma], dma), 0) << parameter.key << "@" << dma;
  for (std::uint32_t dma = 0; dma < 4; ++dma)
    ASSERT_EQ(set(cameraFormatId, row().configuredCameraFormats[dma], dma), 0) << "FG_GBE_CAMTYPE@" << dma;
  ASSERT_EQ(setDouble(30106, 62.5, 1), 0);
  ASSERT_EQ(save(), 0);
  Lines lines = readLines(file());
  EXPECT_EQ(sectionOf(lines, 1)[13], "FG_GEN_FREQ=62.5;");
  EXPECT_EQ(sectionOf(lines, 0)[13], "FG_GEN_FREQ=40;");
  freeInstance();

  ASSERT_NE(create(1), nullptr);
  boardsim_log_clear();
  ASSERT_EQ(load(), 0);
  EXPECT_EQ(applet().Fg_getLastErrorNumber(slot()), 0);
  for (const PortValue& parameter : portValues)
    for (std::uint32_t dma = 0; dma < 4; ++dma)
      EXPECT_EQ(get(parameter.id, dma), parameter.values[dma]) << parameter.key << "@" << dma;
  for (std::uint32_t dma = 0; dma < 4; ++dma)
    EXPECT_EQ(get(cameraFormatId, dma), row().configuredCameraFormats[dma]) << "FG_GBE_CAMTYPE@" << dma;
  EXPECT_EQ(get<double>(30106, 1), 62.5);
  EXPECT_EQ(cameraValue("Split_ImageHeight", 3), 65533u);
  for (std::uint32_t dma = 0; dma < 4; ++dma) {
    EXPECT_EQ(cameraValue("StatusOut0_Mode", dma), digitalOutputs.values[dma] & 1u) << dma;
    EXPECT_EQ(cameraValue("StatusOut1_Mode", dma), digitalOutputs.values[dma] >> 1) << dma;
  }
  ASSERT_EQ(save(), 0);
  EXPECT_EQ(readLines(file()), lines) << "saved again unchanged";
}

TEST_P(LineScanConfiguration, ASizeRefusedAgainstTheOldOffsetIsTakenOnceTheFilesOffsetIsIn) {
  ASSERT_NE(create(0), nullptr);
  ASSERT_EQ(set(300, 15000, 2), 0);
  ASSERT_EQ(save(), 0);
  Lines lines = readLines(file());
  replaceValue(lines, 2, "FG_WIDTH", "8192");
  replaceValue(lines, 2, "FG_XOFFSET", "0");
  writeLines(lines, file());
  ASSERT_EQ(load(), 0);
  EXPECT_EQ(get(100, 2), 8192u);
  EXPECT_EQ(get(300, 2), 0u);
  EXPECT_EQ(cameraValue("Buffer_XLength", 2), 8192u);
}

TEST_P(LineScanConfiguration, AKeyMissingFromPortCOnStopsTheLoadAfterPortsAAndB) {
  ASSERT_NE(create(1), nullptr);
  ASSERT_EQ(save(), 0);
  Lines lines = readLines(file());
  for (std::uint32_t port = 0; port < 4; ++port) replaceValue(lines, port, "FG_WIDTH", "2048");
  eraseKey(lines, 2, "FG_GEN_ROLL");
  eraseKey(lines, 3, "FG_GEN_ROLL");
  writeLines(lines, file());
  EXPECT_EQ(load(), configLoadFailed);
  EXPECT_EQ(get(100, 0), 2048u);
  EXPECT_TRUE(written("Buffer_XLength", 1));
  EXPECT_EQ(get(100, 2), 2048u) << "the width comes before the missing key";
  EXPECT_TRUE(written("Buffer_XLength", 2));
  EXPECT_EQ(get(100, 3), 1024u);
}

TEST_P(LineScanConfiguration, RefusedValuesLeaveThePreviousValuesAndTheOthersAreApplied) {
  ASSERT_NE(create(1), nullptr);
  ASSERT_EQ(save(), 0);
  const std::uint32_t camType = get(11011, 1);
  Lines lines = readLines(file());
  const std::uint32_t otherFormat = row().format == 1 ? 3 : 1;
  replaceValue(lines, 0, "FG_FORMAT", std::to_string(otherFormat));
  replaceValue(lines, 1, "FG_GBE_CAMTYPE", "9");
  replaceValue(lines, 1, "FG_GEN_WIDTH", "500");
  writeLines(lines, file());
  ASSERT_EQ(load(), 0);
  EXPECT_EQ(get(700, 0), row().format);
  EXPECT_EQ(get(11011, 1), camType);
  EXPECT_EQ(get(30102, 1), 500u);
  ASSERT_EQ(save(), 0);
  EXPECT_EQ(sectionOf(readLines(file()), 0)[6], "FG_FORMAT=" + std::to_string(row().format) + ";");
}

INSTANTIATE_TEST_SUITE_P(LineScan, LineScanConfiguration, ::testing::ValuesIn(lineScanApplets), AppletName{});

}  // namespace
}  // namespace velq::testing
