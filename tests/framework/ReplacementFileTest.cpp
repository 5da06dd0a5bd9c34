// Replacement files: the target stays as it was until a commit puts the complete new file in its
// place; what the target keeps; targets refused; paths at the system's length limit.
#include "framework/ReplacementFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/SystemFileSupport.h"
#include "tests/support/TestFolder.h"
#include "tests/support/UnprivilegedScope.h"

namespace velq {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

const char separator = static_cast<char>(fs::path::preferred_separator);

class ReplacementFolder : public testing::TestFolder {};

template <typename Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

TEST_F(ReplacementFolder, AnExistingFileStaysAsItWasUntilTheCommitPutsTheNewTextInItsPlace) {
  write("setup.dcf", "old\n");
  ReplacementFile file;
  ASSERT_TRUE(file.begin(path("setup.dcf").c_str()));
  EXPECT_TRUE(file.isOpen());
  file.write("one\n");
  file.write("two\n");
  EXPECT_EQ(textOf("setup.dcf"), "old\n");
  // Beside the target, under a name of its own no longer than the target's.
  const Names open = entries();
  ASSERT_EQ(open.size(), 2U);
  const std::string& newName = open[0] == "setup.dcf" ? open[1] : open[0];
  EXPECT_LE(newName.size(), std::string("setup.dcf").size()) << newName;

  EXPECT_TRUE(file.commit());
  EXPECT_FALSE(file.isOpen());
  EXPECT_EQ(entries(), Names{"setup.dcf"});
  // Written in text mode: the system's line ends.
  std::ofstream{path("reference")} << "one\ntwo\n";
  EXPECT_EQ(bytesOf("setup.dcf"), bytesOf("reference"));
}

TEST_F(ReplacementFolder, AFileNotCommittedIsDiscardedByANewBeginAndByTheDestructor) {
  write("setup.dcf", "old\n");
  {
    ReplacementFile file;
    ASSERT_TRUE(file.begin(path("setup.dcf").c_str()));
    file.write("lost\n");
    ASSERT_TRUE(file.begin(path("other.dcf").c_str()));
    // Only the second new file is left, and the first target as it was.
    EXPECT_EQ(entries().size(), 2U);
    EXPECT_EQ(textOf("setup.dcf"), "old\n");
  }
  EXPECT_EQ(entries(), Names{"setup.dcf"});
  EXPECT_EQ(textOf("setup.dcf"), "old\n");
}

TEST_F(ReplacementFolder, ACommitThatCannotTakeTheTargetsPlaceFailsAndLeavesNothingBehind) {
  ReplacementFile file;
  ASSERT_TRUE(file.begin(path("setup.dcf").c_str()));
  file.write("lost\n");
  fs::create_directory(folder / "setup.dcf");
  EXPECT_FALSE(file.commit());
  EXPECT_FALSE(file.commit());
  EXPECT_TRUE(fs::is_directory(folder / "setup.dcf"));
  EXPECT_EQ(entries(), Names{"setup.dcf"});
}

TEST_F(ReplacementFolder, WithoutABeginNothingIsWrittenOrCommitted) {
  ReplacementFile file;
  EXPECT_FALSE(file.isOpen());
  file.write("lost\n");
  EXPECT_FALSE(file.commit());
  EXPECT_EQ(entries(), Names{});
}

TEST_F(ReplacementFolder, AWriteThatFailsMakesTheCommitFailAndKeepsThePreviousFile) {
  write("setup.dcf", "old\n");
  {
    const testing::FileSizeLimit limit(1024);
    if (!limit.active()) GTEST_SKIP() << "the process may not limit the size of the files it writes";
    ReplacementFile file;
    ASSERT_TRUE(file.begin(path("setup.dcf").c_str()));
    file.write(std::string(4096, 'v'));
    EXPECT_FALSE(file.commit());
  }
  EXPECT_EQ(textOf("setup.dcf"), "old\n");
  EXPECT_EQ(entries(), Names{"setup.dcf"});
}

TEST_F(ReplacementFolder, ANewTargetGetsWhatOpeningANewFileForWritingGives) {
  ReplacementFile file;
  ASSERT_TRUE(file.begin(path("setup.dcf").c_str()));
  ASSERT_TRUE(file.commit());
  EXPECT_EQ(fs::status(path("setup.dcf")).permissions(), usualPermissions());
}

TEST_F(ReplacementFolder, AnExistingTargetKeepsItsPermissions) {
  write("setup.dcf", "old\n");
  fs::permissions(path("setup.dcf"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                  fs::perm_options::replace);
  const fs::perms before = fs::status(path("setup.dcf")).permissions();
  ReplacementFile file;
  ASSERT_TRUE(file.begin(path("setup.dcf").c_str()));
  file.write("new\n");
  ASSERT_TRUE(file.commit());
  EXPECT_EQ(fs::status(path("setup.dcf")).permissions(), before);
  EXPECT_EQ(textOf("setup.dcf"), "new\n");
}

TEST_F(ReplacementFolder, ATargetTheProcessMayNotWriteIsRefusedAndLeftAsItWas) {
  write("setup.dcf", "old\n");
  fs::permissions(path("setup.dcf"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                  fs::perm_options::replace);
  // Open to everyone, so that only the file itself can refuse.
  fs::permissions(folder, fs::perms::all, fs::perm_options::replace);
  {
    const testing::UnprivilegedScope unprivileged;
    ASSERT_TRUE(unprivileged.active()) << "the process cannot give up its rights";
    ReplacementFile file;
    EXPECT_FALSE(file.begin(path("setup.dcf").c_str()));
    EXPECT_FALSE(file.isOpen());
  }
  EXPECT_EQ(textOf("setup.dcf"), "old\n");
  EXPECT_EQ(entries(), Names{"setup.dcf"});
}

TEST_F(ReplacementFolder, ASymbolicLinkKeepsPointingWhereItDidAndTheFileItNamesIsReplacedBesideItself) {
  write("real.dcf", "old\n");
  ASSERT_TRUE(fs::create_directory(folder / "links"));
  std::error_code error;
  fs::create_symlink(fs::path("..") / "real.dcf", folder / "links" / "setup.dcf", error);
  if (error) GTEST_SKIP() << "this system lets the program make no symbolic links";
  ReplacementFile file;
  ASSERT_TRUE(file.begin(path("links/setup.dcf").c_str()));
  file.write("new\n");
  // The new file is made where the file it replaces is, so that one rename puts it there.
  EXPECT_EQ(entries().size(), 3U);
  ASSERT_TRUE(file.commit());
  EXPECT_TRUE(fs::is_symlink(folder / "links" / "setup.dcf"));
  EXPECT_EQ(fs::read_symlink(folder / "links" / "setup.dcf"), fs::path("..") / "real.dcf");
  EXPECT_EQ(textOf("real.dcf"), "new\n");
  EXPECT_EQ(entries(), (Names{"links", "real.dcf"}));
}

TEST_F(ReplacementFolder, ANewFileNeverTakesTheNameOfAMissingTarget) {
  // A one-character target gets a one-character new file: without care one of 62 names would be
  // the target's own, and a partial file would show under it.
  for (int attempt = 0; attempt < 300; ++attempt) {
    ReplacementFile file;
    ASSERT_TRUE(file.begin(path("x").c_str()));
    const Names open = entries();
    ASSERT_EQ(open.size(), 1U);
    ASSERT_NE(open[0], "x");
    ASSERT_NE(open[0], "X");
  }
  EXPECT_EQ(entries(), Names{});
}

struct RefusedPath {
  const char* name;
  std::string (*path)(const fs::path& folder);
};

void PrintTo(const RefusedPath& c, std::ostream* stream) { *stream << c.name; }

class RefusedReplacement : public testing::TestFolder, public ::testing::WithParamInterface<RefusedPath> {};

TEST_P(RefusedReplacement, BeginsNothing) {
  ReplacementFile file;
  EXPECT_FALSE(file.begin(GetParam().path(folder).c_str()));
  EXPECT_FALSE(file.isOpen());
  EXPECT_FALSE(file.commit());
  EXPECT_EQ(entries(), Names{});
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RefusedReplacement,
    ::testing::Values(RefusedPath{"Empty", [](const fs::path&) { return std::string(); }},
                      RefusedPath{"InAMissingFolder",
                                  [](const fs::path& f) { return (f / "missing" / "a.dcf").string(); }},
                      RefusedPath{"EndingInASeparator",
                                  [](const fs::path& f) { return (f / "missing").string() + separator; }}),
    caseName<RefusedPath>);

// ---- Targets that are no regular file ----

struct SpecialTarget {
  const char* name;
  // Makes the target in the folder and answers its path; nothing where this system has none.
  std::optional<std::string> (*make)(const fs::path& folder);
};

void PrintTo(const SpecialTarget& c, std::ostream* stream) { *stream << c.name; }

// A link in the folder to the device; nothing where links or the device cannot be had.
std::optional<std::string> linkToDevice(const fs::path& folder, const std::optional<std::string>& device) {
  std::error_code error;
  if (device) fs::create_symlink(*device, folder / "setup.dcf", error);
  return device && !error ? std::optional((folder / "setup.dcf").string()) : std::nullopt;
}

const SpecialTarget specialTargets[] = {
    {"Folder",
     [](const fs::path& f) {
       fs::create_directory(f / "setup.dcf");
       return std::optional((f / "setup.dcf").string());
     }},
    {"Fifo",
     [](const fs::path& f) {
       const std::string path = (f / "setup.dcf").string();
       return testing::makeFifo(path) ? std::optional(path) : std::nullopt;
     }},
    {"DevNull", [](const fs::path&) { return testing::characterDevice("/dev/null"); }},
    {"LinkToDevNull", [](const fs::path& f) { return linkToDevice(f, testing::characterDevice("/dev/null")); }},
    {"Nul", [](const fs::path&) { return testing::windowsDeviceName("NUL"); }},
    {"DeviceNamespacePath", [](const fs::path&) { return testing::windowsDeviceName("\\\\.\\NUL"); }},
};

// What a path is, itself and through its links.
std::pair<fs::file_type, fs::file_type> kindOf(const std::string& path) {
  std::error_code ignored;
  return {fs::symlink_status(path, ignored).type(), fs::status(path, ignored).type()};
}

class SpecialReplacementTarget : public testing::TestFolder,
                                 public ::testing::WithParamInterface<SpecialTarget> {};

TEST_P(SpecialReplacementTarget, IsRefusedWithNothingCreatedAndStaysWhatItWas) {
  const std::optional<std::string> target = GetParam().make(folder);
  if (!target) GTEST_SKIP() << "this system has no such target";
  const auto kind = kindOf(*target);
  const Names before = entries();
  ReplacementFile file;
  // Stops at once where the begin succeeds: a commit would put a regular file in a device's place.
  ASSERT_FALSE(file.begin(target->c_str()));
  EXPECT_FALSE(file.isOpen());
  file.write("lost\n");
  EXPECT_FALSE(file.commit());
  EXPECT_EQ(kindOf(*target), kind);
  EXPECT_EQ(entries(), before);
}

INSTANTIATE_TEST_SUITE_P(Targets, SpecialReplacementTarget, ::testing::ValuesIn(specialTargets),
                         caseName<SpecialTarget>);

// ---- Paths at the length limit ----

// A whole path has at most 4095 characters on Linux (PATH_MAX with its terminator), 259 on
// Windows; a folder name at most 255.
const std::size_t pathLimit = separator == '\\' ? 259 : 4095;
constexpr std::size_t folderNameLength = 200;

// A chain of folders below base whose path has exactly the given length.
std::string folderChainOfLength(std::string chain, std::size_t length) {
  while (chain.size() < length) {
    const std::size_t remaining = length - chain.size();
    // Each step adds a separator and a name; no step may leave room for a separator alone.
    std::size_t nameLength = remaining - 1;
    if (nameLength > folderNameLength) nameLength = std::min(folderNameLength, remaining - 3);
    chain += separator;
    chain.append(nameLength, 'd');
  }
  return chain;
}

class ReplacementAtLengthLimit : public testing::TestFolder, public ::testing::WithParamInterface<const char*> {};

TEST_P(ReplacementAtLengthLimit, BeginsAndCommitsWhereTheTargetItselfCanBeCreated) {
  const std::string name = GetParam();
  const std::string base = folder.string();
  ASSERT_LT(base.size() + 2 + name.size(), pathLimit) << "the test's folder is too long";
  const std::string chain = folderChainOfLength(base, pathLimit - name.size() - 1);
  ASSERT_TRUE(fs::create_directories(chain));
  const std::string target = chain + separator + name;
  ASSERT_EQ(target.size(), pathLimit);

  ReplacementFile file;
  ASSERT_TRUE(file.begin(target.c_str()));
  file.write("limit\n");
  ASSERT_TRUE(file.commit());
  std::ifstream written{target};
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()), "limit\n");
  Names inChain;
  for (const auto& entry : fs::directory_iterator(chain)) inChain.push_back(entry.path().filename().string());
  EXPECT_EQ(inChain, Names{name});
}

std::string targetName(const ::testing::TestParamInfo<const char*>& info) {
  std::string name = info.param;
  std::replace(name.begin(), name.end(), '.', '_');
  return name;
}

// Target names shorter than, as long as and longer than the hidden form of the new file's name.
INSTANTIATE_TEST_SUITE_P(Names, ReplacementAtLengthLimit, ::testing::Values("a", "a.dcf", "ab.dcfx", "setup.dcf"),
                         targetName);

}  // namespace
}  // namespace velq
