// The bounded, non-blocking reader of configuration and LUT files.
#include "framework/TextFileReader.h"

#include <optional>

#include "platform/Files.h"

namespace velq {
namespace {

// A file larger than the bound is refused from its size, before any of it is read; the bound on
// the read still catches one that grows meanwhile.
TextFileReader::Status statusBySize(std::FILE* file) {
  const std::optional<std::uint64_t> size = os::regularFileSize(file);
  return size && *size > largestReadableFile ? TextFileReader::Status::Unreadable : TextFileReader::Status::Reading;
}

}  // namespace

TextFileReader::TextFileReader(const char* path) {
  const os::OpenedFile opened = os::openRegularFileForReading(path);
  file_ = opened.stream;
  ownsFile_ = true;
  if (file_ != nullptr) status_ = statusBySize(file_);
  else status_ = opened.refusal == os::OpenRefusal::NotRegularFile ? Status::NotRegularFile : Status::CannotOpen;
}

TextFileReader::TextFileReader(std::FILE* stream) : file_(stream) {
  if (file_ == nullptr) return;
  // What an earlier read or write left of the stream's state is not this read's; the seek also
  // writes out what the stream still holds, so the size is the whole file's.
  std::clearerr(file_);
  status_ = std::fseek(file_, 0, SEEK_SET) == 0 ? statusBySize(file_) : Status::Unreadable;
}

TextFileReader::TextFileReader(std::string_view bytes) : status_(Status::Reading), bytes_(bytes) {}

TextFileReader::~TextFileReader() {
  if (ownsFile_ && file_ != nullptr) std::fclose(file_);
}

bool TextFileReader::fill() {
  if (file_ == nullptr || status_ != Status::Reading) return false;
  const std::size_t read = std::fread(buffer_.data(), 1, buffer_.size(), file_);
  position_ = 0;
  bytesRead_ += read;
  const bool unreadable = bytesRead_ > largestReadableFile || std::ferror(file_) != 0;
  if (unreadable) status_ = Status::Unreadable;
  bytes_ = std::string_view(buffer_.data(), unreadable ? 0 : read);
  return !bytes_.empty();
}

int TextFileReader::peekByte() {
  if (position_ == bytes_.size() && !fill()) return EOF;
  return static_cast<unsigned char>(bytes_[position_]);
}

int TextFileReader::nextCharacter() {
  const int byte = peekByte();
  if (byte == EOF) return EOF;
  ++position_;
  if (byte == '\r' && peekByte() == '\n') {
    ++position_;
    return '\n';
  }
  return byte;
}

bool TextFileReader::next(std::string& piece, std::size_t limit) {
  piece.clear();
  bool any = false;
  while (piece.size() < limit) {
    const int character = nextCharacter();
    if (character == EOF) break;
    any = true;
    if (character == '\n') break;
    piece.push_back(static_cast<char>(character));
  }
  if (status_ != Status::Reading) {
    piece.clear();
    return false;
  }
  return any;
}

}  // namespace velq
