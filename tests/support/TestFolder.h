// A folder of the running test's own (a ScratchFolder named after the test), with what tests of
// file writers read back from it; made new and empty for the test and removed with everything in it
// afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "tests/support/ScratchFolder.h"

namespace velq::testing {

// The running test as "Suite.Test", which names its folders.
inline std::string runningTestName() {
  const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(test.test_suite_name()) + "." + test.name();
}

class TestFolder : public ::testing::Test {
protected:
  std::string path(const std::string& name) const { return (folder / name).string(); }
  // Bytes as they are, so that a file can hold any line end.
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream{path(name), std::ios::binary} << bytes;
  }
  // Read in text mode, so that every platform line end reads as "\n".
  std::string textOf(const std::string& name) const { return read(name, std::ios::in); }
  std::string bytesOf(const std::string& name) const { return read(name, std::ios::binary); }
  // The names in the folder, sorted.
  std::vector<std::string> entries() const { return scratch_.entries(); }
  // What this system gives a file that a program creates by opening it for writing: 0666 less
  // the umask on POSIX systems.
  std::filesystem::perms usualPermissions() const {
    const std::string reference = path("usual-permissions.reference");
    std::ofstream{reference}.close();
    const std::filesystem::perms permissions = std::filesystem::status(reference).permissions();
    std::filesystem::remove(reference, ignored);
    return permissions;
  }

private:
  const ScratchFolder scratch_{runningTestName()};

protected:
  const std::filesystem::path folder = scratch_.path();
  mutable std::error_code ignored;

private:
  std::string read(const std::string& name, std::ios::openmode mode) const {
    std::ifstream file{path(name), mode};
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
};

}  // namespace velq::testing
