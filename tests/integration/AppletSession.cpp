// Shared fixture of the integration tests.
#include "tests/integration/AppletSession.h"

#include <cstring>

#include "platform/Environment.h"

namespace velq::testing {

// Entries that boardsim_log_entry does not answer with 0 are skipped. Names are compared whole, so
// asking for Fg_setParameter does not also return the calls to Fg_setParameterWithType.
std::vector<BoardsimLogEntry> loggedCalls(const std::string& function) {
  std::vector<BoardsimLogEntry> calls;
  for (std::uint64_t i = 0; i < boardsim_log_count(); ++i) {
    BoardsimLogEntry entry{};
    if (boardsim_log_entry(i, &entry) == 0 && function == entry.function) calls.push_back(entry);
  }
  return calls;
}

std::int64_t firstCallPosition(const std::string& function) {
  for (std::uint64_t i = 0; i < boardsim_log_count(); ++i) {
    BoardsimLogEntry entry{};
    if (boardsim_log_entry(i, &entry) == 0 && function == entry.function) return static_cast<std::int64_t>(i);
  }
  return -1;
}

// Because each name matches only its own calls, adding up both lists counts no write twice. The
// value arrives as raw bytes, and memcpy reads its first four without assuming how they are
// aligned.
std::size_t defaultTimeoutsWritten() {
  std::size_t writes = 0;
  for (const char* entry : {"Fg_setParameterWithType", "Fg_setParameter"})
    for (const BoardsimLogEntry& call : loggedCalls(entry)) {
      std::int32_t value = 0;
      std::memcpy(&value, call.value, sizeof value);
      if (call.id == 600 && value == 1000000) ++writes;
    }
  return writes;
}

ScopedEnvironment::ScopedEnvironment(const char* name, const char* value) : name_(name) {
  if (value == nullptr) {
    os::unsetEnvironmentValue(name);
  } else {
    os::setEnvironmentValue(name, value);
  }
}

ScopedEnvironment::~ScopedEnvironment() { os::unsetEnvironmentValue(name_.c_str()); }

AppletTest::AppletTest(const std::string& applet) : library_(applet) {
  boardsim_reset();
  board_ = boardsim_create_board();
}

// The instance goes first, while the simulated world its board belongs to still stands; only then
// is that world reset.
AppletTest::~AppletTest() {
  freeInstance();
  boardsim_reset();
}

// EXPECT is used because ASSERT cannot return from a function that answers a value. The handle is
// overwritten, so an earlier instance has to be freed before the call.
host::Instance AppletTest::create(std::int32_t flags, std::int32_t* error) {
  EXPECT_TRUE(library_.isLoaded()) << library_.path();
  EXPECT_EQ(library_.missingExports(), "");
  instance_ = applet().Std_entry(board_, error, flags);
  return instance_;
}

void AppletTest::freeInstance() {
  if (instance_ != nullptr) applet().Fg_FreeGrabber(&instance_);
}

void AppletTest::renewBoard() {
  freeInstance();
  boardsim_reset();
  board_ = boardsim_create_board();
}

void AppletTest::createOnFreshBoard() {
  renewBoard();
  // Passed explicitly because create() uses 1 when no flags are given.
  constexpr std::int32_t withDefaults = 0;
  ASSERT_NE(create(withDefaults), nullptr);
}

}  // namespace velq::testing
