// Uniquely named temporary files and the coefficient file in the user's temporary folder.
#include "framework/TempFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Environment.h"
#include "platform/Files.h"
#include "tests/support/TemporaryFolderVariables.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;
using velq::createCoefficientTempFile;
using velq::makeTempFile;
using velq::removeTempFile;
using velq::os::environmentValue;
using velq::os::setEnvironmentValue;
using velq::os::unsetEnvironmentValue;

constexpr std::string_view nameAlphabet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
const char separator = static_cast<char>(fs::path::preferred_separator);

bool isNameCharacter(char character) {
  return nameAlphabet.find(character) != std::string_view::npos;
}

// Name characters, as many as given, at the given position of the path.
bool hasGeneratedName(std::string_view path, std::size_t position, std::size_t length = 6) {
  if (path.size() < position + length) {
    return false;
  }
  for (char character : path.substr(position, length)) {
    if (!isNameCharacter(character)) {
      return false;
    }
  }
  return true;
}

// A template in a buffer of exactly its own size, so that a read past it shows under the
// address sanitizer.
std::unique_ptr<char[]> exactCopy(std::string_view text) {
  auto copy = std::make_unique<char[]>(text.size() + 1);
  text.copy(copy.get(), text.size());
  return copy;
}

// Every test works in its own folder, which it also makes the user's temporary folder: TMP is
// what Windows reads, TMPDIR what POSIX systems read.
class TempFileTest : public testing::Test {
protected:
  void SetUp() override { useTemporaryDirectory(work); }

  static void useTemporaryDirectory(const std::string& directory) {
    velq::testing::TemporaryFolderVariables::set(directory);
  }

  // A folder inside the work folder whose path, with the trailing separator the temporary
  // folder carries, has exactly the given length. Components stay short enough for every system.
  std::string nestedFolderOfLength(std::size_t length) const {
    std::string folder = work;
    std::size_t componentLength = 0;
    while (folder.size() + 1 < length) {
      const bool startNewComponent = componentLength == 0 || componentLength == 100;
      // A component never ends in a separator, so the last character is always a name.
      if (startNewComponent && folder.size() + 2 < length) {
        folder += separator;
        componentLength = 0;
      }
      folder += 'd';
      ++componentLength;
    }
    return folder;
  }

  const velq::testing::ScratchFolder scratch{velq::testing::runningTestName()};
  const std::string work = scratch.path().string();

private:
  velq::testing::TemporaryFolderVariables temporaryFolderVariables;
};

struct RefusedTemplate {
  const char* pathTemplate;
  std::size_t suffixLength;
};

class MakeTempFileRefusal : public testing::TestWithParam<RefusedTemplate> {};

TEST_P(MakeTempFileRefusal, AnswersMinusOneAndLeavesTheTemplateAsItWas) {
  const std::string_view original = GetParam().pathTemplate;
  auto pathTemplate = exactCopy(original);
  EXPECT_EQ(makeTempFile(pathTemplate.get(), GetParam().suffixLength), -1);
  EXPECT_EQ(std::string_view{pathTemplate.get()}, original);
}

INSTANTIATE_TEST_SUITE_P(
    TemplatesWithoutAnXBeforeTheSuffix, MakeTempFileRefusal,
    testing::Values(RefusedTemplate{"", 0}, RefusedTemplate{"nameXXXXXY", 0},
                    RefusedTemplate{"namexxxxxx", 0}, RefusedTemplate{"XXXXXX.tif", 3},
                    // An X of the suffix is no placeholder.
                    RefusedTemplate{"X", 1}, RefusedTemplate{"coef-XXXXXX.tiff", 4},
                    RefusedTemplate{"coef-XXXXXX.tiff", 11}, RefusedTemplate{"coef-XXXXXX.tiff", 17},
                    RefusedTemplate{"coef-XXXXXX.tiff", std::numeric_limits<std::size_t>::max()}));

TEST(MakeTempFile, RefusesANullTemplate) {
  EXPECT_EQ(makeTempFile(nullptr, 0), -1);
}

struct NamePattern {
  const char* prefix;
  const char* placeholder;
  const char* suffix;
  std::size_t replaced;  // the X at the end of the placeholder that become the name
};

class MakeTempFileName : public TempFileTest, public testing::WithParamInterface<NamePattern> {};

