// Configuration files through the host's exports: the header an instance saves, the file loading
// back, the names and headers that loading refuses with their codes, and saves that fail without
// leaving anything.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "tests/integration/AppletSession.h"

namespace velq::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::int32_t fileNotOpened = -2076;
constexpr std::int32_t configLoadFailed = -5000;
constexpr std::int32_t fileAccessFailed = -5001;

const std::vector<std::string> headerLines = {
    "[Kamerasektion]",        "",          "ConfigFileVersion=2.0;", "Hersteller='Velquist GmbH';",
    "Typ='TetraPlaneMono8';", "Version='2.2';", "LoadAppletId=0;",   "AktivePort=0;",
};

// An instance and a folder of its own for the files of one test.
class ConfigFileTest : public AppletTest {
protected:
  void SetUp() override {
    ASSERT_NE(create(), nullptr);
    const std::string testName = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    folder = fs::path(::testing::TempDir()) /
             ("velq_config_file_" + testName + "_" + std::to_string(os::performanceCounter()));
    ASSERT_TRUE(fs::create_directory(folder));
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }

  std::string path(const std::string& name) const { return (folder / name).string(); }
  std::vector<std::string> linesOf(const std::string& name) const {
    std::ifstream file{path(name)};
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }
  void writeLines(const std::string& name, const std::vector<std::string>& lines) const {
    std::ofstream file{path(name)};
    for (const std::string& line : lines) file << line << '\n';
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::int32_t save(const std::string& name) { return applet().Fg_saveConfig(slot(), path(name).c_str()); }
  std::int32_t load(const std::string& name) { return applet().Fg_loadConfig(slot(), path(name).c_str()); }
  std::int32_t lastError() { return applet().Fg_getLastErrorNumber(slot()); }

  fs::path folder;
};

std::vector<std::string> firstLines(const std::vector<std::string>& lines, std::size_t count) {
  return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines.size()))};
}

TEST_F(ConfigFileTest, SavedFileBeginsWithTheHeaderOfTheApplet) {
  EXPECT_EQ(save("setup.dcf"), 0);
  EXPECT_EQ(lastError(), 0);
  EXPECT_EQ(firstLines(linesOf("setup.dcf"), headerLines.size()), headerLines);
}

TEST_F(ConfigFileTest, SaveReplacesAnExistingFileAndAcceptsDotDcfFollowedByMore) {
  writeLines("setup.dcf", {"old"});
  EXPECT_EQ(save("setup.dcf"), 0);
  EXPECT_EQ(save("setup.dcf.bak"), 0);
  EXPECT_EQ(firstLines(linesOf("setup.dcf"), headerLines.size()), headerLines);
  EXPECT_EQ(firstLines(linesOf("setup.dcf.bak"), headerLines.size()), headerLines);
  EXPECT_EQ(entries(), (std::vector<std::string>{"setup.dcf", "setup.dcf.bak"}));
}

TEST_F(ConfigFileTest, SaveRefusesANameWithoutDotDcfAndCreatesNothing) {
  for (const char* name : {"setup.txt", "setup.DCF", "setupdcf"}) {
    EXPECT_EQ(save(name), fileAccessFailed) << name;
    EXPECT_EQ(lastError(), fileAccessFailed) << name;
  }
  EXPECT_EQ(applet().Fg_saveConfig(slot(), nullptr), fileAccessFailed);
  EXPECT_TRUE(entries().empty());
}

TEST_F(ConfigFileTest, ASaveThatFailsIsReportedAndLeavesNothingBehind) {
  EXPECT_EQ(save("missing/setup.dcf"), fileAccessFailed);
  EXPECT_EQ(lastError(), fileAccessFailed);
  EXPECT_TRUE(entries().empty());

  // The new file is complete, but cannot take the place of a folder of that name.
  fs::create_directory(folder / "setup.dcf");
  EXPECT_EQ(save("setup.dcf"), fileAccessFailed);
  EXPECT_EQ(lastError(), fileAccessFailed);
  EXPECT_TRUE(fs::is_directory(folder / "setup.dcf"));
  EXPECT_EQ(entries(), std::vector<std::string>{"setup.dcf"});
}

TEST_F(ConfigFileTest, ASavedFileLoadsBackAndClearsTheLastError) {
  ASSERT_EQ(save("setup.dcf"), 0);
  ASSERT_EQ(load("absent.dcf"), fileNotOpened);
  ASSERT_EQ(lastError(), configLoadFailed);
  EXPECT_EQ(load("setup.dcf"), 0);
  EXPECT_EQ(lastError(), 0);
}

TEST_F(ConfigFileTest, LoadRefusesNamesWithoutDotDcfAndMissingFilesAsNotOpened) {
  ASSERT_EQ(save("setup.dcf"), 0);
  fs::copy_file(folder / "setup.dcf", folder / "upper.DCF");
  fs::copy_file(folder / "setup.dcf", folder / "setup.txt");
  for (const char* name : {"upper.DCF", "setup.txt", "absent.dcf"}) {
    EXPECT_EQ(load(name), fileNotOpened) << name;
    EXPECT_EQ(lastError(), configLoadFailed) << name;
  }
  EXPECT_EQ(applet().Fg_loadConfig(slot(), nullptr), fileNotOpened);
  EXPECT_EQ(lastError(), configLoadFailed);
}

TEST_F(ConfigFileTest, LoadRefusesTheFileOfAnotherAppletAndAHeaderWithoutAktivePort) {
  ASSERT_EQ(save("setup.dcf"), 0);
  std::vector<std::string> otherApplet = linesOf("setup.dcf");
  otherApplet.at(4) = "Typ='TetraPlaneMosaic24';";
  writeLines("other.dcf", otherApplet);
  std::vector<std::string> withoutActivePort = linesOf("setup.dcf");
  withoutActivePort.erase(withoutActivePort.begin() + 7);
  writeLines("incomplete.dcf", withoutActivePort);

  // Only the header differs from a file that loads.
  ASSERT_EQ(load("setup.dcf"), 0);
  for (const char* name : {"other.dcf", "incomplete.dcf"}) {
    EXPECT_EQ(load(name), configLoadFailed) << name;
    EXPECT_EQ(lastError(), configLoadFailed) << name;
  }
}

}  // namespace
}  // namespace velq::testing
