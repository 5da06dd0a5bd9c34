// Windows has neither FIFOs nor device files in its file system, nor a limit on the size of the
// files a process writes; its devices are names.
#include "tests/support/SystemFileSupport.h"

namespace velq::testing {

bool makeFifo(const std::string&) { return false; }

std::optional<std::string> characterDevice(const char*) { return std::nullopt; }

std::optional<std::string> windowsDeviceName(const char* name) { return std::string(name); }

FileSizeLimit::FileSizeLimit(std::uint64_t) {}
FileSizeLimit::~FileSizeLimit() = default;

FileOpenCounter::FileOpenCounter(const std::string&) {}
FileOpenCounter::~FileOpenCounter() = default;
std::uint32_t FileOpenCounter::opens() { return 0; }

}  // namespace velq::testing