TEST_P(MakeTempFileName, ReplacesTheLastSixXOrFewerBeforeTheSuffixAndCreatesTheFile) {
  const std::string placeholder = GetParam().placeholder;
  const std::string keptX = placeholder.substr(0, placeholder.size() - GetParam().replaced);
  const std::string kept = work + separator + GetParam().prefix + keptX;
  const std::string suffix = GetParam().suffix;
  auto pathTemplate = exactCopy(kept + std::string(GetParam().replaced, 'X') + suffix);

  const int descriptor = makeTempFile(pathTemplate.get(), suffix.size());
  ASSERT_GE(descriptor, 0);
  EXPECT_TRUE(velq::os::closeFile(descriptor));

  const std::string path = pathTemplate.get();
  ASSERT_EQ(path.size(), kept.size() + GetParam().replaced + suffix.size());
  EXPECT_EQ(path.substr(0, kept.size()), kept);
  EXPECT_EQ(path.substr(kept.size() + GetParam().replaced), suffix);
  EXPECT_TRUE(hasGeneratedName(path, kept.size(), GetParam().replaced)) << path;
  EXPECT_TRUE(fs::is_regular_file(path)) << path;
}

INSTANTIATE_TEST_SUITE_P(Patterns, MakeTempFileName,
                         testing::Values(NamePattern{"coef-", "XXXXXX", ".tiff", 6},
                                         NamePattern{"plain", "XXXXXX", "", 6},
                                         NamePattern{"", "XXXXXX", ".x", 6},
                                         // Only the six before the suffix are replaced.
                                         NamePattern{"XXXXXX", "XXXXXX", "XXXXXX", 6},
                                         NamePattern{"", "XXXXXXX", "", 6},
                                         // Shorter placeholders, down to one X.
                                         NamePattern{"a", "XXXXX", ".dcf", 5},
                                         NamePattern{".", "XX", "", 2},
                                         NamePattern{"", "X", "", 1},
                                         NamePattern{"X.", "X", ".X", 1}));

TEST_F(TempFileTest, MakeTempFileNeverCreatesTheAvoidedNameInAnyCaseEvenWhenEveryOtherNameIsTaken) {
  const std::string templateText = work + separator + "X";
  const std::string avoided = work + separator + "a";
  std::set<std::string> created;
  // Each call takes one of the 62 names until none is left.
  for (int call = 0; call <= 62; ++call) {
    auto pathTemplate = exactCopy(templateText);
    const int descriptor = makeTempFile(pathTemplate.get(), 0, velq::os::NewFileAccess::OwnerOnly, avoided.c_str());
    if (descriptor < 0) {
      EXPECT_EQ(pathTemplate[0], '\0');
      break;
    }
    EXPECT_TRUE(velq::os::closeFile(descriptor));
    created.insert(pathTemplate.get());
  }
  EXPECT_FALSE(fs::exists(avoided));
  EXPECT_FALSE(fs::exists(work + separator + "A"));
  // The other letters and the digits, counted once where names differ only in case.
  EXPECT_GE(created.size(), 35U);
}

TEST_F(TempFileTest, MakeTempFileCreatesADistinctFileOnEveryCallWithTheSameTemplate) {
  const std::string templateText = work + separator + "sameXXXXXX.bin";
  std::set<std::string> paths;
  for (int call = 0; call < 50; ++call) {
    auto pathTemplate = exactCopy(templateText);
    const int descriptor = makeTempFile(pathTemplate.get(), 4);
    ASSERT_GE(descriptor, 0);
    EXPECT_TRUE(velq::os::closeFile(descriptor));
    paths.insert(pathTemplate.get());
  }
  EXPECT_EQ(paths.size(), 50U);
  for (const std::string& path : paths) {
    EXPECT_TRUE(fs::is_regular_file(path)) << path;
  }
}

