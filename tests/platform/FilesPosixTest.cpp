// What a save's replacement keeps on POSIX systems beyond the portable cases: the owner of the
// file it replaces, and links that name a missing file or loop; and the files that only POSIX
// systems refuse to read: sockets, and files the process may not read.
#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "tests/support/TestFolder.h"
#include "tests/support/UnprivilegedScope.h"

namespace {

namespace fs = std::filesystem;
using velq::os::adoptAttributes;
using velq::os::openRegularFileForReading;
using velq::os::OpenRefusal;
using velq::os::writeTarget;

// Builds links, sockets and files with special owners or permissions in a test folder, then asks
// the platform functions what may be written or read. Cases that turn on ownership need a
// privileged process, while the unreadable file needs one without privileges. Each test arranges
// its files first and only then gives up rights or calls the function under test.
constexpr uid_t nobodyUser = 65534;
constexpr gid_t nobodyGroup = 65534;

class PosixWriteTarget : public velq::testing::TestFolder {};

TEST_F(PosixWriteTarget, OfALinkToAMissingFileIsTheFileItNames) {
  // The link holds a relative name, which counts from the link's own folder, so the answer is the
  // full path beside it.
  fs::create_symlink("absent.dcf", folder / "setup.dcf");
  EXPECT_EQ(writeTarget(path("setup.dcf").c_str()), path("absent.dcf"));
}

TEST_F(PosixWriteTarget, OfLinksThatLoopIsNothing) {
  // Each link names the other, so following them never reaches a file.
  fs::create_symlink("second.dcf", folder / "first.dcf");
  fs::create_symlink("first.dcf", folder / "second.dcf");
  EXPECT_EQ(writeTarget(path("first.dcf").c_str()), std::nullopt);
}

TEST_F(PosixWriteTarget, AReplacementTakesTheOwnerAndGroupOfTheFileItReplaces) {
  if (geteuid() != 0) GTEST_SKIP() << "only a privileged process may give a file to another user";
  std::ofstream{path("setup.dcf")} << "old";
  ASSERT_EQ(chown(path("setup.dcf").c_str(), nobodyUser, nobodyGroup), 0);
  // The new file starts out owned by the privileged user, so the ids checked below can only have
  // come from `adoptAttributes`.
  const int descriptor = velq::os::createFileExclusive(path("new.tmp").c_str(), velq::os::NewFileAccess::Usual).descriptor;
  ASSERT_GE(descriptor, 0);
  EXPECT_TRUE(adoptAttributes(descriptor, path("setup.dcf").c_str()));
  struct stat status {};
  ASSERT_EQ(fstat(descriptor, &status), 0);
  EXPECT_EQ(status.st_uid, nobodyUser);
  EXPECT_EQ(status.st_gid, nobodyGroup);
  EXPECT_TRUE(velq::os::closeFile(descriptor));
}

class PosixFileKind : public velq::testing::TestFolder {};

TEST_F(PosixFileKind, ASocketIsNotReadAndIsNoWriteTarget) {
  // A one-letter name, because `sun_path` is a short fixed array that must hold the whole folder
  // path too.
  const std::string socketPath = path("s");
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // Strictly less leaves room for the ending zero, which `address{}` supplies: `copy` writes none.
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  const int socketDescriptor = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socketDescriptor, 0);
  // Binding is what creates the socket's entry in the folder.
  ASSERT_EQ(bind(socketDescriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const velq::os::OpenedFile opened = openRegularFileForReading(socketPath.c_str());
  EXPECT_EQ(opened.stream, nullptr);
  EXPECT_EQ(opened.refusal, OpenRefusal::NotRegularFile);
  EXPECT_EQ(writeTarget(socketPath.c_str()), std::nullopt);
  EXPECT_TRUE(fs::is_socket(socketPath));
  close(socketDescriptor);
}

TEST_F(PosixFileKind, AFileTheProcessMayNotReadCannotBeOpened) {
  write("data.bin", "secret");
  // Even the owner is left without the read permission. This comes before the rights are dropped,
  // and the drop is needed because a superuser reads files whatever their permission bits say.
  fs::permissions(path("data.bin"), fs::perms::owner_write, fs::perm_options::replace);
  const velq::testing::UnprivilegedScope unprivileged;
  ASSERT_TRUE(unprivileged.active()) << "the process cannot give up its rights";
  const velq::os::OpenedFile opened = openRegularFileForReading(path("data.bin").c_str());
  EXPECT_EQ(opened.stream, nullptr);
  EXPECT_EQ(opened.refusal, OpenRefusal::CannotOpen);
}

}  // namespace
