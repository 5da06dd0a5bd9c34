// Temporary files: names from a process-wide counter, created exclusively through the platform.
#include "framework/TempFile.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/Files.h"

namespace velq {
namespace {

constexpr char placeholderCharacter = 'X';
constexpr std::size_t longestPlaceholder = 6;
constexpr std::string_view nameAlphabet =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::uint64_t maximumAttempts = 32767;
// Coprime to every power of 62: stepping by it comes back to a name only after every name of
// the placeholder's length was tried.
constexpr std::uint64_t attemptStep = 7777;

constexpr std::string_view coefficientFileName = "coef-XXXXXX.tiff";
constexpr std::size_t coefficientSuffixLength = 5;  // ".tiff"
constexpr std::size_t coefficientPathCapacity = 260;
// A folder path shorter than this leaves room for the file name and its terminator.
constexpr std::size_t coefficientDirectoryLimit = 243;
static_assert(coefficientDirectoryLimit + coefficientFileName.size() <= coefficientPathCapacity);

std::atomic<std::uint64_t> nameCounter{0};

void writeName(char* placeholderStart, std::size_t placeholderLength, std::uint64_t value) {
  for (std::size_t position = 0; position < placeholderLength; ++position) {
    placeholderStart[position] = nameAlphabet[value % nameAlphabet.size()];
    value /= nameAlphabet.size();
  }
}

// The X that end just before the suffix, at most the longest placeholder.
std::size_t placeholderLengthBefore(const char* pathTemplate, std::size_t suffixStart) {
  std::size_t length = 0;
  while (length < longestPlaceholder && length < suffixStart &&
         pathTemplate[suffixStart - length - 1] == placeholderCharacter) {
    ++length;
  }
  return length;
}

// More attempts than there are names would only try names again.
std::uint64_t attemptLimit(std::size_t placeholderLength) {
  std::uint64_t names = 1;
  for (std::size_t position = 0; position < placeholderLength && names < maximumAttempts; ++position) {
    names *= nameAlphabet.size();
  }
  return std::min(names, maximumAttempts);
}

char asciiLower(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

bool isAvoided(std::string_view path, const char* avoidedPath) {
  return avoidedPath != nullptr && std::ranges::equal(path, std::string_view{avoidedPath}, {}, asciiLower, asciiLower);
}

}  // namespace

int makeTempFile(char* pathTemplate, std::size_t suffixLength, os::NewFileAccess access, const char* avoidedPath) {
  if (pathTemplate == nullptr) {
    return -1;
  }
  const std::size_t length = std::strlen(pathTemplate);
  if (length < suffixLength) {
    return -1;
  }
  const std::size_t suffixStart = length - suffixLength;
  const std::size_t placeholderLength = placeholderLengthBefore(pathTemplate, suffixStart);
  if (placeholderLength == 0) {
    return -1;
  }
  char* const placeholderStart = pathTemplate + (suffixStart - placeholderLength);

  const std::uint64_t tick = os::tickCountMilliseconds();
  std::uint64_t value = nameCounter.fetch_add(tick) + tick;
  const std::uint64_t attempts = attemptLimit(placeholderLength);
  for (std::uint64_t attempt = 0; attempt < attempts; ++attempt) {
    writeName(placeholderStart, placeholderLength, value);
    if (!isAvoided(pathTemplate, avoidedPath)) {
      const os::CreatedFile created = os::createFileExclusive(pathTemplate, access);
      if (created.descriptor >= 0) {
        return created.descriptor;
      }
      // Any other failure, a missing folder say, would meet every other name as well.
      if (!created.nameTaken) {
        break;
      }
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
