// Parameter sets and gets from many threads, on one instance and on separate instances, for one
// applet of each family: every write is read back and none is lost; the description and saving run
// beside the setters.
#include <string>
#include <thread>
#include <vector>

#include "tests/applets/common/AppletMatrix.h"
#include "tests/integration/AppletOfEachFamily.h"
#include "tests/integration/AppletSession.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {
namespace {

constexpr int threadCount = 8;
constexpr std::uint32_t iterations = 2000;
// Board registers of the design, one per thread (the camera simulator's registers).
constexpr std::uint32_t firstRegister = 0x1000;
constexpr std::uint32_t registerStride = 4;

class ConcurrencyTest : public AppletMatrix<AppletTest, FamilyMember> {
protected:
  ConcurrencyTest() { boardsim_log_enable(0); }
  ScopedEnvironment directAccess_{"VELQ_ENABLE_DRA", "yes"};
};

// Writes and reads back one register many times, reading the runtime's timeout of a port between;
// answers the number of mismatches.
int hammerRegister(const host::AppletExports& applet, host::Slot slot, std::uint32_t address, std::uint32_t tag,
                   std::uint32_t port) {
  int mismatches = 0;
  const auto id = static_cast<std::int32_t>(1000000 + address);
  for (std::uint32_t i = 0; i < iterations; ++i) {
    const std::uint32_t written = (tag << 24) | i;
    std::uint32_t read = 0;
    std::int32_t timeout = 0;
    if (applet.Fg_setParameterWithType(slot, id, &written, 0, 2) != 0) ++mismatches;
    if (applet.Fg_getParameterWithType(slot, id, &read, 0, 2) != 0 || read != written) ++mismatches;
    if (applet.Fg_getParameterWithType(slot, 2000600, &timeout, port, 2) != 0) ++mismatches;
  }
  return mismatches;
}

TEST_P(ConcurrencyTest, ThreadsSharingOneInstanceLoseNoUpdate) {
  ASSERT_NE(create(), nullptr);
  std::vector<int> mismatches(threadCount, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t) {
    threads.emplace_back([&, t] {
      const auto tag = static_cast<std::uint32_t>(t);
      mismatches[static_cast<std::size_t>(t)] =
          hammerRegister(applet(), slot(), firstRegister + registerStride * tag, tag, tag % row().ports);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < threadCount; ++t) {
    EXPECT_EQ(mismatches[static_cast<std::size_t>(t)], 0) << "thread " << t;
    std::uint64_t last = 0;
    boardsim_read_register(board_, firstRegister + registerStride * static_cast<std::uint32_t>(t), &last);
    EXPECT_EQ(last, (static_cast<std::uint64_t>(t) << 24) | (iterations - 1)) << "thread " << t;
  }
}

TEST_P(ConcurrencyTest, ThreadsWithTheirOwnInstancesDoNotInterfere) {
  std::vector<int> mismatches(threadCount, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < threadCount; ++t) {
    threads.emplace_back([&, t] {
      const auto tag = static_cast<std::uint32_t>(t);
      void* board = boardsim_create_board();
      std::int32_t error = 0;
      host::Instance instance = applet().Std_entry(board, &error, 1);
      if (instance == nullptr) {
        mismatches[static_cast<std::size_t>(t)] = -1;
        return;
      }
      mismatches[static_cast<std::size_t>(t)] =
          hammerRegister(applet(), &instance, firstRegister, tag, tag % row().ports);
      applet().Fg_FreeGrabber(&instance);
      boardsim_destroy_board(board);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < threadCount; ++t) EXPECT_EQ(mismatches[static_cast<std::size_t>(t)], 0) << "thread " << t;
}

// Setters that move description limits, the XML of the same port and saving the configuration all
// take the instance's parameter lock, so running them side by side fails none of them.
TEST_P(ConcurrencyTest, SettersTheDescriptionAndSavingRunSideBySide) {
  ASSERT_NE(create(), nullptr);
  constexpr int rounds = 40;
  const ScratchFolder folder{runningTestName()};
  std::vector<int> failures(6, 0);
  std::vector<std::thread> threads;
  for (std::size_t t = 0; t < 2; ++t) {
    threads.emplace_back([&, t] {  // width and x offset of port 0 bound each other's description
      for (std::uint32_t i = 0; i < rounds; ++i) {
        const std::uint32_t width = 1024 + row().imageWidthStep * i;
        const std::uint32_t offset = row().imageWidthStep * i;
        if (applet().Fg_setParameterWithType(slot(), t == 0 ? 100 : 300, t == 0 ? &width : &offset, 0, 2) != 0)
          ++failures[t];
      }
    });
    threads.emplace_back([&, t] {
      for (int i = 0; i < rounds; ++i) {
        std::uint64_t size = 0;
        std::string text;
        if (applet().Fg_getParameterInfoXML(slot(), 0, nullptr, &size) != 0) ++failures[2 + t];
        text.resize(size);
        if (applet().Fg_getParameterInfoXML(slot(), 0, text.data(), &size) != 0) ++failures[2 + t];
      }
    });
    threads.emplace_back([&, t] {
      const std::string file = folder.file("saved" + std::to_string(t) + ".dcf");
      for (int i = 0; i < rounds / 4; ++i)
        if (applet().Fg_saveConfig(slot(), file.c_str()) != 0) ++failures[4 + t];
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (std::size_t i = 0; i < failures.size(); ++i) EXPECT_EQ(failures[i], 0) << "thread " << i;
}

INSTANTIATE_TEST_SUITE_P(Families, ConcurrencyTest, ::testing::ValuesIn(appletOfEachFamily), AppletName{});

}  // namespace
}  // namespace velq::testing