TEST_F(TempFileTest, MakeTempFileCreatesDistinctFilesFromConcurrentCalls) {
  constexpr int threadCount = 4;
  constexpr int callsPerThread = 25;
  const std::string templateText = work + separator + "threadXXXXXX";
  std::vector<std::vector<std::string>> pathsByThread(threadCount);
  std::vector<std::thread> threads;
  for (auto& paths : pathsByThread) {
    threads.emplace_back([&paths, &templateText] {
      for (int call = 0; call < callsPerThread; ++call) {
        auto pathTemplate = exactCopy(templateText);
        const int descriptor = makeTempFile(pathTemplate.get(), 0);
        if (descriptor >= 0) {
          velq::os::closeFile(descriptor);
          paths.emplace_back(pathTemplate.get());
        }
      }
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  std::set<std::string> distinct;
  for (const auto& paths : pathsByThread) {
    EXPECT_EQ(paths.size(), static_cast<std::size_t>(callsPerThread));
    distinct.insert(paths.begin(), paths.end());
  }
  EXPECT_EQ(distinct.size(), static_cast<std::size_t>(threadCount * callsPerThread));
}

TEST_F(TempFileTest, MakeTempFileGivesUpWithTheFirstCharacterClearedWhenNoFileCanBeMade) {
  const std::string templateText = work + separator + "missing" + separator + "nameXXXXXX.bin";
  auto pathTemplate = exactCopy(templateText);
  EXPECT_EQ(makeTempFile(pathTemplate.get(), 4), -1);
  EXPECT_EQ(pathTemplate[0], '\0');
}

TEST_F(TempFileTest, CoefficientFileIsCreatedEmptyInTheTemporaryDirectoryAndRemoved) {
  const std::string directory = work + separator;
  ASSERT_EQ(velq::os::temporaryDirectory(), directory);

  std::unique_ptr<char[]> path = createCoefficientTempFile();
  ASSERT_NE(path, nullptr);
  const std::string created = path.get();
  ASSERT_EQ(created.size(), directory.size() + std::strlen("coef-XXXXXX.tiff"));
  EXPECT_EQ(created.substr(0, directory.size() + 5), directory + "coef-");
  EXPECT_TRUE(hasGeneratedName(created, directory.size() + 5)) << created;
  EXPECT_EQ(created.substr(created.size() - 5), ".tiff");
  ASSERT_TRUE(fs::is_regular_file(created));
  EXPECT_EQ(fs::file_size(created), 0U);

  // Windows refuses to delete a file that is still open, so this also shows it was closed.
  removeTempFile(std::move(path));
  EXPECT_FALSE(fs::exists(created));
}

TEST_F(TempFileTest, CoefficientFilesAreDistinct) {
  std::unique_ptr<char[]> first = createCoefficientTempFile();
  std::unique_ptr<char[]> second = createCoefficientTempFile();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_STRNE(first.get(), second.get());
  removeTempFile(std::move(first));
  removeTempFile(std::move(second));
}

TEST_F(TempFileTest, RemoveTempFileAcceptsANullPath) { EXPECT_NO_THROW(removeTempFile(nullptr)); }

struct DirectoryLength {
  std::size_t length;  // with the trailing separator
  bool accepted;
};

class CoefficientDirectoryLength : public TempFileTest,
                                   public testing::WithParamInterface<DirectoryLength> {};

TEST_P(CoefficientDirectoryLength, IsAcceptedBelow243Characters) {
  ASSERT_LT(work.size() + 20, GetParam().length) << "the system's temporary folder is too long";
  const std::string folder = nestedFolderOfLength(GetParam().length);
  ASSERT_EQ(folder.size() + 1, GetParam().length);
  // The folder exists, so only the length check can refuse it.
  ASSERT_TRUE(fs::create_directories(folder));
  useTemporaryDirectory(folder);
  ASSERT_EQ(velq::os::temporaryDirectory(), folder + separator);

  std::unique_ptr<char[]> path = createCoefficientTempFile();
  EXPECT_EQ(path != nullptr, GetParam().accepted);
  if (path != nullptr) {
    const std::string created = path.get();
    EXPECT_EQ(created.size(), GetParam().length + std::strlen("coef-XXXXXX.tiff"));
    EXPECT_TRUE(fs::is_regular_file(created)) << created;
    removeTempFile(std::move(path));
    EXPECT_FALSE(fs::exists(created));
  }
}

INSTANTIATE_TEST_SUITE_P(Boundary, CoefficientDirectoryLength,
                         testing::Values(DirectoryLength{242, true}, DirectoryLength{243, false}));

TEST_F(TempFileTest, CoefficientFileIsRefusedForATemporaryDirectoryFarPastTheLimit) {
  // Past the Windows path limit the system gives no folder at all; elsewhere the length check
  // alone refuses it, as the folder does not exist.
  useTemporaryDirectory(work + separator + std::string(250, 'd'));
  EXPECT_EQ(createCoefficientTempFile(), nullptr);
}

TEST_F(TempFileTest, CoefficientFileIsNullWhenTheTemporaryDirectoryIsMissing) {
  useTemporaryDirectory(work + separator + "missing");
  EXPECT_EQ(createCoefficientTempFile(), nullptr);
}

}  // namespace
