// A configuration file as lines, and what the tests do with one: the port sections they expect
// after its header, the edits they make to a port's section (a section runs from its section line
// to the next empty line).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace velq::testing {

using Lines = std::vector<std::string>;

// The lines of the file's header, before the first port section.
inline constexpr std::size_t headerLineCount = 8;

inline Lines readLines(const std::string& path) {
  std::ifstream file{path};
  Lines lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

inline void writeLines(const Lines& lines, const std::string& path) {
  std::ofstream file{path};
  for (const std::string& line : lines) file << line << '\n';
}

inline std::string sectionLine(std::uint32_t port) {
  return "[Port " + std::string(1, static_cast<char>('A' + port)) + "]";
}

// What follows the header when each of the four port sections holds the same keys: an empty line,
// the section line and the key lines.
inline Lines portSections(std::span<const char* const> keyLines) {
  Lines lines;
  for (std::uint32_t port = 0; port < 4; ++port) {
    lines.push_back("");
    lines.push_back(sectionLine(port));
    lines.insert(lines.end(), keyLines.begin(), keyLines.end());
  }
  return lines;
}

// The lines of a port's section after its section line.
inline Lines sectionOf(const Lines& lines, std::uint32_t port) {
  auto first = std::find(lines.begin(), lines.end(), sectionLine(port));
  if (first != lines.end()) ++first;
  return {first, std::find(first, lines.end(), "")};
}

// The key's line in a port's section; the end of the lines, and a failed test, when it has none.
inline Lines::iterator lineOf(Lines& lines, std::uint32_t port, const std::string& key) {
  const auto first = std::find(lines.begin(), lines.end(), sectionLine(port));
  const auto last = std::find(first, lines.end(), "");
  const auto line = std::find_if(first, last, [&](const std::string& text) { return text.starts_with(key + "="); });
  EXPECT_NE(line, last) << key << " in " << sectionLine(port);
  return line == last ? lines.end() : line;
}

inline void replaceValue(Lines& lines, std::uint32_t port, const std::string& key, const std::string& value) {
  if (const auto line = lineOf(lines, port, key); line != lines.end()) *line = key + "=" + value + ";";
}

inline void eraseKey(Lines& lines, std::uint32_t port, const std::string& key) {
  if (const auto line = lineOf(lines, port, key); line != lines.end()) lines.erase(line);
}

}  // namespace velq::testing
