// Reads a design's text description (statements listed in DesignImage.h) into a Design.
#include "sim/design/DesignImage.h"
#include "sim/design/DesignImageFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <span>
#include <utility>

namespace velq::sim {
namespace {

// Carries a parse failure from deep inside a statement to the line loop, which adds the line.
struct DescriptionError {
  // Holds no line number; parseDesignDescription puts "line N: " in front.
  std::string message;
};

// Being noreturn, it lets the converters below dereference their optional right after the check.
[[noreturn]] void refuse(std::string message) { throw DescriptionError{std::move(message)}; }

std::string quoted(std::string_view text) {
  // Parentheses matter here: braces would build a two-character string from the values 1 and '\''.
  std::string result(1, '\'');
  result.append(text).push_back('\'');
  return result;
}

// Counting '\r' as a blank makes files with CRLF line ends read the same as those with LF.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The blank-separated words of a line, without its comment.
std::vector<std::string_view> wordsOf(std::string_view line) {
  // Without a '#', find gives npos and substr keeps the whole line. The cut comes before
  // splitting, so a name cannot contain '#': "A#1" reads as "A".
  line = line.substr(0, line.find('#'));
  std::vector<std::string_view> words;
  std::size_t position = 0;
  while (position < line.size()) {
    if (isBlank(line[position])) {
      ++position;
      continue;
    }
    std::size_t end = position;
    while (end < line.size() && !isBlank(line[end])) {
      ++end;
    }
    // The words are views into the caller's text and stay valid only as long as it does.
    words.push_back(line.substr(position, end - position));
    position = end;
  }
  return words;
}

std::string nameOf(std::string_view word) {
  for (const char c : word) {
    // Where char is signed, the byte 0xC3 would be negative and print as 0xFFFFFFC3; the cast
    // keeps it to two digits.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x21 || byte > 0x7e) {
      std::array<char, 8> code{};
      std::snprintf(code.data(), code.size(), "0x%02X", byte);
      refuse("a name holds the byte " + std::string(code.data()) + "; names are printable ASCII");
    }
  }
  return std::string(word);
}

// Accepts a word only if the number fills it: "12x" stops early and "" has no digits. A value too
// large for Integer comes back as an error, as does a minus sign for an unsigned type.
template <typename Integer>
std::optional<Integer> integerOf(std::string_view word, int base) {
  Integer value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  if (word.empty() || error != std::errc{} || end != word.data() + word.size()) {
    return std::nullopt;
  }
  return value;
}

// An unsigned number written in decimal or with a 0x prefix in hex.
template <typename Unsigned>
std::optional<Unsigned> unsignedOf(std::string_view word) {
  // from_chars does not take a 0x prefix, so it is cut off first. A bare "0x" leaves an empty
  // word, which integerOf refuses. A leading zero does not mean octal: "010" is ten.
  const bool hex = word.starts_with("0x") || word.starts_with("0X");
  return hex ? integerOf<Unsigned>(word.substr(2), 16) : integerOf<Unsigned>(word, 10);
}

std::uint32_t addressOf(std::string_view word) {
  const auto address = unsignedOf<std::uint32_t>(word);
  if (!address) {
    refuse("address " + quoted(word) + " is not a 32-bit unsigned number");
  }
  return *address;
}

std::uint64_t powerUpOf(std::string_view word) {
  const auto value = unsignedOf<std::uint64_t>(word);
  if (!value) {
    refuse("power-up value " + quoted(word) + " is not a 64-bit unsigned number");
  }
  return *value;
}

// Decimal only, so "0x20" is refused. The empty check must stay first, since the range checks
// dereference the result.
std::uint32_t widthOf(std::string_view word) {
  const auto width = integerOf<std::uint32_t>(word, 10);
  if (!width || *width < image::minimumWidth || *width > image::maximumWidth) {
    refuse("width " + quoted(word) + " is not a number from 1 to 64");
  }
  return *width;
}

bool writableOf(std::string_view word) {
  if (word != "rw" && word != "ro") {
    refuse("access " + quoted(word) + " is neither rw nor ro");
  }
  return word == "rw";
}

std::int32_t flagOf(std::string_view word) {
  const auto flag = integerOf<std::int32_t>(word, 10);
  if (!flag) {
    refuse("flag " + quoted(word) + " is not a 32-bit signed number");
  }
  return *flag;
}

using Words = std::span<const std::string_view>;

// Builds one Design over successive read calls. A refusal can leave it half filled, which is
// harmless because the exception ends the parse and the reader is dropped with it.
class DescriptionReader {
 public:
  // `words` must not be empty, as front() is used unchecked; the line loop skips blank and
  // comment-only lines.
  void read(std::size_t line, const std::vector<std::string_view>& words) {
    line_ = line;
    for (const Statement& statement : statements) {
      if (words.front() != statement.keyword) {
        continue;
      }
      const std::size_t valueCount = words.size() - 1;
      // Optional values come all or none: "parameter" passes with 1 or 3 values and is refused
      // with 2.
      if (valueCount != statement.valueCount &&
          (statement.optionalCount == 0 || valueCount != statement.valueCount + statement.optionalCount)) {
        refuse(std::string(statement.keyword) + " takes " + std::string(statement.form) + ", found " +
               std::to_string(valueCount) + " value(s)");
      }
      // The other statement methods dereference design_ unchecked and rely on this test. A
      // repeated design line passes it and is refused in designStatement.
      if (!design_ && statement.keyword != "design") {
        refuse(std::string(statement.keyword) + " before the design line");
      }
      (this->*statement.apply)(Words(words).subspan(1));
      return;
    }
    refuse("unknown statement " + quoted(words.front()));
  }

