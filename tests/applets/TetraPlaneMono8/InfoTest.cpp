// TetraPlaneMono8's Info through the built library, read as a host reads it without an instance:
// the icon, the design image and the 32-bit output with their widths, every enumeration value by
// name, and the board and design handles of the most recent initialisation.
#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "applets/common/vocabulary/JoinedTables.h"
#include "tests/applets/areascan/AreaScanSymbols.h"
#include "tests/applets/common/InfoCell.h"

namespace velq::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::int32_t invalidParameter = -2070;

// The grayscale output format and the lookup table's types and implementations.
constexpr std::array<SymbolValue, 5> grayAndLookupTableSymbols{{
    {"FG_GRAY", 3}, {"LUT_TYPE_PROCESSING", 3}, {"LUT_TYPE_CUSTOM", 0}, {"LUT_IMPLEMENTATION_FULL_LUT", 0},
    {"LUT_IMPLEMENTATION_KNEELUT", 1},
}};

// The applet's enumeration symbols with their values, as documented.
constexpr std::array<SymbolValue, 49> documentedSymbols =
    joined(monoCameraFormatSymbols, areaScanSymbols, grayAndLookupTableSymbols);

std::uint64_t handleNumber(const void* handle) { return reinterpret_cast<std::uintptr_t>(handle); }

class InfoTest : public InfoSession {};

TEST_F(InfoTest, Request2304WritesExactlyA32BitZero) {
  Cell cell;
  const char* text = untouchedText;
  EXPECT_EQ(info(2304, 0, 0, cell.data(), &text), 0);
  EXPECT_EQ(cell.number() & 0xFFFFFFFFu, 0u);
  EXPECT_TRUE(cell.untouchedFrom(4));
  EXPECT_EQ(text, untouchedText);
  EXPECT_EQ(info(2304), 0);
}

TEST_F(InfoTest, TheIconIsAComplete32By32RgbaPngOfTheReportedLength) {
  Cell length;
  const char* text = nullptr;
  ASSERT_EQ(info(1041, 0, 0, length.data(), &text), 0);
  EXPECT_TRUE(length.untouchedFrom(8));
  const auto* png = reinterpret_cast<const std::uint8_t*>(text);
  const std::uint64_t size = length.number();
  ASSERT_NE(png, nullptr);
  ASSERT_GE(size, 33u);  // signature and header chunk
  expectIconHeader(png);

  // Chunk by chunk, the last one, IEND, ends exactly at the reported length.
  std::uint64_t at = 8;
  std::string lastChunk;
  while (at + 12 <= size) {
    lastChunk.assign(text + at + 4, 4);
    at += 12 + std::uint64_t{bigEndian32(png + at)};
  }
  EXPECT_EQ(lastChunk, "IEND");
  EXPECT_EQ(at, size);
  EXPECT_EQ(info(1041), 0);
}

TEST_F(InfoTest, AnyIconButTheFirstIsEmpty) {
  const struct {
    std::uint32_t index;
    std::uint32_t subindex;
  } cases[] = {{1, 0}, {0, 1}, {3, 2}, {UINT_MAX, 0}};
  for (const auto& [index, subindex] : cases) {
    Cell length;
    const char* text = untouchedText;
    EXPECT_EQ(info(1041, index, subindex, length.data(), &text), 0) << index << "/" << subindex;
    EXPECT_EQ(length.number(), 0u);
    EXPECT_TRUE(length.untouchedFrom(8));
    EXPECT_EQ(text, nullptr);
  }
}

TEST_F(InfoTest, TheDesignImageIsTheOneTheBuildWrites) {
  const fs::path file = fs::path(host::appletPathBesideProgram("TetraPlaneMono8")).replace_extension(".hap");
  std::ifstream stream(file, std::ios::binary);
  ASSERT_TRUE(stream) << file;
  const std::vector<char> built{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};

  Cell length;
  const char* text = nullptr;
  ASSERT_EQ(info(1042, 0, 0, length.data(), &text), 0);
  EXPECT_TRUE(length.untouchedFrom(8));
  ASSERT_EQ(length.number(), built.size());
  EXPECT_TRUE(std::equal(built.begin(), built.end(), text));
  EXPECT_EQ(info(1042), 0);
}

TEST_F(InfoTest, EverySymbolOfTheEnumerationsAnswersItsValue) {
  for (const auto& [name, value] : documentedSymbols) expectSymbol(applet(), name, value);
}

TEST_F(InfoTest, NamesTheMapDoesNotHoldExactlyAndANullNameAreInvalid) {
  // Other cases, other applets' symbols, generators this design lacks, prefixes and padding.
  for (const char* name : {"atm_software", "Ts_Sync_Stop", "FG_COL24", "FG_GRAY16", "PULSEGEN2", "NOT_PULSEGEN2",
                           "ATM_SOFT", "ATM_SOFTWARE ", " MONO8", ""})
    EXPECT_EQ(info(4352, 0, 0, const_cast<char*>(name)), invalidParameter) << '"' << name << '"';
  const char* text = untouchedText;
  EXPECT_EQ(info(4352, 0, 0, nullptr, &text), invalidParameter);
  EXPECT_EQ(text, untouchedText);
}

