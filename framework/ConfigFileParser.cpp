// Line forms, piece-wise search and locale-free numbers of configuration files.
#include "framework/ConfigFileParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <system_error>
#include <type_traits>

#include "framework/AppletError.h"
#include "framework/Log.h"
#include "framework/NumberText.h"
#include "framework/TempFile.h"
#include "platform/Files.h"

namespace velq {
namespace {

constexpr std::string_view fileTypeMark = ".dcf";
constexpr std::string_view header = "[Kamerasektion]\n\nConfigFileVersion=2.0;\n";
constexpr std::string_view headerSection = "[Kamerasektion]\n";
constexpr std::string_view notFoundValue = "Error";
// A new file is written in the folder of the file it replaces under this name, the X made
// unique; short, so that a target name at the system's length limit still saves.
constexpr std::string_view saveFileName = ".dcf-XXXXXX.tmp";
constexpr std::size_t saveFileSuffixLength = 4;  // ".tmp"
constexpr int doublePrecision = 12;
// What the C library counts as white space in the "C" locale.
constexpr std::string_view cSpace = " \t\n\v\f\r";

// Reads a file from its start in the pieces the format is searched in: one line each, a line of
// more than 255 characters as several pieces.
class PieceReader {
public:
  explicit PieceReader(std::FILE* file) : file_(file) {
    if (file_ != nullptr) std::rewind(file_);
  }

  // The next piece, up to a zero byte in it; nothing at the end of the file.
  std::optional<std::string_view> next() {
    if (file_ == nullptr || std::fgets(buffer_.data(), static_cast<int>(buffer_.size()), file_) == nullptr)
      return std::nullopt;
    return std::string_view(buffer_.data());
  }

private:
  std::FILE* file_;
  std::array<char, 256> buffer_{};
};

// The index-th run of characters other than the delimiters, the way strtok splits a text; empty
// when there are fewer runs.
std::string_view token(std::string_view text, std::string_view delimiters, std::size_t index) {
  for (;;) {
    const std::size_t start = text.find_first_not_of(delimiters);
    if (start == std::string_view::npos) return {};
    text.remove_prefix(start);
    const std::size_t end = text.find_first_of(delimiters);
    if (index == 0) return text.substr(0, end);
    if (end == std::string_view::npos) return {};
    text.remove_prefix(end);
    --index;
  }
}

std::string keyLine(std::string_view key, std::string_view value, std::string_view quote) {
  std::string line(key);
  line.append("=").append(quote).append(value).append(quote).append(";\n");
  return line;
}

template <typename Number, typename... Format>
std::string numberText(Number value, Format... format) {
  std::array<char, 32> text{};
  char* const end = std::to_chars(text.data(), text.data() + text.size(), value, format...).ptr;
  return {text.data(), end};
}

struct SignedText {
  bool negative;
  std::string_view rest;
};

// Leading white space and one sign taken off, as the C library's conversions read a number.
SignedText splitSign(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(cSpace), text.size()));
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return {negative, text};
}

}  // namespace

Fg_ConfigFileParser::Fg_ConfigFileParser(LogFile* log, const char* fileName, bool forReading) : log_(log) {
  if (checkFileType(fileName) && checkFileExist(fileName)) file_ = std::fopen(fileName, forReading ? "r" : "r+");
}

Fg_ConfigFileParser::~Fg_ConfigFileParser() { closeFile(); }

bool Fg_ConfigFileParser::checkFileType(const char* fileName) {
  return fileName != nullptr && std::string_view(fileName).find(fileTypeMark) != std::string_view::npos;
}

bool Fg_ConfigFileParser::checkFileExist(const char* fileName) {
  std::FILE* file = fileName != nullptr ? std::fopen(fileName, "r") : nullptr;
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

bool Fg_ConfigFileParser::setSaveFile(const char* fileName) {
  closeFile();
  if (!checkFileType(fileName)) {
    if (log_ != nullptr) log_->error("Config File is Invalid");
    return false;
  }
  if (!beginSaveFile(fileName)) {
    if (log_ != nullptr) log_->error("Config File: fopen failed");
    return false;
  }
  return true;
}

// The new file is made beside the file it replaces, so that putting it in place is one rename,
// and it is given what opening that file for writing would have kept of it.
bool Fg_ConfigFileParser::beginSaveFile(const char* fileName) {
  std::optional<std::string> target = os::writeTarget(fileName);
  if (!target) return false;
  std::string path = target->substr(0, os::folderPartLength(*target)).append(saveFileName);
  const int descriptor = makeTempFile(path.data(), saveFileSuffixLength, os::NewFileAccess::Usual);
  if (descriptor < 0) return false;
  if (os::adoptAttributes(descriptor, target->c_str())) file_ = os::openTextStream(descriptor);
  if (file_ == nullptr) {
    os::closeFile(descriptor);
    os::deleteFile(path.c_str());
    return false;
  }
  saveTarget_ = std::move(*target);
  savePath_ = std::move(path);
  writeFailed_ = false;
  return true;
}

bool Fg_ConfigFileParser::commitSaveFile() {
  if (savePath_.empty()) return false;
  const bool complete = std::fclose(file_) == 0 && !writeFailed_;
  file_ = nullptr;
  const bool committed = complete && os::replaceFile(savePath_.c_str(), saveTarget_.c_str());
  if (committed) savePath_.clear();
  closeFile();
  return committed;
}

void Fg_ConfigFileParser::closeFile() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
  if (!savePath_.empty()) os::deleteFile(savePath_.c_str());
  savePath_.clear();
}