  // Moving out leaves design_ engaged but emptied, so this is for one call at the end. The result
  // is empty if no design line was read.
  std::optional<Design> take() { return std::move(design_); }

 private:
  struct Statement {
    std::string_view keyword;
    std::size_t valueCount;
    std::size_t optionalCount;  // values that may follow the required ones, all or none
    std::string_view form;
    void (DescriptionReader::*apply)(Words);
  };
  static const std::array<Statement, 4> statements;

  void designStatement(Words values) {
    if (design_) {
      refuse("a second design line; the first is line " + std::to_string(designLine_));
    }
    design_.emplace();
    design_->name = nameOf(values[0]);
    designLine_ = line_;
  }

  void parameterStatement(Words values) {
    std::string name = nameOf(values[0]);
    claim(parameterLines_, name, "parameter " + quoted(name));
    if (values.size() > 1) {
      if (values[1] != "=") {
        refuse("a power-up value follows '=', not " + quoted(values[1]));
      }
      // Taken before the push_back below, so it is the index the new parameter will get: with two
      // parameters stored, the third gets position 2. Taken afterwards it would be 3, which the
      // encoder refuses as past the last.
      const auto position = static_cast<std::uint32_t>(design_->parameters.size());
      design_->powerUpValues.emplace(position, powerUpOf(values[2]));
    }
    design_->parameters.push_back(std::move(name));
  }

  void registerStatement(Words values) {
    // A braced list is evaluated left to right, so with several bad values the leftmost one is
    // reported.
    DesignRegister reg{nameOf(values[0]), addressOf(values[1]), widthOf(values[2]), writableOf(values[3])};
    claim(registerLines_, reg.name, "register " + quoted(reg.name));
    // The key is the number, not its spelling, so 0x10 and 16 collide, while the message shows the
    // address as written.
    claim(addressLines_, reg.address, "address " + std::string(values[1]));
    design_->registers.push_back(std::move(reg));
  }

  void eventStatement(Words values) { design_->events.push_back({nameOf(values[0]), flagOf(values[1])}); }

  // Records where a lookup key is described, refusing a key described before.
  template <typename Key>
  void claim(std::map<Key, std::size_t>& lines, const Key& key, const std::string& what) {
    // emplace leaves an existing entry untouched, so entry->second is still the line of the first
    // description.
    const auto [entry, isNew] = lines.emplace(key, line_);
    if (!isNew) {
      refuse(what + " is already described on line " + std::to_string(entry->second));
    }
  }

  std::size_t line_ = 0;
  std::size_t designLine_ = 0;
  std::optional<Design> design_;
  // Parameters and registers have separate maps, so a parameter and a register may share a name.
  std::map<std::string, std::size_t> parameterLines_;
  std::map<std::string, std::size_t> registerLines_;
  std::map<std::uint32_t, std::size_t> addressLines_;
};

// The form text is written by hand and must agree with the two counts beside it, since a refusal
// quotes it as the rule. The array size must follow the number of rows.
const std::array<DescriptionReader::Statement, 4> DescriptionReader::statements{{
    {"design", 1, 0, "1 value (name)", &DescriptionReader::designStatement},
    {"parameter", 1, 2, "1 value (design name) or 3 (design name = power-up value)",
     &DescriptionReader::parameterStatement},
    {"register", 4, 0, "4 values (name address width rw|ro)", &DescriptionReader::registerStatement},
    {"event", 2, 0, "2 values (name registered-flag)", &DescriptionReader::eventStatement},
}};

}  // namespace

DesignParseResult parseDesignDescription(std::string_view text) {
  DescriptionReader reader;
  // Declared outside the try so that the handler can name the failing line. Blank and comment
  // lines count too, which keeps the numbers those of an editor.
  std::size_t line = 0;
  try {
    while (!text.empty()) {
      ++line;
      const std::size_t end = text.find('\n');
      const std::vector<std::string_view> words = wordsOf(text.substr(0, end));
      // A last line without a newline empties the text and ends the loop. A final newline does the
      // same, so it adds no extra line.
      text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
      if (!words.empty()) {
        reader.read(line, words);
      }
    }
    std::optional<Design> design = reader.take();
    if (!design) {
      line = std::max<std::size_t>(line, 1);
      refuse("the description has no design line");
    }
    return {std::move(design), {}};
  } catch (const DescriptionError& error) {
    return {std::nullopt, "line " + std::to_string(line) + ": " + error.message};
  }
}

}  // namespace velq::sim
