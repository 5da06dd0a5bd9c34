// What tests of file code use that only some systems have: FIFOs, devices, a limit on the size of
// the files the process writes, and a count of the times a file is opened.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace velq::testing {

// Makes a FIFO (a named pipe read and written like a file) at path; false where the system has
// none or refuses.
bool makeFifo(const std::string& path);

// The path when it names a character device on this system ("/dev/null"); nothing elsewhere.
std::optional<std::string> characterDevice(const char* path);

// A name that Windows takes for a device wherever it stands ("NUL", "CON"); nothing elsewhere,
// where it would be an ordinary file name.
std::optional<std::string> windowsDeviceName(const char* name);

// While the scope lives, writing a file beyond the given size fails, as on a full disk, instead of
// ending the process. Inactive where the system sets no such limit or the process may not lower
// it and raise it again.
class FileSizeLimit {
public:
  explicit FileSizeLimit(std::uint64_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  bool active() const { return active_; }

private:
  bool active_ = false;
  std::uint64_t previousLimit_ = 0;
  // What the signal that a write past the limit raises did before.
  void (*previousHandler_)(int) = nullptr;
};

// Counts the times an existing file is opened, by any path to it, while the object lives. Inactive
// where the system does not tell.
class FileOpenCounter {
public:
  explicit FileOpenCounter(const std::string& path);
  ~FileOpenCounter();
  FileOpenCounter(const FileOpenCounter&) = delete;
  FileOpenCounter& operator=(const FileOpenCounter&) = delete;

  bool active() const { return watch_ >= 0; }
  // The opens since the last call (or the start).
  std::uint32_t opens();

private:
  int notifier_ = -1;
  int watch_ = -1;
};

}  // namespace velq::testing
