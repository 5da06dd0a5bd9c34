// File support on POSIX systems: CLOCK_MONOTONIC, TMPDIR, descriptor-level I/O, symbolic links,
// file types, sizes and permissions, and rename.
#include "platform/Files.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <vector>

#include "platform/Environment.h"

namespace velq::os {
namespace {

// As many links as the kernel follows in one path.
constexpr int linkLimit = 40;
constexpr mode_t permissionBits = 07777;
constexpr mode_t everyoneReadWrite = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

// The path a symbolic link names; a relative one counts from the link's folder.
std::optional<std::string> linkTarget(const std::string& link) {
  std::vector<char> text(PATH_MAX);
  const ssize_t length = readlink(link.c_str(), text.data(), text.size());
  if (length < 0 || static_cast<std::size_t>(length) >= text.size()) return std::nullopt;
  const std::string_view target(text.data(), static_cast<std::size_t>(length));
  if (target.starts_with('/')) return std::string(target);
  return link.substr(0, folderPartLength(link)).append(target);
}

// How a file is opened for each use: the access of the open and the mode of its stream.
struct OpeningForm {
  int flags;
  const char* streamMode;
};

constexpr OpeningForm openingForm(FileOpening opening) {
  switch (opening) {
    case FileOpening::Read:
      return {O_RDONLY, "rb"};
    case FileOpening::ReadWrite:
      return {O_RDWR, "r+b"};
    case FileOpening::Rewrite:
      return {O_WRONLY | O_CREAT, "wb"};
  }
  return {O_RDONLY, "rb"};
}

// Only a privileged process may give a file away; for any other the new file stays its own, as a
// file it had written anew would be.
void adoptOwner(int descriptor, const struct stat& replaced) {
  struct stat created {};
  if (fstat(descriptor, &created) == 0 && (created.st_uid != replaced.st_uid || created.st_gid != replaced.st_gid))
    static_cast<void>(fchown(descriptor, replaced.st_uid, replaced.st_gid) == 0);
}

}  // namespace

std::uint32_t tickCountMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const std::uint64_t milliseconds = static_cast<std::uint64_t>(now.tv_sec) * 1000U +
                                     static_cast<std::uint64_t>(now.tv_nsec) / 1'000'000U;
  return static_cast<std::uint32_t>(milliseconds);
}

std::string temporaryDirectory() {
  // An empty TMPDIR names no folder; the usual convention then falls back as if it were unset.
  std::string directory = environmentValue("TMPDIR").value_or(std::string{});
  if (directory.empty()) {
    directory = "/tmp";
  }
  if (directory.back() != '/') {
    directory += '/';
  }
  return directory;
}

CreatedFile createFileExclusive(const char* path, NewFileAccess access) {
  if (path == nullptr) {
    return {};
  }
  // The umask takes its part of the mode, as it does for any file a program creates.
  const mode_t mode = access == NewFileAccess::OwnerOnly ? S_IRUSR | S_IWUSR : everyoneReadWrite;
  const int descriptor = open(path, O_CREAT | O_EXCL | O_RDWR, mode);
  return {descriptor, descriptor < 0 && errno == EEXIST};
}

std::FILE* openTextStream(int descriptor) {
  return descriptor < 0 ? nullptr : fdopen(descriptor, "w");
}

bool closeFile(int descriptor) {
  return descriptor >= 0 && close(descriptor) == 0;
}

bool deleteFile(const char* path) {
  return path != nullptr && unlink(path) == 0;
}

std::optional<std::string> writeTarget(const char* path) {
  if (path == nullptr) {
    return std::nullopt;
  }
  std::string target = path;
  for (int link = 0; link <= linkLimit; ++link) {
    struct stat status {};
    if (lstat(target.c_str(), &status) != 0) {
      // Missing: opening for writing creates it. Any other failure would meet opening as well.
      return errno == ENOENT ? std::optional(target) : std::nullopt;
    }
    if (!S_ISLNK(status.st_mode)) {
      // Decided from the type alone: opening a FIFO for writing would wait for a reader. The
      // effective user decides, as it does when the file is opened.
      const bool writable = S_ISREG(status.st_mode) && faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0;
      return writable ? std::optional(target) : std::nullopt;
    }
    std::optional<std::string> next = linkTarget(target);
    if (!next) {
      return std::nullopt;
    }
    target = std::move(*next);
  }
  return std::nullopt;
}

std::size_t folderPartLength(std::string_view path) {
  const std::size_t separator = path.rfind('/');
  return separator == std::string_view::npos ? 0 : separator + 1;
}

bool adoptAttributes(int descriptor, const char* replaced) {
  if (descriptor < 0 || replaced == nullptr) {
    return false;
  }
  struct stat status {};
  if (stat(replaced, &status) != 0) {
    return errno == ENOENT;
  }
  // A change of owner clears the set-user and set-group bits, so the permissions come after it.
  adoptOwner(descriptor, status);
  return fchmod(descriptor, status.st_mode & permissionBits) == 0;
}

bool replaceFile(const char* source, const char* target) {
  return source != nullptr && target != nullptr && std::rename(source, target) == 0;
}

OpenedFile openRegularFile(const char* path, FileOpening opening) {
  if (path == nullptr) {
    return {};
  }
  const bool creates = opening == FileOpening::Rewrite;
  struct stat status {};
  if (stat(path, &status) != 0) {
    if (!creates || errno != ENOENT) {
      return {};
    }
  } else if (!S_ISREG(status.st_mode)) {
    // Refused by its type before anything opens it: opening a device may act on it.
    return {nullptr, OpenRefusal::NotRegularFile};
  }
  // Without waiting, should a FIFO have taken the name since; what was opened is checked again,
  // and only then emptied.
  const OpeningForm form = openingForm(opening);
  const int descriptor = open(path, form.flags | O_NONBLOCK | O_CLOEXEC, everyoneReadWrite);
  if (descriptor < 0) {
    return {};
  }
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    return {nullptr, OpenRefusal::NotRegularFile};
  }
  const int flags = fcntl(descriptor, F_GETFL);
  std::FILE* stream = nullptr;
  if (flags != -1 && fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) == 0 &&
      (!creates || ftruncate(descriptor, 0) == 0)) {
    stream = fdopen(descriptor, form.streamMode);
  }
  if (stream == nullptr) {
    close(descriptor);
    return {};
  }
  return {stream, OpenRefusal::None};
}

std::optional<std::uint64_t> regularFileSize(std::FILE* stream) {
  struct stat status {};
  if (stream == nullptr || fstat(fileno(stream), &status) != 0 || !S_ISREG(status.st_mode)) {
    return std::nullopt;
  }
  return static_cast<std::uint64_t>(status.st_size);
}

}  // namespace velq::os
