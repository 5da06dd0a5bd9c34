// What the integration tests share: an applet library loaded as a host loads it, a fresh simulated
// world with one board, and questions about the call log.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "sim/boardsim/boardsim.h"
#include "tools/AppletLibrary.h"

namespace velq::testing {

// The calls of the log to one function, oldest first.
std::vector<BoardsimLogEntry> loggedCalls(const std::string& function);
// The position of the first logged call to the function, or -1.
std::int64_t firstCallPosition(const std::string& function);

// The runtime's FG_TIMEOUT writes of the default set (1000000, one per port), typed or untyped, since
// the log was cleared.
std::size_t defaultTimeoutsWritten();

// Sets or clears an environment variable for the lifetime of the object.
class ScopedEnvironment {
public:
  ScopedEnvironment(const char* name, const char* value);
  ~ScopedEnvironment();
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
  std::string name_;
};

// A test that drives one applet library against a fresh simulated board.
class AppletTest : public ::testing::Test {
protected:
  explicit AppletTest(const std::string& applet = "TetraPlaneMono8");
  ~AppletTest() override;

  // Std_entry on the board; the instance lands in slot().
  host::Instance create(std::int32_t flags = 1, std::int32_t* error = nullptr);
  void freeInstance();
  // The instance freed and the simulated world made anew with one board, which a test may preset
  // before it creates the next instance.
  void renewBoard();
  // A fresh board and an instance on it after the default set, as a host first meets it: nothing
  // of an earlier instance stays in the board's design.
  void createOnFreshBoard();
  host::Slot slot() { return &instance_; }
  const host::AppletExports& applet() const { return library_.exports(); }

  void* board_ = nullptr;

private:
  host::AppletLibrary library_;
  host::Instance instance_ = nullptr;
};

}  // namespace velq::testing
