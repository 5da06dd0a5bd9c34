// Temporary files: names from a process-wide counter, created exclusively through the platform.
#include "framework/TempFile.h"

#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/Files.h"

namespace velq {
namespace {

constexpr std::string_view placeholder = "XXXXXX";
constexpr std::string_view nameAlphabet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int maximumAttempts = 32767;
// Coprime to 62^6: stepping by it comes back to a name only after every name was tried.
constexpr std::uint64_t attemptStep = 7777;

constexpr std::string_view coefficientFileName = "coef-XXXXXX.tiff";
constexpr std::size_t coefficientSuffixLength = 5;  // ".tiff"
constexpr std::size_t coefficientPathCapacity = 260;
// A folder path shorter than this leaves room for the file name and its terminator.
constexpr std::size_t coefficientDirectoryLimit = 243;
static_assert(coefficientDirectoryLimit + coefficientFileName.size() <= coefficientPathCapacity);

std::atomic<std::uint64_t> nameCounter{0};

void writeName(char* placeholderStart, std::uint64_t value) {
  for (std::size_t position = 0; position < placeholder.size(); ++position) {
    placeholderStart[position] = nameAlphabet[value % nameAlphabet.size()];
    value /= nameAlphabet.size();
  }
}

}  // namespace

int makeTempFile(char* pathTemplate, std::size_t suffixLength, os::NewFileAccess access) {
  if (pathTemplate == nullptr) {
    return -1;
  }
  const std::size_t length = std::strlen(pathTemplate);
  // Written so that no huge suffix length can wrap the subtraction.
  if (length < placeholder.size() || length - placeholder.size() < suffixLength) {
    return -1;
  }
  char* const placeholderStart = pathTemplate + (length - placeholder.size() - suffixLength);
  if (std::string_view{placeholderStart, placeholder.size()} != placeholder) {
    return -1;
  }

  const std::uint64_t tick = os::tickCountMilliseconds();
  std::uint64_t value = nameCounter.fetch_add(tick) + tick;
  for (int attempt = 0; attempt < maximumAttempts; ++attempt) {
    writeName(placeholderStart, value);
    const os::CreatedFile created = os::createFileExclusive(pathTemplate, access);
    if (created.descriptor >= 0) {
      return created.descriptor;
    }
    // Any other failure, a missing folder say, would meet every other name as well.
    if (!created.nameTaken) {
      break;
    }
    value = nameCounter.fetch_add(attemptStep) + attemptStep;
  }
  pathTemplate[0] = '\0';
  return -1;
}

std::unique_ptr<char[]> createCoefficientTempFile() {
  const std::string directory = os::temporaryDirectory();
  if (directory.empty() || directory.size() >= coefficientDirectoryLimit) {
    return nullptr;
  }
  auto path = std::make_unique<char[]>(coefficientPathCapacity);
  directory.copy(path.get(), directory.size());
  coefficientFileName.copy(path.get() + directory.size(), coefficientFileName.size());
  const int descriptor = makeTempFile(path.get(), coefficientSuffixLength);
  if (descriptor < 0) {
    return nullptr;
  }
  os::closeFile(descriptor);
  return path;
}

void removeTempFile(std::unique_ptr<char[]> path) {
  if (path != nullptr) {
    os::deleteFile(path.get());
  }
}

}  // namespace velq
