// The tick count, the temporary folder, exclusive creation, text streams on descriptors, closing,
// deletion and replacement of files, what a replacement keeps of the file it replaces, and which
// files open for reading and the size of an opened one.
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/Environment.h"
#include "tests/support/SystemFileSupport.h"
#include "tests/support/TemporaryFolderVariables.h"
#include "tests/support/TestFolder.h"
#include "tests/support/UnprivilegedScope.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using velq::os::adoptAttributes;
using velq::os::closeFile;
using velq::os::createFileExclusive;
using velq::os::deleteFile;
using velq::os::environmentValue;
using velq::os::folderPartLength;
using velq::os::NewFileAccess;
using velq::os::openRegularFileForReading;
using velq::os::openTextStream;
using velq::os::regularFileSize;
using velq::os::OpenRefusal;
using velq::os::OpenedFile;
using velq::os::replaceFile;
using velq::os::setEnvironmentValue;
using velq::os::temporaryDirectory;
using velq::os::unsetEnvironmentValue;
using velq::os::writeTarget;
using velq::testing::characterDevice;
using velq::testing::windowsDeviceName;

// Exercises the file functions a save depends on: finding the temporary folder, creating a file
// under a free name, writing it, giving it the attributes of the old file and moving it into
// place. Fixtures give each test its own folder, and expected permissions and line ends are taken
// from reference files instead of being fixed per system. The second half runs one table of
// targets, from plain files to pipes and devices, through both opening for reading and choosing a
// write target. Targets the system cannot make are skipped.
const char separator = static_cast<char>(fs::path::preferred_separator);

// Accepts both kinds of slash on every system; an empty path ends with neither.
bool endsWithSeparator(const std::string& path) {
  return !path.empty() && (path.back() == '/' || path.back() == '\\');
}

