// A folder of the running test's own, with what tests of file writers read back from it; made
// empty before the test and removed with everything in it afterwards.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace velq::testing {

class TestFolder : public ::testing::Test {
protected:
  void SetUp() override {
    // Named after the suite and the test, which no other test program shares; parameterised
    // names carry a '/'.
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("velq_") + test.test_suite_name() + "_" + test.name();
    std::replace(name.begin(), name.end(), '/', '_');
    folder = std::filesystem::path(::testing::TempDir()) / name;
    std::filesystem::remove_all(folder, ignored);
    ASSERT_TRUE(std::filesystem::create_directory(folder));
  }
  void TearDown() override {
    // Windows deletes no read-only file.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(folder, ignored);
  }

  std::string path(const std::string& name) const { return (folder / name).string(); }
  // Bytes as they are, so that a file can hold any line end.
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream{path(name), std::ios::binary} << bytes;
  }
  // Read in text mode, so that every platform line end reads as "\n".
  std::string textOf(const std::string& name) const { return read(name, std::ios::in); }
  std::string bytesOf(const std::string& name) const { return read(name, std::ios::binary); }
  // The names in the folder, sorted.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // What this system gives a file that a program creates by opening it for writing: 0666 less
  // the umask on POSIX systems.
  std::filesystem::perms usualPermissions() const {
    const std::string reference = path("usual-permissions.reference");
    std::ofstream{reference}.close();
    const std::filesystem::perms permissions = std::filesystem::status(reference).permissions();
    std::filesystem::remove(reference, ignored);
    return permissions;
  }

  std::filesystem::path folder;
  mutable std::error_code ignored;

private:
  std::string read(const std::string& name, std::ios::openmode mode) const {
    std::ifstream file{path(name), mode};
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
};

}  // namespace velq::testing
