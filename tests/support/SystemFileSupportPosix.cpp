// FIFOs through mkfifo, devices as stat tells them; the file size limit through RLIMIT_FSIZE,
// with SIGXFSZ ignored so that a write past it fails with EFBIG; opens through inotify.
#include "tests/support/SystemFileSupport.h"

#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>

namespace velq::testing {

bool makeFifo(const std::string& path) { return mkfifo(path.c_str(), S_IRUSR | S_IWUSR) == 0; }

std::optional<std::string> characterDevice(const char* path) {
  struct stat status {};
  return stat(path, &status) == 0 && S_ISCHR(status.st_mode) ? std::optional<std::string>(path) : std::nullopt;
}

std::optional<std::string> windowsDeviceName(const char*) { return std::nullopt; }

FileSizeLimit::FileSizeLimit(std::uint64_t bytes) {
  rlimit limit{};
  if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur < bytes) return;
  const rlim_t previous = limit.rlim_cur;
  limit.rlim_cur = bytes;
  // The soft limit may always be raised again up to the hard one, which stays as it is.
  if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return;
  previousLimit_ = previous;
  previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  active_ = true;
}

FileSizeLimit::~FileSizeLimit() {
  if (!active_) return;
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = previousLimit_;
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previousHandler_);
}

FileOpenCounter::FileOpenCounter(const std::string& path) : notifier_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  // Closes are watched too: the system merges an event into the one queued before it when they
  // are alike, so two opens in a row would count as one.
  if (notifier_ >= 0) watch_ = inotify_add_watch(notifier_, path.c_str(), IN_OPEN | IN_CLOSE);
}

FileOpenCounter::~FileOpenCounter() {
  if (notifier_ >= 0) close(notifier_);
}

// An open is reported before the call that made it returns, so every open so far is queued.
std::uint32_t FileOpenCounter::opens() {
  std::uint32_t count = 0;
  alignas(inotify_event) std::array<char, 4096> events{};
  for (;;) {
    const ssize_t length = read(notifier_, events.data(), events.size());
    if (length <= 0) return count;
    for (ssize_t at = 0; at < length;) {
      inotify_event event{};
      std::memcpy(&event, events.data() + at, sizeof event);
      if ((event.mask & IN_OPEN) != 0) ++count;
      at += static_cast<ssize_t>(sizeof event + event.len);
    }
  }
}

}  // namespace velq::testing
