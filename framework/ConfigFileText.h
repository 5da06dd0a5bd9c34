// The text of a configuration file as one load reads it: once, whole, each line without its line
// end, and the lookups every key of the load is answered from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/TextFileReader.h"

namespace velq {

class ConfigFileText {
public:
  // Reads the file; status() tells whether it was read. A line ends at a line feed (a carriage
  // return before it belongs to the line end) and is read whole whatever its length; a zero byte
  // ends the line's text.
  explicit ConfigFileText(const char* path);
  // Reading once the whole file was read.
  TextFileReader::Status status() const { return status_; }

  // The first line that contains the text anywhere.
  std::optional<std::string_view> lineContaining(std::string_view text) const;
  // Where the lines after a section's line begin. The section's line is the first line that
  // contains the section text before any '=' of the line, so that no value names a section. A
  // section text may end in a line feed: it then ends its line.
  std::optional<std::size_t> afterSection(std::string_view section);
  // Of the lines that begin at or after `from`, the first that begins with the key directly
  // followed by '=': the rest of that line after the '='. A key holds no '='.
  std::optional<std::string_view> valueAfter(std::string_view key, std::size_t from) const;

private:
  struct KeyLine;
  void index();
  std::string_view keyOf(const KeyLine& line) const;

  TextFileReader::Status status_ = TextFileReader::Status::Reading;
  // Every line followed by a line feed.
  std::string text_;
  // The lines that hold a '=': where each begins and how long its text before the '=' is, in the
  // order of those texts and then of the lines.
  struct KeyLine {
    std::uint32_t start;
    std::uint32_t keyLength;
  };
  static_assert(largestReadableFile < UINT32_MAX, "a line's place must fit its 32 bits");
  std::vector<KeyLine> keyLines_;
  // The sections asked for so far, as a load asks for each port's section once per key.
  std::vector<std::pair<std::string, std::optional<std::size_t>>> sections_;
};

}  // namespace velq