void Fg_ConfigFileParser::writeLine(std::string_view line) {
  const bool written = file_ != nullptr && std::fwrite(line.data(), 1, line.size(), file_) == line.size() &&
                       std::fflush(file_) == 0;
  writeFailed_ = writeFailed_ || !written;
}

void Fg_ConfigFileParser::writeConfigFileHeader() { writeLine(header); }

void Fg_ConfigFileParser::writeConfigFile(std::string_view key, std::string_view text) {
  writeLine(keyLine(key, text, "'"));
}

void Fg_ConfigFileParser::writeConfigFileValue(std::string_view key, std::string_view text) {
  writeLine(keyLine(key, text, ""));
}

void Fg_ConfigFileParser::writeConfigFileIntKey(std::string_view key, std::int32_t value) {
  writeConfigFileValue(key, numberText(value));
}

void Fg_ConfigFileParser::writeConfigFileUInt64Key(std::string_view key, std::uint64_t value) {
  writeConfigFileValue(key, numberText(value));
}

void Fg_ConfigFileParser::wrtiteConfigFileDoubleKey(std::string_view key, double value) {
  writeConfigFileValue(key, numberText(value, std::chars_format::general, doublePrecision));
}

std::string Fg_ConfigFileParser::portSectionName(std::int32_t port) {
  return std::string("[Port ") + static_cast<char>('A' + port) + "]";
}

void Fg_ConfigFileParser::writePortSection(std::int32_t port) { writeLine("\n" + portSectionName(port) + "\n"); }

std::int32_t Fg_ConfigFileParser::parseKeyFromLine(std::string_view key, std::string& value) {
  PieceReader reader(file_);
  while (const auto piece = reader.next()) {
    if (piece->find(key) != std::string_view::npos) {
      value = token(*piece, "='", 1);
      return AppletError::Ok;
    }
  }
  value = notFoundValue;
  return AppletError::KeyNotFound;
}

std::int32_t Fg_ConfigFileParser::parseKey(std::string_view section, std::string_view key, std::string& value) {
  value = notFoundValue;
  PieceReader reader(file_);
  auto piece = reader.next();
  while (piece && piece->find(section) == std::string_view::npos) piece = reader.next();
  if (!piece) return AppletError::KeyNotFound;
  // The search runs on past the next section line to the end of the file.
  while ((piece = reader.next())) {
    if (piece->size() > key.size() && piece->starts_with(key) && (*piece)[key.size()] == '=') {
      const std::string_view field = token(piece->substr(key.size() + 1), "=;'", 0);
      const bool empty = field.empty() || field.front() == '\r' || field.front() == '\n';
      value = empty ? std::string_view{} : field;
      return AppletError::Ok;
    }
  }
  return AppletError::KeyNotFound;
}

template <typename Number>
std::int32_t Fg_ConfigFileParser::parseNumberKey(std::string_view section, std::string_view key, Number& value) {
  std::string text;
  parseKey(section, key, text);
  if (text.find(notFoundValue) != std::string::npos) return AppletError::Failed;
  if constexpr (std::is_same_v<Number, double>) {
    getDoubleValue(text, value);
  } else {
    getIntValue(text, value);
  }
  return AppletError::Ok;
}

std::int32_t Fg_ConfigFileParser::parseIntKey(std::string_view section, std::string_view key, std::int32_t& value) {
  return parseNumberKey(section, key, value);
}

std::int32_t Fg_ConfigFileParser::parseIntKey(std::string_view section, std::string_view key, std::uint64_t& value) {
  return parseNumberKey(section, key, value);
}

std::int32_t Fg_ConfigFileParser::parseDoubleKey(std::string_view section, std::string_view key, double& value) {
  return parseNumberKey(section, key, value);
}

std::int32_t Fg_ConfigFileParser::parseIntKeyFromHeader(std::string_view key, std::int32_t& value) {
  return parseIntKey(headerSection, key, value);
}

std::int32_t Fg_ConfigFileParser::parseIntKeyFromPort(std::int32_t port, const char* key, std::int32_t& value) {
  return key == nullptr ? AppletError::Failed : parseIntKey(portSectionName(port), key, value);
}

std::int32_t Fg_ConfigFileParser::parseKeyFromPort(std::int32_t port, const char* key, std::string& value) {
  return key == nullptr ? AppletError::Failed : parseKey(portSectionName(port), key, value);
}

std::int32_t Fg_ConfigFileParser::parseDoubleKeyFromPort(std::int32_t port, const char* key, double& value) {
  return key == nullptr ? AppletError::Failed : parseDoubleKey(portSectionName(port), key, value);
}

std::int32_t Fg_ConfigFileParser::parseUInt64KeyFromPort(std::int32_t port, const char* key, std::uint64_t& value) {
  return key == nullptr ? AppletError::Failed : parseIntKey(portSectionName(port), key, value);
}

std::int32_t Fg_ConfigFileParser::getIntValue(std::string_view text, std::int32_t& value) {
  value = atoiWithoutLocale(text);
  return AppletError::Ok;
}

std::int32_t Fg_ConfigFileParser::getIntValue(std::string_view text, std::uint64_t& value) {
  const auto [negative, rest] = splitSign(text);
  std::uint64_t magnitude = 0;
  const std::errc error = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude).ec;
  if (error == std::errc::result_out_of_range) {
    value = std::numeric_limits<std::uint64_t>::max();
  } else if (error == std::errc{}) {
    // Scanning an unsigned number takes a minus sign as negation modulo 2^64.
    value = negative ? 0 - magnitude : magnitude;
  }
  return AppletError::Ok;
}

std::int32_t Fg_ConfigFileParser::getDoubleValue(std::string_view text, double& value) {
  value = atofWithoutLocale(text);
  return AppletError::Ok;
}

}  // namespace velq
