// FIFOs through mkfifo, devices as stat tells them; the file size limit through RLIMIT_FSIZE,
// with SIGXFSZ ignored so that a write past it fails with EFBIG.
#include "tests/support/SystemFileSupport.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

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

}  // namespace velq::testing
