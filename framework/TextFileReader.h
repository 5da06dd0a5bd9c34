// Reading the text files the applets take from their users (configuration and LUT files): only a
// regular file is opened, one larger than a fixed size is refused from its size before any of it is
// read, it is read once from its start, at most up to that size should it grow meanwhile, and its
// line ends read alike on every system.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace velq {

// Far above any file the applets write: a LUT file of three tables of 65536 entries has about
// 4 MB, a configuration file less than 1 MB. A larger file is refused before it is used.
inline constexpr std::uint64_t largestReadableFile = std::uint64_t{16} << 20;

class TextFileReader {
public:
  enum class Status {
    Reading,
    // Missing, or the process may not read it.
    CannotOpen,
    // A FIFO, device, folder or socket: refused at once, nothing read from it.
    NotRegularFile,
    // More than largestReadableFile bytes, or a read that failed: what was read is not the file.
    Unreadable,
  };

  explicit TextFileReader(const char* path);
  // The same reading of a file opened already (a regular one), from its start; the stream stays
  // open and its owner's.
  explicit TextFileReader(std::FILE* stream);
  // The same reading over bytes already in memory; no bound applies to them.
  explicit TextFileReader(std::string_view bytes);
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;
  ~TextFileReader();

  Status status() const { return status_; }

  // The next piece of the file: the rest of the current line without its line end, or, when the
  // line end does not come within `limit` characters (the line end counted), the next `limit`
  // characters of the line. A carriage return before a line feed is part of the line end. False,
  // with piece empty, at the end of the file and once the status is no longer Reading.
  bool next(std::string& piece, std::size_t limit = std::string::npos);

private:
  // The next byte with CR LF read as LF, or EOF.
  int nextCharacter();
  int peekByte();
  bool fill();

  std::FILE* file_ = nullptr;
  bool ownsFile_ = false;
  Status status_ = Status::CannotOpen;
  std::array<char, 1 << 16> buffer_{};
  // What is read from: the part of the buffer the last read filled, or the bytes in memory.
  std::string_view bytes_;
  std::size_t position_ = 0;
  std::uint64_t bytesRead_ = 0;
};

}  // namespace velq
