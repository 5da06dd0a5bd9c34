// One read of a configuration file and the index its keys are looked up in.
#include "framework/ConfigFileText.h"

#include <algorithm>

namespace velq {

// Only a status of Reading keeps the text. After any other status the lines read so far are
// cleared and index() does not run, so lookups find nothing rather than half a file.
ConfigFileText::ConfigFileText(const char* path) {
  TextFileReader reader(path);
  std::string line;
  while (reader.next(line)) text_.append(line.substr(0, line.find('\0'))).push_back('\n');
  status_ = reader.status();
  if (status_ == TextFileReader::Status::Reading) index();
  else text_.clear();
}

void ConfigFileText::index() {
  for (std::size_t start = 0; start < text_.size();) {
    // Cannot miss, as the constructor ends every line with a line feed.
    const std::size_t end = text_.find('\n', start);
    // Counted from the line's start, so it is also the key's length. The first '=' decides:
    // "a=b=c" has the key "a" and the value "b=c".
    const std::size_t equals = std::string_view(text_).substr(start, end - start).find('=');
    if (equals != std::string_view::npos)
      keyLines_.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(equals)});
    start = end + 1;
  }
  // Lines of one key stay in file order.
  std::stable_sort(keyLines_.begin(), keyLines_.end(),
                   [this](const KeyLine& a, const KeyLine& b) { return keyOf(a) < keyOf(b); });
}

std::string_view ConfigFileText::keyOf(const KeyLine& line) const {
  return std::string_view(text_).substr(line.start, line.keyLength);
}

std::optional<std::string_view> ConfigFileText::lineContaining(std::string_view text) const {
  const std::size_t found = text_.find(text);
  // Covers npos and also an empty search in an empty text, which is found at 0.
  if (found >= text_.size()) return std::nullopt;
  const std::size_t start = text_.rfind('\n', found) + 1;  // npos + 1 is the text's start
  return std::string_view(text_).substr(start, text_.find('\n', found) - start);
}

std::optional<std::size_t> ConfigFileText::afterSection(std::string_view section) {
  const auto known = std::find_if(sections_.begin(), sections_.end(),
                                  [section](const auto& entry) { return entry.first == section; });
  // A section that was not found is remembered too, as an empty optional.
  if (known != sections_.end()) return known->second;
  std::optional<std::size_t> after;
  for (std::size_t start = 0; start < text_.size();) {
    const std::size_t found = text_.find(section, start);
    if (found >= text_.size()) break;
    const std::size_t lineStart = text_.rfind('\n', found) + 1;
    const std::size_t lineEnd = text_.find('\n', found) + 1;
    // Past a '=' the line holds a value; the rest of it names no section either.
    if (std::string_view(text_).substr(lineStart, found - lineStart).find('=') == std::string_view::npos) {
      after = lineEnd;
      break;
    }
    start = lineEnd;
  }
  sections_.emplace_back(section, after);
  return after;
}

std::optional<std::string_view> ConfigFileText::valueAfter(std::string_view key, std::size_t from) const {
  // Must order as index() does, by key and then by place, or the binary search goes wrong.
  const auto before = [this, from](const KeyLine& line, std::string_view wanted) {
    const std::string_view lineKey = keyOf(line);
    return lineKey < wanted || (lineKey == wanted && line.start < from);
  };
  // In "a=1\n[p]\na=2\n" with from 8, the "a" at 0 sorts before the target and the one at 8 does
  // not; its value starts at 8 + 1 + 1 = 10 and is "2".
  const auto line = std::lower_bound(keyLines_.begin(), keyLines_.end(), key, before);
  if (line == keyLines_.end() || keyOf(*line) != key) return std::nullopt;
  const std::size_t value = std::size_t{line->start} + line->keyLength + 1;
  return std::string_view(text_).substr(value, text_.find('\n', value) - value);
}

}  // namespace velq
