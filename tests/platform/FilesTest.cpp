// The tick count, the temporary folder and exclusive creation, closing, deletion and replacement
// of files.
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/Environment.h"
#include "tests/support/TemporaryFolderVariables.h"

namespace {

namespace fs = std::filesystem;
using velq::os::closeFile;
using velq::os::createFileExclusive;
using velq::os::deleteFile;
using velq::os::environmentValue;
using velq::os::replaceFile;
using velq::os::setEnvironmentValue;
using velq::os::temporaryDirectory;
using velq::os::unsetEnvironmentValue;

const char separator = static_cast<char>(fs::path::preferred_separator);

bool endsWithSeparator(const std::string& path) {
  return !path.empty() && (path.back() == '/' || path.back() == '\\');
}

TEST(TickCountMilliseconds, AdvancesByTheSleptTime) {
  const std::uint32_t start = velq::os::tickCountMilliseconds();
  velq::os::sleepMilliseconds(100);
  // Unsigned subtraction stays right across the wrap-around; Windows ticks are ~16 ms coarse.
  const std::uint32_t elapsed = velq::os::tickCountMilliseconds() - start;
  EXPECT_GE(elapsed, 80U);
  EXPECT_LT(elapsed, 60'000U);
}

// Windows takes the folder from TMP, POSIX systems from TMPDIR; setting both serves either.
class TemporaryDirectory : public testing::Test {
protected:
  void SetUp() override {
    // Taken before the test changes the variables that this answer depends on.
    folder = (fs::path(testing::TempDir()) / "velq_files_test").string();
  }
  static void setBoth(const std::string& value) { velq::testing::TemporaryFolderVariables::set(value); }

  // An absolute folder path in the form of this system; it need not exist.
  std::string folder;

private:
  velq::testing::TemporaryFolderVariables temporaryFolderVariables;
};

TEST_F(TemporaryDirectory, IsTheConfiguredFolderWithATrailingSeparator) {
  setBoth(folder);
  EXPECT_EQ(temporaryDirectory(), folder + separator);
}

TEST_F(TemporaryDirectory, KeepsASeparatorThatIsAlreadyThere) {
  setBoth(folder + separator);
  EXPECT_EQ(temporaryDirectory(), folder + separator);
}

TEST_F(TemporaryDirectory, FallsBackToAnExistingFolderWhenUnsetOrEmpty) {
  const auto expectUsableFolder = [](const std::string& directory) {
    EXPECT_TRUE(endsWithSeparator(directory)) << directory;
    EXPECT_TRUE(fs::is_directory(directory)) << directory;
  };
  ASSERT_TRUE(unsetEnvironmentValue("TMP"));
  ASSERT_TRUE(unsetEnvironmentValue("TMPDIR"));
  expectUsableFolder(temporaryDirectory());
  setBoth("");
  expectUsableFolder(temporaryDirectory());
}

class ExclusiveFile : public testing::Test {
protected:
  void SetUp() override { fs::remove(path, ignored); }
  void TearDown() override { fs::remove(path, ignored); }

  const std::string path = testing::TempDir() + "velq_files_test_exclusive.bin";
  std::error_code ignored;
};

TEST_F(ExclusiveFile, CreatesANewFileOpenForReadingAndWriting) {
  const int descriptor = createFileExclusive(path.c_str());
  ASSERT_GE(descriptor, 0);
  // The stream takes the descriptor over; "r+" works only on a descriptor open both ways.
  std::FILE* stream = fdopen(descriptor, "r+b");
  ASSERT_NE(stream, nullptr);
  EXPECT_GE(std::fputs("coefficients", stream), 0);
  std::rewind(stream);
  char readBack[16] = {};
  EXPECT_EQ(std::fread(readBack, 1, sizeof readBack, stream), 12U);
  EXPECT_STREQ(readBack, "coefficients");
  EXPECT_EQ(std::fclose(stream), 0);
}

TEST_F(ExclusiveFile, RefusesAnExistingFileAndLeavesItUntouched) {
  const int first = createFileExclusive(path.c_str());
  ASSERT_GE(first, 0);
  std::FILE* stream = fdopen(first, "r+b");
  ASSERT_NE(stream, nullptr);
  std::fputs("kept", stream);
  ASSERT_EQ(std::fclose(stream), 0);

  EXPECT_EQ(createFileExclusive(path.c_str()), -1);
  EXPECT_EQ(fs::file_size(path), 4U);
}

TEST_F(ExclusiveFile, GrantsTheOwnerReadingAndWritingOnly) {
  const int descriptor = createFileExclusive(path.c_str());
  ASSERT_GE(descriptor, 0);
  EXPECT_TRUE(closeFile(descriptor));
  // What this system shows for a file set to owner read and write: exactly 0600 on POSIX
  // systems, a file that is not read-only on Windows.
  const std::string reference = path + ".reference";
  std::ofstream{reference}.close();
  fs::permissions(reference, fs::perms::owner_read | fs::perms::owner_write,
                  fs::perm_options::replace);
  const fs::perms expected = fs::status(reference).permissions();
  fs::remove(reference, ignored);
  EXPECT_EQ(fs::status(path).permissions(), expected);
}

TEST_F(ExclusiveFile, FailsInAMissingFolder) {
  const std::string inMissingFolder = testing::TempDir() + "velq_no_such_folder/file.bin";
  EXPECT_EQ(createFileExclusive(inMissingFolder.c_str()), -1);
}

TEST_F(ExclusiveFile, DeletesTheFileOnceAndThenReportsItMissing) {
  const int descriptor = createFileExclusive(path.c_str());
  ASSERT_GE(descriptor, 0);
  EXPECT_TRUE(closeFile(descriptor));
  EXPECT_TRUE(deleteFile(path.c_str()));
  EXPECT_FALSE(fs::exists(path));
  EXPECT_FALSE(deleteFile(path.c_str()));
}

class ReplacedFile : public testing::Test {
protected:
  void SetUp() override { TearDown(); }
  void TearDown() override {
    fs::remove(source, ignored);
    fs::remove(target, ignored);
  }
  static void write(const std::string& path, const std::string& text) {
    std::ofstream{path, std::ios::binary} << text;
  }
  static std::string contents(const std::string& path) {
    std::ifstream file{path, std::ios::binary};
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  const std::string source = testing::TempDir() + "velq_files_test_new.txt";
  const std::string target = testing::TempDir() + "velq_files_test_old.txt";
  std::error_code ignored;
};

TEST_F(ReplacedFile, TakesTheSourcesContentsAndTheSourceIsGone) {
  write(source, "new contents");
  write(target, "old");
  EXPECT_TRUE(replaceFile(source.c_str(), target.c_str()));
  EXPECT_EQ(contents(target), "new contents");
  EXPECT_FALSE(fs::exists(source));
}

TEST_F(ReplacedFile, IsCreatedWhenThereWasNone) {
  write(source, "new contents");
  EXPECT_TRUE(replaceFile(source.c_str(), target.c_str()));
  EXPECT_EQ(contents(target), "new contents");
}

TEST_F(ReplacedFile, StaysAsItWasWhenTheSourceIsMissing) {
  write(target, "old");
  EXPECT_FALSE(replaceFile(source.c_str(), target.c_str()));
  EXPECT_EQ(contents(target), "old");
}

TEST(Files, RefuseNullPathsAndNegativeDescriptors) {
  EXPECT_EQ(createFileExclusive(nullptr), -1);
  EXPECT_FALSE(closeFile(-1));
  EXPECT_FALSE(deleteFile(nullptr));
  EXPECT_FALSE(replaceFile(nullptr, "velq_files_test_unused.txt"));
  EXPECT_FALSE(replaceFile("velq_files_test_unused.txt", nullptr));
}

}  // namespace
