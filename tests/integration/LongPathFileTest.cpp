// Configuration and LUT files whose full path is about as long as the Windows limit (MAX_PATH) or
// well above it, given as an absolute path or as a name in a deep current folder: every save, LUT
// save, load and LUT read answers within moments; a save over an existing file answers as the
// first save to that name did and, when refused, leaves that file as it was; and a path shorter
// than MAX_PATH is taken.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "tests/integration/AnswerWithin.h"
#include "tests/integration/AppletSession.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::int32_t fileAccessFailed = -5001;
constexpr std::int32_t unsigned32 = 2;
constexpr std::uint32_t lutTypeCustom = 0;
constexpr std::size_t windowsPathLimit = 260;  // MAX_PATH, the terminator included
constexpr std::size_t shortNameLength = 23;    // "cam_configuration_a.dcf"
// Windows takes a current folder only well below MAX_PATH; a longer full path has a longer name.
constexpr std::size_t deepestCurrentFolder = 238;
constexpr std::size_t folderComponentLength = 50;

enum class PathForm { Absolute, NameInCurrentFolder };

struct LongPath {
  std::size_t fullLength;
  PathForm form;
};

std::vector<LongPath> longPaths() {
  std::vector<std::size_t> lengths;
  for (std::size_t length = 250; length <= 262; ++length) lengths.push_back(length);
  lengths.push_back(300);
  std::vector<LongPath> paths;
  for (const PathForm form : {PathForm::Absolute, PathForm::NameInCurrentFolder})
    for (const std::size_t length : lengths) paths.push_back({length, form});
  return paths;
}

std::string nameOf(const LongPath& path) {
  return (path.form == PathForm::Absolute ? "Absolute" : "NameInCurrentFolder") + std::to_string(path.fullLength);
}
std::string pathName(const ::testing::TestParamInfo<LongPath>& path) { return nameOf(path.param); }
void PrintTo(const LongPath& path, std::ostream* out) { *out << nameOf(path); }

// How long a call may take before it counts as never returning.
constexpr std::chrono::seconds callLimit{20};

// How the test itself reaches a file whatever the length of its path.
fs::path unlimited(const fs::path& path) {
#ifdef _WIN32
  return fs::path("\\\\?\\" + path.string());
#else
  return path;
#endif
}

std::string bytesOf(const fs::path& path) {
  std::ifstream file{unlimited(path), std::ios::binary};
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A folder of its own, deep enough that the configuration file and the LUT file in it, of names
// as long as each other, have the full path length of the case.
class LongPathFileTest : public AppletTest, public ::testing::WithParamInterface<LongPath> {
protected:
  void SetUp() override {
    ASSERT_NE(create(), nullptr);
    const fs::path root = fs::absolute(scratch_.path());
    const std::size_t folderLength = std::min(GetParam().fullLength - 1 - shortNameLength, deepestCurrentFolder);
    ASSERT_LT(root.string().size() + 1, folderLength) << "the temporary folder is too deep for the case";
    fs::path folder = root;
    for (std::size_t left = folderLength - root.string().size(); left > 0;) {
      // A component and its separator; the last one takes what is left.
      const std::size_t component = left > folderComponentLength + 2 ? folderComponentLength : left - 1;
      folder /= std::string(component, 'd');
      left -= component + 1;
    }
    ASSERT_TRUE(fs::create_directories(folder));
    const std::string stem(GetParam().fullLength - folderLength - 1 - 4, 'n');
    configuration = folder / (stem + ".dcf");
    table = folder / (stem + ".lut");
    ASSERT_EQ(configuration.string().size(), GetParam().fullLength);
    if (GetParam().form == PathForm::NameInCurrentFolder) {
      previousFolder = fs::current_path();
      fs::current_path(folder);
    }
  }
  void TearDown() override {
    std::error_code ignored;
    if (!previousFolder.empty()) fs::current_path(previousFolder, ignored);
  }

  // The path as the case gives it to the applet.
  std::string given(const fs::path& file) const {
    return GetParam().form == PathForm::Absolute ? file.string() : file.filename().string();
  }
  std::int32_t save() {
    return answerWithin(callLimit, [&] { return applet().Fg_saveConfig(slot(), given(configuration).c_str()); });
  }
  std::int32_t load() {
    return answerWithin(callLimit, [&] { return applet().Fg_loadConfig(slot(), given(configuration).c_str()); });
  }
  std::int32_t set(const char* name, const void* value) {
    return answerWithin(callLimit, [&] {
      return applet().Fg_setParameterWithType(slot(), applet().Fg_getParameterIdByName(slot(), name), value, 0,
                                              unsigned32);
    });
  }
  std::int32_t setText(const char* name, const std::string& text) { return set(name, text.c_str()); }
  // The file a refused first save could not make, made by the test for the save over it.
  static void makeWhereRefused(std::int32_t answer, const fs::path& file) {
    if (answer != 0) std::ofstream{unlimited(file), std::ios::binary} << "previous";
  }
  // A save is taken, or refused with the code of a file that cannot be written.
  static void expectTakenOrRefused(std::int32_t answer) {
    EXPECT_TRUE(answer == 0 || answer == fileAccessFailed) << answer;
    if (GetParam().fullLength < windowsPathLimit) {
      EXPECT_EQ(answer, 0);
    }
  }

  // Removed after TearDown, which leaves the deep current folder first.
  const ScratchFolder scratch_{runningTestName()};
  fs::path configuration;
  fs::path table;
  fs::path previousFolder;
};

TEST_P(LongPathFileTest, ASaveOverAFileAnswersAsTheFirstSaveAndEveryCallAnswers) {
  const std::int32_t firstSave = save();
  expectTakenOrRefused(firstSave);
  makeWhereRefused(firstSave, configuration);
  const std::string previousConfiguration = bytesOf(configuration);
  EXPECT_EQ(save(), firstSave);
  if (firstSave != 0) {
    EXPECT_EQ(bytesOf(configuration), previousConfiguration);
  }

  const std::int32_t firstLutSave = setText("FG_LUT_SAVE_FILE", given(table));
  expectTakenOrRefused(firstLutSave);
  makeWhereRefused(firstLutSave, table);
  const std::string previousTable = bytesOf(table);
  EXPECT_EQ(setText("FG_LUT_SAVE_FILE", given(table)), firstLutSave);
  if (firstLutSave != 0) {
    EXPECT_EQ(bytesOf(table), previousTable);
  }

  // What the saves made reads back; a file they could not make is refused without waiting.
  const std::int32_t loaded = load();
  if (firstSave == 0) {
    EXPECT_EQ(loaded, 0);
  }
  ASSERT_EQ(set("FG_LUT_TYPE", &lutTypeCustom), 0);
  const std::int32_t read = setText("FG_LUT_CUSTOM_FILE", given(table));
  if (firstLutSave == 0) {
    EXPECT_EQ(read, 0);
  }

  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(configuration.parent_path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{configuration.filename().string(), table.filename().string()}));
}

INSTANTIATE_TEST_SUITE_P(LengthsAndForms, LongPathFileTest, ::testing::ValuesIn(longPaths()), pathName);

}  // namespace
}  // namespace velq::testing
