// Line rules, key normalisation and the locked operations of IniSettings.
#include "framework/IniSettings.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <utility>

#include "framework/templates/RecursiveMutexGuard.h"

namespace velq {

namespace {

using templates::platform::RecursiveMutexGuard;

// Reading, set and listSection all split or join on this text and use its size, so changing it
// here changes the stored key form everywhere.
constexpr std::string_view kSectionSeparator = "::";

// The cast matters: isspace is undefined for a negative char, which bytes above 127 are where char
// is signed.
bool isLocaleSpace(char c) {
  return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isLocaleSpace(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && isLocaleSpace(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// The cut is at the first '#' wherever it stands, so a value cannot hold one: "a=1#2" is read as
// "a=1". Without a '#', find gives npos and substr keeps the whole line.
std::string_view withoutComment(std::string_view line) {
  return line.substr(0, line.find('#'));
}

}  // namespace

IniSettings::IniSettings(bool sectionsEnabled, bool caseSensitive)
    : sectionsEnabled_(sectionsEnabled), caseSensitive_(caseSensitive) {}

// After a switch to case-insensitive keys, a key stored as "gain" is no longer found, because
// lookup then searches for "GAIN".
void IniSettings::setFlags(bool sectionsEnabled, bool caseSensitive) {
  sectionsEnabled_ = sectionsEnabled;
  caseSensitive_ = caseSensitive;
}

std::string IniSettings::normalised(std::string text) const {
  if (!caseSensitive_) {
    for (char& c : text) {
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  return text;
}

bool IniSettings::load(const std::string& path, bool append, bool overwrite) {
  // loadText takes the same mutex again, which works only because the mutex is recursive.
  RecursiveMutexGuard guard(mutex_);
  // Binary mode passes the bytes on as stored; the carriage return of a "\r\n" line end is removed
  // later by trimmed.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return false;
  }
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  loadText(text, append, overwrite);
  return true;
}

void IniSettings::loadText(std::string_view text, bool append, bool overwrite) {
  RecursiveMutexGuard guard(mutex_);
  if (!append) {
    entries_.clear();
  }
  // Starts empty for each text, so appended text does not continue the last section of the text
  // before it.
  std::string section;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    readLine(text.substr(0, end), section, overwrite);
    // The last line may lack its line feed; then everything left is removed, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}

void IniSettings::readLine(std::string_view line, std::string& section, bool overwrite) {
  line = trimmed(withoutComment(line));
  if (line.empty()) {
    return;
  }
  if (!sectionsEnabled_) {
    readKeyLine(line, section, overwrite);
    return;
  }
  if (line.front() == '[') {
    // "[]" or a lone "[" is skipped and the current section stays in force. "[ ]" is long enough
    // to pass and sets an empty name, so the lines after it are dropped.
    if (line.size() <= 2) {
      return;
    }
    // A line that opens with '[' but does not end with ']' falls through and is read as a key
    // line.
    if (line.back() == ']') {
      section = normalised(std::string(trimmed(line.substr(1, line.size() - 2))));
      return;
    }
  }
  // Lines before the first section, and under a section without a name, belong to no section.
  if (!section.empty()) {
    readKeyLine(line, section, overwrite);
  }
}

void IniSettings::readKeyLine(std::string_view line, const std::string& section, bool overwrite) {
  // The first '=' splits the line, so "a = b = c" gives key "a" and value "b = c".
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) {
    return;
  }
  std::string fullKey(trimmed(line.substr(0, equals)));
  if (sectionsEnabled_) {
    fullKey = section + std::string(kSectionSeparator) + fullKey;
  }
  fullKey = normalised(std::move(fullKey));
  const std::string value(trimmed(line.substr(equals + 1)));
  // For a key repeated within one text, the last line wins with overwrite and the first without
  // it.
  if (overwrite) {
    entries_.insert_or_assign(std::move(fullKey), value);
  } else {
    entries_.try_emplace(std::move(fullKey), value);
  }
}

const std::string& IniSettings::lookup(const std::string& fullKey, bool* found) const {
  RecursiveMutexGuard guard(mutex_);
  const auto entry = entries_.find(normalised(fullKey));
  const bool isStored = entry != entries_.end();
  if (found != nullptr) {
    *found = isStored;
  }
  return isStored ? entry->second : defaultValue_;
}

bool IniSettings::set(const std::string& fullKey, const std::string& value) {
  RecursiveMutexGuard guard(mutex_);
  if (fullKey.empty()) {
    return false;
  }
  if (sectionsEnabled_) {
    // The first separator counts: "a::b::c" is key "b::c" in section "a". For "a::" the separator
    // is at 1 and 1 + 2 equals the length 3, so it is refused.
    const std::size_t separator = fullKey.find(kSectionSeparator);
    if (separator == std::string::npos || separator == 0 ||
        separator + kSectionSeparator.size() == fullKey.size()) {
      return false;
    }
  }
  entries_.insert_or_assign(normalised(fullKey), value);
  return true;
}

std::set<std::string> IniSettings::listSection(const std::string& section) const {
  std::set<std::string> keys;
  if (!sectionsEnabled_) {
    return keys;
  }
  const std::string sectionName = normalised(section);
  for (const auto& [fullKey, value] : entries_) {
    const std::size_t separator = fullKey.find(kSectionSeparator);
    // Keys come back without their section: for "AB::CD" the separator is at 2 and the key starts
    // at 4, giving "CD". They have their stored form, upper-cased if they were stored that way.
    if (separator != std::string::npos &&
        std::string_view(fullKey).substr(0, separator) == sectionName) {
      keys.insert(fullKey.substr(separator + kSectionSeparator.size()));
    }
  }
  return keys;
}

}  // namespace velq
