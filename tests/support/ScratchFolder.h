// A folder of one process's own under the system's temporary folder, for the files of one test
// (or one benchmark): new and empty when made, removed with everything in it when the object goes.
//
// Its name holds the process id, a count of the folders this process made, a random part and the
// name it is made for, and it is made only where nothing of that name exists yet (the way mkdtemp
// makes one), so that no two programs share a folder, whether they are two test programs of one
// build or the same program of two builds run at once (Wine counts process ids in each prefix
// apart, so two Windows programs may have the same one). Needs no GoogleTest: tests name it after
// the running test (tests/support/TestFolder.h).
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace velq::testing {

class ScratchFolder {
public:
  // `owner` says what the folder serves (a test's name, say); it is shortened to a plain part of
  // the name. Throws where the folder cannot be made.
  explicit ScratchFolder(std::string_view owner) {
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    const std::string prefix = "velq-" + std::to_string(processId()) + "-" + std::to_string(++madeCount()) + "-";
    // A name can be taken only by a folder of another Wine prefix's process of the same id, or one
    // an earlier process left: a new random part gives another name.
    for (int attempt = 0; attempt < maximumAttempts; ++attempt) {
      const std::filesystem::path candidate = base / (prefix + randomPart() + "-" + plainName(owner));
      std::error_code error;
      if (std::filesystem::create_directory(candidate, error)) {
        path_ = candidate;
        return;
      }
      if (error && error != std::errc::file_exists)
        throw std::filesystem::filesystem_error("cannot make a scratch folder", candidate, error);
    }
    throw std::runtime_error("no free name for a scratch folder in " + base.string());
  }
  ~ScratchFolder() { remove(); }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path of a file (or folder) of this name in the folder.
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  // The names in the folder, sorted.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

private:
  static constexpr int maximumAttempts = 100;
  static constexpr std::size_t longestOwnerPart = 48;

  static long processId() {
#ifdef _WIN32
    return static_cast<long>(_getpid());
#else
    return static_cast<long>(getpid());
#endif
  }
  static std::atomic<std::uint32_t>& madeCount() {
    static std::atomic<std::uint32_t> count{0};
    return count;
  }
  static std::string randomPart() {
    static constexpr char digits[] = "0123456789abcdef";
    std::uint32_t bits = std::random_device{}();
    std::string part;
    for (int i = 0; i < 8; ++i, bits >>= 4) part += digits[bits & 0xf];
    return part;
  }
  // Letters, digits, '.', '-' and '_' as they are, anything else (a parameterised test's '/') as
  // '_'; long enough to tell the test, short enough to leave room for the paths the tests build
  // inside.
  static std::string plainName(std::string_view owner) {
    std::string name{owner.substr(0, std::min(owner.size(), longestOwnerPart))};
    for (char& c : name) {
      const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                         c == '-' || c == '_';
      if (!plain) c = '_';
    }
    return name;
  }

  // What the tests left is removed however they left it: Windows deletes no read-only file, and a
  // folder the test closed is opened again first. Links are left as they are, not followed. On
  // Windows what lies deeper than the system's path limit is reached in the form of the path that
  // takes any length, tried second: Wine lists no folder in that form past the limit.
  void remove() const {
    if (!removeAll(path_)) {
      if (const std::filesystem::path longForm = anyLength(path_); longForm != path_) removeAll(longForm);
    }
  }
  static bool removeAll(const std::filesystem::path& folder) {
    const auto openUp = [](const std::filesystem::path& entry, bool isFolder) {
      std::error_code ignored;
      std::filesystem::permissions(entry, isFolder ? std::filesystem::perms::owner_all : std::filesystem::perms::owner_write,
                                   std::filesystem::perm_options::add, ignored);
    };
    openUp(folder, true);
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
      std::error_code ignored;
      const std::filesystem::file_status status = entry->symlink_status(ignored);
      if (!std::filesystem::is_symlink(status)) openUp(entry->path(), std::filesystem::is_directory(status));
    }
    std::filesystem::remove_all(folder, error);
    return !error && !std::filesystem::exists(std::filesystem::symlink_status(folder, error));
  }
  static std::filesystem::path anyLength(const std::filesystem::path& path) {
#ifdef _WIN32
    std::error_code error;
    const std::wstring text = std::filesystem::absolute(path, error).make_preferred().wstring();
    if (text.size() > 2 && text[1] == L':') return std::filesystem::path(L"\\\\?\\" + text);
#endif
    return path;
  }

  std::filesystem::path path_;
};

}  // namespace velq::testing
