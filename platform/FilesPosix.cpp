// File support on POSIX systems: CLOCK_MONOTONIC, TMPDIR, descriptor-level I/O and rename.
#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "platform/Environment.h"

namespace velq::os {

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

int createFileExclusive(const char* path) {
  if (path == nullptr) {
    return -1;
  }
  return open(path, O_CREAT | O_EXCL | O_RDWR, S_IRUSR | S_IWUSR);
}

bool closeFile(int descriptor) {
  return descriptor >= 0 && close(descriptor) == 0;
}

bool deleteFile(const char* path) {
  return path != nullptr && unlink(path) == 0;
}

bool replaceFile(const char* source, const char* target) {
  return source != nullptr && target != nullptr && std::rename(source, target) == 0;
}

}  // namespace velq::os
