// Saves of one file racing loads of it, each thread on an instance of its own, for one applet of
// each family, for configuration files and, where the applet has a lookup table, LUT files, with
// one saver and with two: every load finds a whole file, the previous one or the new one; a save
// succeeds, or on Windows is refused while a load holds the file; the file left is the last one
// some saver wrote; and nothing but that file stays in the folder.
#include <gmock/gmock.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "interfaces/TypedValues.h"
#include "tests/applets/common/AppletMatrix.h"
#include "tests/integration/AppletOfEachFamily.h"
#include "tests/integration/AppletSession.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {
namespace {

constexpr std::int32_t fileAccessFailed = -5001;
#ifdef _WIN32
// Windows renames no file over one that is open, so a save that meets a load at each of its tries
// is refused, after waiting for it; fewer saves keep the run short.
constexpr std::uint32_t savesPerSaver = 25;
constexpr bool refusesRenamesOverOpenFiles = true;
#else
constexpr std::uint32_t savesPerSaver = 100;
constexpr bool refusesRenamesOverOpenFiles = false;
#endif
constexpr std::uint32_t port0 = 0;
constexpr std::uint32_t lutTypeCustom = 0;

// An instance on a board of its own, freed with it.
class Session {
public:
  explicit Session(const host::AppletExports& applet) : applet_(applet), board_(boardsim_create_board()) {
    std::int32_t error = 0;
    instance_ = applet_.Std_entry(board_, &error, 1);
  }
  ~Session() {
    if (instance_ != nullptr) applet_.Fg_FreeGrabber(&instance_);
    boardsim_destroy_board(board_);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool isOpen() const { return instance_ != nullptr; }
  std::int32_t set(const char* name, const void* value, std::int32_t type) {
    return applet_.Fg_setParameterWithType(&instance_, idOf(name), value, port0, type);
  }
  std::int32_t get(const char* name, void* value, std::int32_t type) {
    return applet_.Fg_getParameterWithType(&instance_, idOf(name), value, port0, type);
  }
  std::int32_t saveConfig(const std::string& path) { return applet_.Fg_saveConfig(&instance_, path.c_str()); }
  std::int32_t loadConfig(const std::string& path) { return applet_.Fg_loadConfig(&instance_, path.c_str()); }

private:
  std::int32_t idOf(const char* name) { return applet_.Fg_getParameterIdByName(&instance_, name); }

  const host::AppletExports& applet_;
  void* board_;
  host::Instance instance_ = nullptr;
};

// How a kind of file is saved carrying a recognisable value of port 0, loaded, and the value read
// back. No default of an instance lies among the values the savers write.
struct FileKind {
  const char* fileName;
  std::uint32_t firstValue;
  std::int32_t (*prepareLoader)(Session&);
  std::int32_t (*save)(Session&, const std::string& path, std::uint32_t value);
  std::int32_t (*load)(Session&, const std::string& path);
  std::int32_t (*read)(Session&, std::uint32_t& value);
};

const FileKind configFile{
    "setup.dcf",
    1000,
    [](Session&) { return 0; },
    [](Session& session, const std::string& path, std::uint32_t timeout) {
      const std::int32_t set = session.set("FG_TIMEOUT", &timeout, ValueType::UInt32);
      return set != 0 ? set : session.saveConfig(path);
    },
    [](Session& session, const std::string& path) { return session.loadConfig(path); },
    [](Session& session, std::uint32_t& timeout) { return session.get("FG_TIMEOUT", &timeout, ValueType::UInt32); },
};

// The value is entry 0 of the gray table; setting the custom file's path applies the file while
// the table's type is custom.
const FileKind lutFile{
    "gray.lut",
    1,
    [](Session& session) { return session.set("FG_LUT_TYPE", &lutTypeCustom, ValueType::UInt32); },
    [](Session& session, const std::string& path, std::uint32_t value) {
      const IndexedValue entry{.value = value, .index = 0};
      const std::int32_t set = session.set("FG_LUT_VALUE", &entry, ValueType::IndexedValue);
      return set != 0 ? set : session.set("FG_LUT_SAVE_FILE", path.c_str(), ValueType::UInt32);
    },
    [](Session& session, const std::string& path) {
      return session.set("FG_LUT_CUSTOM_FILE", path.c_str(), ValueType::UInt32);
    },
    [](Session& session, std::uint32_t& value) {
      IndexedValue entry{.value = 0, .index = 0};
      const std::int32_t got = session.get("FG_LUT_VALUE", &entry, ValueType::IndexedValue);
      value = entry.value;
      return got;
    },
};

struct Race {
  const char* label;
  const FileKind* kind;
  std::uint32_t savers;
};

const Race races[] = {
    {"ConfigFileOneSaver", &configFile, 1},
    {"ConfigFileTwoSavers", &configFile, 2},
    {"LutFileOneSaver", &lutFile, 1},
    {"LutFileTwoSavers", &lutFile, 2},
};

// A race on one applet, whose library the applet matrix loads by the row's name.
struct AppletRace {
  const char* name;
  const Race* race;
};

std::vector<AppletRace> appletRaces() {
  std::vector<AppletRace> rows;
  for (const FamilyMember& applet : appletOfEachFamily)
    for (const Race& race : races)
      if (race.kind != &lutFile || applet.hasLookupTable) rows.push_back({applet.name, &race});
  return rows;
}

std::string labelOf(const ::testing::TestParamInfo<AppletRace>& info) {
  return std::string{info.param.name} + "_" + info.param.race->label;
}
void PrintTo(const AppletRace& row, std::ostream* out) { *out << row.name << " " << row.race->label; }

// The file's first version carries firstValue; saver s writes the values after it, one range each.
std::uint32_t savedValue(const FileKind& kind, std::uint32_t saver, std::uint32_t save) {
  return kind.firstValue + 1 + saver * savesPerSaver + save;
}

class ConcurrentSaveTest : public AppletMatrix<AppletTest, AppletRace> {
protected:
  ConcurrentSaveTest() { boardsim_log_enable(0); }