TEST_F(InfoTest, TheHandlesAreThoseOfTheMostRecentSuccessfulInitialisation) {
  ASSERT_NE(create(), nullptr);
  const auto designLoads = loggedCalls("hapLoadFromMemory");
  ASSERT_EQ(designLoads.size(), 1u);
  const auto firstDesign = static_cast<std::uint64_t>(designLoads[0].result);
  const auto handles = [this] {
    Cell board;
    Cell design;
    const char* text = untouchedText;
    EXPECT_EQ(info(4144, 0, 0, board.data(), &text), 0);
    EXPECT_EQ(info(4160, 0, 0, design.data(), &text), 0);
    EXPECT_TRUE(board.untouchedFrom(8) && design.untouchedFrom(8));
    EXPECT_EQ(text, untouchedText);
    return std::array{board.number(), design.number()};
  };
  EXPECT_EQ(handles(), (std::array{handleNumber(board_), firstDesign}));
  freeInstance();
  EXPECT_EQ(handles(), (std::array{handleNumber(board_), firstDesign})) << "after the instance was freed";

  void* secondBoard = boardsim_create_board();
  host::Instance second = applet().Std_entry(secondBoard, nullptr, 1);
  ASSERT_NE(second, nullptr);
  const auto secondDesign = static_cast<std::uint64_t>(loggedCalls("hapLoadFromMemory").back().result);
  EXPECT_EQ(handles(), (std::array{handleNumber(secondBoard), secondDesign}));
  applet().Fg_FreeGrabber(&second);

  ASSERT_EQ(boardsim_fault_add("Fg_InitHandleSlaveAware", BOARDSIM_MATCH_ANY, 0, nullptr, 0, -100), 0);
  EXPECT_EQ(applet().Std_entry(boardsim_create_board(), nullptr, 1), nullptr);
  EXPECT_EQ(handles(), (std::array{handleNumber(secondBoard), secondDesign})) << "after a failed initialisation";
  EXPECT_EQ(info(4144), 0);
}

// The applet loaded from a copy of its own, so that the test sees the library's process-wide state
// as it is before anything in the process used it.
class InfoOfAFreshLibrary : public ::testing::Test {
protected:
  InfoOfAFreshLibrary() : copy_{freshCopy()}, library_(copy_.path.string()) {}
  void SetUp() override { ASSERT_TRUE(library_.isLoaded()) << library_.path(); }

  std::int32_t info(std::int32_t request, void* value) {
    return library_.exports().Info(request, 0, 0, value, nullptr);
  }

private:
  struct CopiedFile {
    fs::path path;
    ~CopiedFile() {
      std::error_code ignored;
      fs::remove(path, ignored);
    }
  };
  static fs::path freshCopy() {
    const fs::path original = host::appletPathBesideProgram("TetraPlaneMono8");
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const fs::path copy = original.parent_path() / ("TetraPlaneMono8-fresh-" + test + original.extension().string());
    // A copy left by a run that was stopped is removed first: the Windows flavour's library reports
    // any existing target as "File exists", even when asked to overwrite it.
    fs::remove(copy);
    fs::copy_file(original, copy);
    return copy;
  }

  CopiedFile copy_;
  host::AppletLibrary library_;
};

TEST_F(InfoOfAFreshLibrary, HandlesAreNullBeforeAnyInitialisation) {
  for (const std::int32_t request : {4144, 4160}) {
    Cell handle;
    EXPECT_EQ(info(request, handle.data()), 0) << request;
    EXPECT_EQ(handle.number(), 0u) << request;
    EXPECT_TRUE(handle.untouchedFrom(8)) << request;
  }
}

TEST_F(InfoOfAFreshLibrary, ConcurrentFirstLookupsAllSeeTheWholeMap) {
  constexpr int threadCount = 8;
  std::atomic<int> arrived{0};
  std::atomic<int> wrongAnswers{0};
  {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < threadCount; ++thread) {
      threads.emplace_back([&] {
        // A start line that yields rather than waits on the atomic: the Windows flavour's atomic
        // wait can miss a notification and leave a thread asleep for good.
        ++arrived;
        while (arrived.load() < threadCount) std::this_thread::yield();
        for (const auto& [name, value] : documentedSymbols)
          if (info(4352, const_cast<char*>(name)) != value) ++wrongAnswers;
      });
    }
  }
  EXPECT_EQ(wrongAnswers.load(), 0);
}

}  // namespace
}  // namespace velq::testing