TEST(TickCountMilliseconds, AdvancesByTheSleptTime) {
  const std::uint32_t start = velq::os::tickCountMilliseconds();
  velq::os::sleepMilliseconds(100);
  // Unsigned subtraction stays right across the wrap-around; Windows ticks are ~16 ms coarse.
  const std::uint32_t elapsed = velq::os::tickCountMilliseconds() - start;
  // 80 leaves a margin of more than one 16 ms tick below the 100 ms slept. The upper bound catches
  // a wrong unit: 100 ms counted in microseconds would be 100,000. It also catches a count that
  // ran backwards, which wraps to a huge number.
  EXPECT_GE(elapsed, 80U);
  EXPECT_LT(elapsed, 60'000U);
}

// Windows takes the folder from TMP, POSIX systems from TMPDIR; setting both serves either.
class TemporaryDirectory : public testing::Test {
protected:
  static void setBoth(const std::string& value) { velq::testing::TemporaryFolderVariables::set(value); }

  // Taken before the test changes the variables that this answer depends on.
  velq::testing::TemporaryFolderVariables temporaryFolderVariables;
  // Must stay above `folder`, whose initialiser calls it: members are initialised in the order of
  // their declaration.
  const velq::testing::ScratchFolder scratch{velq::testing::runningTestName()};
  // An absolute folder path in the form of this system, in the test's own folder; it need not
  // exist.
  const std::string folder = scratch.file("temporary");
};

TEST_F(TemporaryDirectory, IsTheConfiguredFolderWithATrailingSeparator) {
  setBoth(folder);
  EXPECT_EQ(temporaryDirectory(), folder + separator);
}

TEST_F(TemporaryDirectory, KeepsASeparatorThatIsAlreadyThere) {
  // The expected text is the same as without the separator, so a doubled one would fail.
  setBoth(folder + separator);
  EXPECT_EQ(temporaryDirectory(), folder + separator);
}

TEST_F(TemporaryDirectory, FallsBackToAnExistingFolderWhenUnsetOrEmpty) {
  // Which folder serves as the fallback depends on the system, so only its form and its existence
  // are checked.
  const auto expectUsableFolder = [](const std::string& directory) {
    EXPECT_TRUE(endsWithSeparator(directory)) << directory;
    EXPECT_TRUE(fs::is_directory(directory)) << directory;
  };
  ASSERT_TRUE(unsetEnvironmentValue("TMP"));
  ASSERT_TRUE(unsetEnvironmentValue("TMPDIR"));
  expectUsableFolder(temporaryDirectory());
  // Empty variables must act like unset ones; taken at its word, an empty value would give a bare
  // separator or nothing.
  setBoth("");
  expectUsableFolder(temporaryDirectory());
}

// Reads in binary mode, so line ends come back as stored. A file that cannot be opened reads as an
// empty string.
std::string contents(const std::string& path) {
  std::ifstream file{path, std::ios::binary};
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ExclusiveFile : public velq::testing::TestFolder {
protected:
  // Hides the base's `path` function, which is why the tests below call it as `TestFolder::path`.
  const std::string path = TestFolder::path("exclusive.bin");
};

TEST_F(ExclusiveFile, CreatesANewFileOpenForReadingAndWriting) {
  const int descriptor = createFileExclusive(path.c_str(), NewFileAccess::OwnerOnly).descriptor;
  ASSERT_GE(descriptor, 0);
  // The stream takes the descriptor over; "r+" works only on a descriptor open both ways.
  std::FILE* stream = fdopen(descriptor, "r+b");
  ASSERT_NE(stream, nullptr);
  EXPECT_GE(std::fputs("coefficients", stream), 0);
  // A stream open both ways needs a repositioning call between writing and reading; this one also
  // goes back to the start.
  std::rewind(stream);
  // Twelve characters are read into sixteen zeroed bytes, so the text is terminated for the
  // comparison below.
  char readBack[16] = {};
  EXPECT_EQ(std::fread(readBack, 1, sizeof readBack, stream), 12U);
  EXPECT_STREQ(readBack, "coefficients");
  // Closes the descriptor along with the stream, so `closeFile` must not be called on it as well.
  EXPECT_EQ(std::fclose(stream), 0);
}

TEST_F(ExclusiveFile, RefusesAnExistingFileAsATakenNameAndLeavesItUntouched) {
  const int first = createFileExclusive(path.c_str(), NewFileAccess::OwnerOnly).descriptor;
  ASSERT_GE(first, 0);
  std::FILE* stream = fdopen(first, "r+b");
  ASSERT_NE(stream, nullptr);
  // Gives the file four bytes, so that a second creation which emptied it would show in the size
  // checked at the end.
  std::fputs("kept", stream);
  ASSERT_EQ(std::fclose(stream), 0);

  const velq::os::CreatedFile second = createFileExclusive(path.c_str(), NewFileAccess::Usual);
  EXPECT_EQ(second.descriptor, -1);
  // A taken name and any other failure both give descriptor -1; this flag alone tells them apart.
  EXPECT_TRUE(second.nameTaken);
  EXPECT_EQ(fs::file_size(path), 4U);
}

TEST_F(ExclusiveFile, GrantsTheOwnerReadingAndWritingOnly) {
  const int descriptor = createFileExclusive(path.c_str(), NewFileAccess::OwnerOnly).descriptor;
  ASSERT_GE(descriptor, 0);
  EXPECT_TRUE(closeFile(descriptor));
  // What this system shows for a file set to owner read and write: exactly 0600 on POSIX
  // systems, a file that is not read-only on Windows.
  const std::string reference = path + ".reference";
  std::ofstream{reference}.close();
  fs::permissions(reference, fs::perms::owner_read | fs::perms::owner_write,
                  fs::perm_options::replace);
  // Read back from the system, not written as a constant, since Windows shows fewer distinctions
  // than were asked for.
  const fs::perms expected = fs::status(reference).permissions();
  fs::remove(reference, ignored);
  EXPECT_EQ(fs::status(path).permissions(), expected);
}

TEST_F(ExclusiveFile, GetsThePermissionsOfAnyNewFileWhenAskedTo) {
  const int descriptor = createFileExclusive(path.c_str(), NewFileAccess::Usual).descriptor;
  ASSERT_GE(descriptor, 0);
  EXPECT_TRUE(closeFile(descriptor));
  EXPECT_EQ(fs::status(path).permissions(), usualPermissions());
}

TEST_F(ExclusiveFile, FailsInAMissingFolderWithoutATakenName) {
  // The folder is missing, not the name taken, so trying another name in it could not help.
  const std::string inMissingFolder = TestFolder::path("no-such-folder/file.bin");
  const velq::os::CreatedFile created = createFileExclusive(inMissingFolder.c_str(), NewFileAccess::OwnerOnly);
  EXPECT_EQ(created.descriptor, -1);
  EXPECT_FALSE(created.nameTaken);
}

TEST_F(ExclusiveFile, DeletesTheFileOnceAndThenReportsItMissing) {
  const int descriptor = createFileExclusive(path.c_str(), NewFileAccess::OwnerOnly).descriptor;
  ASSERT_GE(descriptor, 0);
  EXPECT_TRUE(closeFile(descriptor));
  EXPECT_TRUE(deleteFile(path.c_str()));
  EXPECT_FALSE(fs::exists(path));
  // Deleting a file that is not there counts as failure, unlike unsetting an absent environment
  // variable.
  EXPECT_FALSE(deleteFile(path.c_str()));
}

TEST_F(ExclusiveFile, TakesATextStreamThatWritesTheSystemsLineEnds) {
  const int descriptor = createFileExclusive(path.c_str(), NewFileAccess::OwnerOnly).descriptor;
  ASSERT_GE(descriptor, 0);
  std::FILE* stream = openTextStream(descriptor);
  ASSERT_NE(stream, nullptr);
  EXPECT_GE(std::fputs("one\ntwo\n", stream), 0);
  EXPECT_EQ(std::fclose(stream), 0);
  const std::string reference = path + ".reference";
  // Written in text mode, so the reference gets the system's own line ends: `\r\n` on Windows,
  // `\n` on POSIX systems. Both files are then compared byte for byte.
  std::ofstream{reference} << "one\ntwo\n";
  EXPECT_EQ(contents(path), contents(reference));
  fs::remove(reference, ignored);
}

class ReplacedFile : public velq::testing::TestFolder {
protected:
  // Takes a full path, where the base's function of this name, hidden here, takes a name within
  // the folder.
  static void write(const std::string& path, const std::string& text) {
    std::ofstream{path, std::ios::binary} << text;
  }

  // The base is built before these members, so its folder is already known when `path` is called.
  const std::string source = path("new.txt");
  const std::string target = path("old.txt");
};

TEST_F(ReplacedFile, TakesTheSourcesContentsAndTheSourceIsGone) {
  write(source, "new contents");
  // The old text is shorter and different, so leftovers or a replacement that did nothing would
  // both show.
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
  // The failure must come before the target is touched: a removal of the old file first would lose
  // it here.
  EXPECT_FALSE(replaceFile(source.c_str(), target.c_str()));
  EXPECT_EQ(contents(target), "old");
}

// The file a save replaces, in a folder of each test's own.
class WriteTarget : public velq::testing::TestFolder {
protected:
  void write(const std::string& name) const { std::ofstream{path(name)} << "old"; }
  // False where the system lets this program make no symbolic link.
  bool link(const std::string& linked, const std::string& name) {
    std::error_code error;
    // The error-code form reports a refusal through `error` instead of throwing. `linked` is
    // stored as given, so a relative one counts from the folder that holds the link.
    fs::create_symlink(linked, folder / name, error);
    return !error;
  }
  // True when the target exists, is no link itself and is the same file as `name`. The link check
  // is needed because `fs::equivalent` follows links: the path of an unresolved link would
  // otherwise pass as the file behind it.
  bool isFile(const std::optional<std::string>& target, const std::string& name) const {
    return target && !fs::is_symlink(*target) && fs::equivalent(*target, path(name));
  }
};

TEST_F(WriteTarget, OfAMissingFileIsItsName) {
  // A file that does not exist yet is a valid target, so the answer is the name itself and a first
  // save can create it.
  EXPECT_EQ(writeTarget(path("new.dcf").c_str()), path("new.dcf"));
  EXPECT_EQ(writeTarget(nullptr), std::nullopt);
}

TEST_F(WriteTarget, OfAFileTheProcessMayWriteIsThatFile) {
  write("setup.dcf");
  EXPECT_TRUE(isFile(writeTarget(path("setup.dcf").c_str()), "setup.dcf"));
}

TEST_F(WriteTarget, OfAFileTheProcessMayNotWriteIsNothing) {
  write("setup.dcf");
  // Nobody keeps the write permission. The rights are dropped only afterwards, because a superuser
  // may write regardless of these bits.
  fs::permissions(path("setup.dcf"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                  fs::perm_options::replace);
  const velq::testing::UnprivilegedScope unprivileged;
  ASSERT_TRUE(unprivileged.active()) << "the process cannot give up its rights";
  EXPECT_EQ(writeTarget(path("setup.dcf").c_str()), std::nullopt);
}

TEST_F(WriteTarget, OfASymbolicLinkIsTheFileAtTheEndOfItsChainAndRelativeLinksCountFromTheirFolder) {
  write("real.dcf");
  ASSERT_TRUE(fs::create_directory(folder / "links"));
  // This link lies in `links`, so `../real.dcf` leads back to the test folder. Counted from the
  // test folder instead, it would point outside it. Only this first attempt may skip; once it
  // works, the other links are required to.
  if (!link("../real.dcf", "links/middle.dcf")) GTEST_SKIP() << "this system lets the program make no symbolic links";
  ASSERT_TRUE(link("links/middle.dcf", "setup.dcf"));
  ASSERT_TRUE(link(path("setup.dcf"), "absolute.dcf"));
  // Two steps: `setup.dcf` to `links/middle.dcf`, then to `real.dcf`.
  EXPECT_TRUE(isFile(writeTarget(path("setup.dcf").c_str()), "real.dcf"));
  // Three steps, as an absolute link now comes before the two relative ones.
  EXPECT_TRUE(isFile(writeTarget(path("absolute.dcf").c_str()), "real.dcf"));
}

TEST_F(WriteTarget, AReplacementTakesThePermissionsOfTheFileItReplaces) {
  write("setup.dcf");
  // On POSIX systems this is 0640. A new file under the common mask 022 gets 0644, so the two can
  // match only if the permissions were carried over.
  fs::permissions(path("setup.dcf"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                  fs::perm_options::replace);
  const int descriptor = createFileExclusive(path("new.tmp").c_str(), NewFileAccess::Usual).descriptor;
  ASSERT_GE(descriptor, 0);
  EXPECT_TRUE(adoptAttributes(descriptor, path("setup.dcf").c_str()));
  EXPECT_TRUE(closeFile(descriptor));
  EXPECT_EQ(fs::status(path("new.tmp")).permissions(), fs::status(path("setup.dcf")).permissions());
}

TEST_F(WriteTarget, WithNoFileToReplaceANewFileKeepsItsOwnPermissions) {
  const int descriptor = createFileExclusive(path("new.tmp").c_str(), NewFileAccess::Usual).descriptor;
  ASSERT_GE(descriptor, 0);
  // A missing file to copy from is success, not failure, and the new file's permissions stay
  // untouched.
  EXPECT_TRUE(adoptAttributes(descriptor, path("absent.dcf").c_str()));
  EXPECT_TRUE(closeFile(descriptor));
  EXPECT_EQ(fs::status(path("new.tmp")).permissions(), usualPermissions());
}

// A path and the number of characters in its folder part, the last separator included.
struct FolderPart {
  std::string path;
  std::size_t length;
};

TEST(FolderPartLength, ReachesUpToAndWithTheLastSeparator) {
  const std::string native(1, separator);
  // In `a/bc/setup.dcf` the last separator is at index 4, so the length is 5. A path without one
  // gives 0, and `a/` is all folder part. The native separator repeats the check with a backslash
  // on Windows.
  for (const FolderPart& c : {FolderPart{"setup.dcf", 0}, FolderPart{"/setup.dcf", 1},
                              FolderPart{"a/bc/setup.dcf", 5}, FolderPart{"a/", 2},
                              FolderPart{"a" + native + "setup.dcf", 2}}) {
    EXPECT_EQ(folderPartLength(c.path), c.length) << c.path;
  }
}

TEST(Files, RefuseNullPathsAndNegativeDescriptors) {
  EXPECT_EQ(createFileExclusive(nullptr, NewFileAccess::OwnerOnly).descriptor, -1);
  EXPECT_EQ(openTextStream(-1), nullptr);
  EXPECT_FALSE(closeFile(-1));
  EXPECT_FALSE(deleteFile(nullptr));
  // The names given beside a bad argument belong to no file these tests make; the refusal must
  // come from the null or the -1.
  EXPECT_FALSE(adoptAttributes(-1, "velq_files_test_unused.txt"));
  EXPECT_FALSE(replaceFile(nullptr, "velq_files_test_unused.txt"));
  EXPECT_FALSE(replaceFile("velq_files_test_unused.txt", nullptr));
  EXPECT_EQ(openRegularFileForReading(nullptr).refusal, OpenRefusal::CannotOpen);
  EXPECT_EQ(regularFileSize(nullptr), std::nullopt);
}

// ---- Which files open for reading, and which are write targets ----

// Line ends, an end-of-file character and a zero byte: none may be translated.
const std::string fileBytes = "one\r\ntwo\n\x1a" "\0" "end"s;

// Makes a target in the folder and answers its path; nothing where this system cannot make it.
using MakeTarget = std::optional<std::string> (*)(const fs::path& folder);

// One row of the table: the name that ends up in the test's name, the function that makes the
// target, and the refusal expected when it is opened for reading, with `None` for a target that
// opens.
struct TargetCase {
  const char* name;
  MakeTarget make;
  OpenRefusal refusal;
};

// GoogleTest finds this by argument lookup when it prints a parameter; otherwise it would show the
// bytes of the struct.
void PrintTo(const TargetCase& c, std::ostream* stream) { *stream << c.name; }

// Written in binary mode, so that the bytes on disk are exactly those the read test expects.
std::optional<std::string> regularFile(const fs::path& folder) {
  std::ofstream{folder / "data.bin", std::ios::binary} << fileBytes;
  return (folder / "data.bin").string();
}

// A link in the folder to what `linked` makes; nothing where links or the linked file cannot be made.
std::optional<std::string> linkTo(const fs::path& folder, const std::optional<std::string>& linked) {
  // Stays clear when `linked` is empty and no link is tried, so the return has to test both. A
  // link to a missing file is made without error, which the `LinkToMissingFile` case relies on.
  std::error_code error;
  if (linked) fs::create_symlink(*linked, folder / "link.bin", error);
  return linked && !error ? std::optional((folder / "link.bin").string()) : std::nullopt;
}

// Links are expected to give the answer of what they lead to. A maker that returns nothing makes
// the test skip, while `Missing` returns a path on purpose without creating it. The lambdas
// capture nothing and must return exactly `std::optional<std::string>`, or they would not convert
// to `MakeTarget`.
const TargetCase targetCases[] = {
    {"RegularFile", regularFile, OpenRefusal::None},
    {"LinkToRegularFile", [](const fs::path& f) { return linkTo(f, regularFile(f)); }, OpenRefusal::None},
    {"Missing", [](const fs::path& f) { return std::optional((f / "absent.bin").string()); },
     OpenRefusal::CannotOpen},
    {"LinkToMissingFile", [](const fs::path& f) { return linkTo(f, (f / "absent.bin").string()); },
     OpenRefusal::CannotOpen},
    {"Folder",
     [](const fs::path& f) {
       fs::create_directory(f / "data.bin");
       return std::optional((f / "data.bin").string());
     },
     OpenRefusal::NotRegularFile},
    {"Fifo",
     [](const fs::path& f) {
       const std::string path = (f / "data.bin").string();
       return velq::testing::makeFifo(path) ? std::optional(path) : std::nullopt;
     },
     OpenRefusal::NotRegularFile},
    {"DevNull", [](const fs::path&) { return characterDevice("/dev/null"); }, OpenRefusal::NotRegularFile},
    {"DevZero", [](const fs::path&) { return characterDevice("/dev/zero"); }, OpenRefusal::NotRegularFile},
    {"LinkToDevZero", [](const fs::path& f) { return linkTo(f, characterDevice("/dev/zero")); },
     OpenRefusal::NotRegularFile},
    {"Nul", [](const fs::path&) { return windowsDeviceName("NUL"); }, OpenRefusal::NotRegularFile},
    {"Con", [](const fs::path&) { return windowsDeviceName("CON"); }, OpenRefusal::NotRegularFile},
    {"DeviceNamespacePath", [](const fs::path&) { return windowsDeviceName("\\\\.\\NUL"); },
     OpenRefusal::NotRegularFile},
};

// GoogleTest needs these names to be unique and free of spaces and punctuation, so new rows must
// keep to that.
std::string caseName(const testing::TestParamInfo<TargetCase>& info) { return info.param.name; }

// What a path is, itself and through its links; the same before and after shows it was left alone.
std::pair<fs::file_type, fs::file_type> kindOf(const std::string& path) {
  // With an error code these calls do not throw: a missing path simply gives the type `not_found`.
  // The first looks at the link itself, the second at what it leads to.
  std::error_code ignored;
  return {fs::symlink_status(path, ignored).type(), fs::status(path, ignored).type()};
}

// The answer, or nothing when none came within a few seconds: the call runs on a thread of its
// own, left behind should it block, so that a blocking open fails the test instead of hanging it.
std::optional<OpenedFile> openWithinSeconds(const std::string& path) {
  // Shared with the thread, which may still be running after this function gave up: its own copy
  // keeps the promise alive, as the captured copy does for the path.
  auto answer = std::make_shared<std::promise<OpenedFile>>();
  std::future<OpenedFile> future = answer->get_future();
  // Opening a pipe for reading normally waits for a writer, and none ever comes here. Detaching
  // matters: joining, or the destructor of a future from `std::async`, would wait for the blocked
  // call.
  std::thread([answer, path] { answer->set_value(openRegularFileForReading(path.c_str())); }).detach();
  if (future.wait_for(std::chrono::seconds(5)) != std::future_status::ready) return std::nullopt;
  return future.get();
}

std::string readWhole(std::FILE* stream) {
  std::string bytes;
  char buffer[64];
  // Ends at the first read that gives no bytes. Appending by length keeps the zero byte, at which
  // a C string would stop.
  for (std::size_t length; (length = std::fread(buffer, 1, sizeof buffer, stream)) > 0;) bytes.append(buffer, length);
  return bytes;
}

class MadeTarget : public velq::testing::TestFolder, public testing::WithParamInterface<TargetCase> {
protected:
  // A skip here also keeps the test body from running, so the tests may use `*target` without
  // checking it.
  void SetUp() override {
    target = GetParam().make(folder);
    if (!target) GTEST_SKIP() << "this system cannot make this target";
  }

  std::optional<std::string> target;
};

// Adds nothing; a type of its own lets the whole table run here and a shorter list in the other
// suite.
class ReadTarget : public MadeTarget {};

TEST_P(ReadTarget, OpensOnlyARegularFileAsItsBytesAndAnswersAtOnce) {
  // Taken before the open, for comparison at the end: asking must neither create, replace nor
  // remove anything.
  const auto before = kindOf(*target);
  const std::optional<OpenedFile> opened = openWithinSeconds(*target);
  ASSERT_TRUE(opened) << "the open blocked";
  EXPECT_EQ(opened->refusal, GetParam().refusal);
  // Stream and refusal must agree: a stream exactly when there is no refusal.
  EXPECT_EQ(opened->stream != nullptr, GetParam().refusal == OpenRefusal::None);
  if (opened->stream != nullptr) {
    // All 14 bytes count, the zero byte included. Reading follows on the same stream, so it also
    // shows that asking for the size left the position at the start.
    EXPECT_EQ(regularFileSize(opened->stream), fileBytes.size());
    EXPECT_EQ(readWhole(opened->stream), fileBytes);
    EXPECT_EQ(std::fclose(opened->stream), 0);
  }
  EXPECT_EQ(kindOf(*target), before);
}

INSTANTIATE_TEST_SUITE_P(Targets, ReadTarget, testing::ValuesIn(targetCases), caseName);

// Picks the rows refused as no regular file, eight of the twelve. The missing ones are left out
// because a missing file is a valid write target, and the two that open are ordinary files.
std::vector<TargetCase> notRegularFiles() {
  std::vector<TargetCase> cases;
  for (const TargetCase& c : targetCases)
    if (c.refusal == OpenRefusal::NotRegularFile) cases.push_back(c);
  return cases;
}

class SpecialWriteTarget : public MadeTarget {};

TEST_P(SpecialWriteTarget, IsNothingAndStaysAsItWas) {
  const auto before = kindOf(*target);
  // No target may be offered for a pipe, device or folder: a save that replaced it would put a
  // plain file in its place.
  EXPECT_EQ(writeTarget(target->c_str()), std::nullopt);
  EXPECT_EQ(kindOf(*target), before);
}

// Runs only the filtered rows; the skip for targets this system cannot make applies here as well.
INSTANTIATE_TEST_SUITE_P(NotRegularFiles, SpecialWriteTarget, testing::ValuesIn(notRegularFiles()), caseName);

}  // namespace