  const ScratchFolder folder_{runningTestName()};
};

TEST_P(ConcurrentSaveTest, EveryLoadFindsAWholeFileAndTheLastSaveStaysAlone) {
  const FileKind& kind = *row().race->kind;
  const std::uint32_t saverCount = row().race->savers;
  const std::string file = folder_.file(kind.fileName);
  Session loader(applet());
  std::vector<std::unique_ptr<Session>> savers;
  for (std::uint32_t s = 0; s < saverCount; ++s) savers.push_back(std::make_unique<Session>(applet()));
  ASSERT_TRUE(loader.isOpen());
  for (const auto& saver : savers) ASSERT_TRUE(saver->isOpen());
  ASSERT_EQ(kind.prepareLoader(loader), 0);
  ASSERT_EQ(kind.save(*savers.front(), file, kind.firstValue), 0);

  std::atomic<std::uint32_t> saversRunning{saverCount};
  std::vector<std::uint32_t> failedSaves(saverCount, 0);
  std::vector<std::int32_t> saveFailures(saverCount, 0);
  // Each saver's last value that a save put in place; the first version's until one does.
  std::vector<std::uint32_t> lastSaved(saverCount, kind.firstValue);
  std::vector<std::thread> threads;
  for (std::uint32_t s = 0; s < saverCount; ++s) {
    threads.emplace_back([&, s] {
      for (std::uint32_t i = 0; i < savesPerSaver; ++i) {
        const std::uint32_t value = savedValue(kind, s, i);
        if (const std::int32_t answer = kind.save(*savers[s], file, value); answer == 0) {
          lastSaved[s] = value;
        } else {
          ++failedSaves[s];
          saveFailures[s] = answer;
        }
      }
      --saversRunning;
    });
  }
  // This thread loads for as long as any saver saves.
  std::uint32_t loads = 0;
  std::uint32_t failedLoads = 0;
  std::int32_t lastFailure = 0;
  do {
    ++loads;
    if (const std::int32_t answer = kind.load(loader, file); answer != 0) {
      ++failedLoads;
      lastFailure = answer;
    }
  } while (saversRunning > 0);
  for (std::thread& thread : threads) thread.join();

  std::uint32_t totalFailedSaves = 0;
  for (const std::uint32_t failed : failedSaves) totalFailedSaves += failed;
  std::ostringstream summary;
  summary << failedLoads << " of " << loads << " loads failed (the last with " << lastFailure << "), "
          << totalFailedSaves << " of " << saverCount * savesPerSaver << " saves failed";
  SCOPED_TRACE(summary.str());
  EXPECT_EQ(failedLoads, 0U);
  if (refusesRenamesOverOpenFiles) {
    for (const std::int32_t failure : saveFailures) EXPECT_THAT(failure, ::testing::AnyOf(0, fileAccessFailed));
  } else {
    EXPECT_EQ(totalFailedSaves, 0U);
  }

  // The last rename is the last save that succeeded of the saver that made it.
  Session fresh(applet());
  ASSERT_TRUE(fresh.isOpen());
  ASSERT_EQ(kind.prepareLoader(fresh), 0);
  ASSERT_EQ(kind.load(fresh, file), 0);
  std::uint32_t finalValue = 0;
  ASSERT_EQ(kind.read(fresh, finalValue), 0);
  EXPECT_THAT(lastSaved, ::testing::Contains(finalValue));
  EXPECT_EQ(folder_.entries(), std::vector<std::string>{kind.fileName});
}

INSTANTIATE_TEST_SUITE_P(FileKinds, ConcurrentSaveTest, ::testing::ValuesIn(appletRaces()), labelOf);

}  // namespace
}  // namespace velq::testing
