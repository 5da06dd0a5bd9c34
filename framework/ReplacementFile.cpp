// A replacement file: made exclusively beside its target, given what the target keeps, written
// through the descriptor that created it, renamed over the target on commit.
#include "framework/ReplacementFile.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "framework/TempFile.h"
#include "platform/Files.h"

namespace velq {
namespace {

// A target name of this length or more gets a hidden name of this length: a dot and six random
// characters. A shorter one gets as many random characters as it has.
constexpr std::size_t hiddenNameLength = 7;
constexpr std::size_t randomCharacters = hiddenNameLength - 1;

// The template of the new file's path in the target's folder; nothing when the target's path
// ends in its folder and so names no file.
std::optional<std::string> replacementTemplate(const std::string& target) {
  const std::size_t folderLength = os::folderPartLength(target);
  const std::size_t nameLength = target.size() - folderLength;
  if (nameLength == 0) return std::nullopt;
  std::string path = target.substr(0, folderLength);
  if (nameLength >= hiddenNameLength) path += '.';
  path.append(std::min(nameLength, randomCharacters), 'X');
  return path;
}

}  // namespace

ReplacementFile::~ReplacementFile() { discard(); }

bool ReplacementFile::begin(const char* path) {
  discard();
  std::optional<std::string> target = os::writeTarget(path);
  if (!target) return false;
  std::optional<std::string> newPath = replacementTemplate(*target);
  if (!newPath) return false;
  // A random name equal to a missing target's would show a partial file under the target's name.
  const int descriptor = makeTempFile(newPath->data(), 0, os::NewFileAccess::Usual, target->c_str());
  if (descriptor < 0) return false;
  if (os::adoptAttributes(descriptor, target->c_str())) stream_ = os::openTextStream(descriptor);
  if (stream_ == nullptr) {
    os::closeFile(descriptor);
    os::deleteFile(newPath->c_str());
    return false;
  }
  target_ = std::move(*target);
  path_ = std::move(*newPath);
  writeFailed_ = false;
  return true;
}

void ReplacementFile::write(std::string_view text) {
  const bool written = stream_ != nullptr && std::fwrite(text.data(), 1, text.size(), stream_) == text.size() &&
                       std::fflush(stream_) == 0;
  writeFailed_ = writeFailed_ || !written;
}

bool ReplacementFile::commit() {
  if (stream_ == nullptr) return false;
  const bool complete = std::fclose(stream_) == 0 && !writeFailed_;
  stream_ = nullptr;
  const bool committed = complete && os::replaceFile(path_.c_str(), target_.c_str());
  if (committed) path_.clear();
  discard();
  return committed;
}

void ReplacementFile::discard() {
  if (stream_ != nullptr) std::fclose(stream_);
  stream_ = nullptr;
  if (!path_.empty()) os::deleteFile(path_.c_str());
  path_.clear();
  target_.clear();
}

}  // namespace velq
