// Line forms, the key search and locale-free numbers of configuration files.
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
#include "framework/TextFileReader.h"

namespace velq {
namespace {

constexpr std::string_view fileTypeMark = ".dcf";
constexpr std::string_view header = "[Kamerasektion]\n\nConfigFileVersion=2.0;\n";
constexpr std::string_view headerSection = "[Kamerasektion]\n";
constexpr std::string_view notFoundValue = "Error";
// Writing, keptDouble and keptDoubleBelow share this number of significant digits. They must stay
// in step, or keptDouble would no longer tell what a file gives back.
constexpr int doublePrecision = 12;
// What the C library counts as white space in the "C" locale.
constexpr std::string_view cSpace = " \t\n\v\f\r";

// The index-th run of characters other than the delimiters, the way strtok splits a text; empty
// when there are fewer runs.
std::string_view token(std::string_view text, std::string_view delimiters, std::size_t index) {
  // For the text a='b'; with the delimiters = and ' and index 1, the first pass finds "a" and cuts
  // it off. The second skips =' and returns "b". Adjacent delimiters count as one, so an empty
  // field is never reported.
  for (;;) {
    const std::size_t start = text.find_first_not_of(delimiters);
    if (start == std::string_view::npos) return {};
    text.remove_prefix(start);
    const std::size_t end = text.find_first_of(delimiters);
    // Without a closing delimiter, end is npos and substr returns the rest, so the last run on a
    // line counts as well.
    if (index == 0) return text.substr(0, end);
    if (end == std::string_view::npos) return {};
    text.remove_prefix(end);
    --index;
  }
}

// A quoted value runs to the "';" that ends its line, so a text holding '=', ';' or apostrophes
// comes back whole; any other value ends at the first '=', ';' or apostrophe after those it starts
// with, and one that starts with a carriage return is empty.
std::string_view valueOf(std::string_view text) {
  // Three characters is the least a quoted value has: '';  yields an empty text. For the two
  // characters '; alone, the opening and closing apostrophe would be the same one and size() - 3
  // would wrap around.
  if (text.size() >= 3 && text.starts_with('\'') && text.ends_with("';")) return text.substr(1, text.size() - 3);
  const std::string_view field = token(text, "=;'", 0);
  return field.empty() || field.front() == '\r' ? std::string_view{} : field;
}

// The line ends in ";" and a line feed directly after the quote, which is the ending valueOf looks
// for to recognise a quoted value.
std::string keyLine(std::string_view key, std::string_view value, std::string_view quote) {
  std::string line(key);
  line.append("=").append(quote).append(value).append(quote).append(";\n");
  return line;
}

template <typename Number, typename... Format>
std::string numberText(Number value, Format... format) {
  // 32 characters hold every form used here: a 64-bit unsigned number takes at most 20, and a
  // double of 12 digits with sign, point and exponent takes fewer than 32. That is why the error
  // code of to_chars is not consulted.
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
  // For a text of white space alone the search answers npos; the minimum turns that into the full
  // length, because remove_prefix must not exceed the size.
  text.remove_prefix(std::min(text.find_first_not_of(cSpace), text.size()));
  const bool negative = text.starts_with('-');
  // Just one sign is removed. In "--5" the second minus stays in rest, and the unsigned conversion
  // then finds no number.
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  return {negative, text};
}

}  // namespace

Fg_ConfigFileParser::Fg_ConfigFileParser(LogFile* log, const char* fileName, bool /*forReading*/) : log_(log) {
  if (checkFileType(fileName)) text_.emplace(fileName);
}

Fg_ConfigFileParser::~Fg_ConfigFileParser() = default;

bool Fg_ConfigFileParser::checkFileType(const char* fileName) {
  // Null is tested first because a string_view must not be built from it. The mark may stand
  // anywhere, so "run.dcf.bak" passes while "RUN.DCF" does not.
  return fileName != nullptr && std::string_view(fileName).find(fileTypeMark) != std::string_view::npos;
}

bool Fg_ConfigFileParser::checkFileExist(const char* fileName) {
  return TextFileReader(fileName).status() != TextFileReader::Status::CannotOpen;
}

TextFileReader::Status Fg_ConfigFileParser::readStatus() const {
  return text_ ? text_->status() : TextFileReader::Status::CannotOpen;
}

bool Fg_ConfigFileParser::setSaveFile(const char* fileName) {
  // An earlier save file that was not committed is dropped before the new name is even checked.
  // After a rejected name there is therefore no save file, and the writers do nothing.
  saveFile_.reset();
  if (!checkFileType(fileName)) {
    if (log_ != nullptr) log_->error("Config File is Invalid");
    return false;
  }
  saveFile_.emplace();
  if (!saveFile_->begin(fileName)) {
    // The object is removed again so that writeLine and commitSaveFile, which test only its
    // presence, do not use a file that never began.
    saveFile_.reset();
    if (log_ != nullptr) log_->error("Config File: fopen failed");
    return false;
  }
  return true;
}

bool Fg_ConfigFileParser::commitSaveFile() {
  // The save file is released whatever the outcome, so a second commit without a new setSaveFile
  // answers false.
  const bool committed = saveFile_ && saveFile_->commit();
  saveFile_.reset();
  return committed;
}

void Fg_ConfigFileParser::writeLine(std::string_view line) {
  // Without a save file the line is dropped silently; the caller learns of it from setSaveFile or
  // commitSaveFile.
  if (saveFile_) saveFile_->write(line);
}

void Fg_ConfigFileParser::writeConfigFileHeader() { writeLine(header); }

void Fg_ConfigFileParser::writeConfigFile(std::string_view key, std::string_view text) {
  // The apostrophes let valueOf return a text holding '=' or ';' whole. Numbers hold neither and
  // are written bare through writeConfigFileValue.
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
  // The general form drops trailing zeros: 0.1 is written as 0.1, and a third as 0.333333333333.
  writeConfigFileValue(key, numberText(value, std::chars_format::general, doublePrecision));
}

double Fg_ConfigFileParser::keptDouble(double value) {
  // This is the writer's format followed by the reader's conversion, so a caller can compare
  // against the file's value without writing one.
  return atofWithoutLocale(numberText(value, std::chars_format::general, doublePrecision));
}

// The kept value's digits as a whole mantissa of 12 digits with its power of ten, one unit less;
// 100000000000 less one unit is 999999999999 at the next lower power.
double Fg_ConfigFileParser::keptDoubleBelow(double value) {
  // Eleven places after the point plus the digit before it make 12. For 2.5 the text is
  // 2.50000000000e+00, the mantissa 250000000000 and the exponent -11; one unit less gives
  // 2.49999999999.
  const std::string scientific = numberText(keptDouble(value), std::chars_format::scientific, doublePrecision - 1);
  const std::size_t exponentAt = scientific.find('e');
  std::string digits = scientific.substr(0, exponentAt);
  digits.erase(1, 1);  // the decimal point
  std::int64_t mantissa = 0;
  std::int32_t exponent = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), mantissa);
  const std::string_view power = std::string_view(scientific).substr(exponentAt + 1);
  // from_chars accepts a minus sign but not a plus, so the plus of an exponent such as +00 has to
  // be skipped.
  std::from_chars(power.data() + (power.starts_with('+') ? 1 : 0), power.data() + power.size(), exponent);
  constexpr std::int64_t smallestMantissa = 100000000000;
  exponent -= doublePrecision - 1;
  // For 1.0 the mantissa drops to 99999999999, which has only 11 digits. Taking 999999999999 with
  // exponent -12 gives 0.999999999999; without this step the result would be 0.99999999999, which
  // is not the nearest value below.
  if (--mantissa < smallestMantissa) {
    mantissa = 10 * smallestMantissa - 1;
    --exponent;
  }
  return atofWithoutLocale(numberText(mantissa) + "e" + numberText(exponent));
}

std::string Fg_ConfigFileParser::portSectionName(std::int32_t port) {
  std::string name = "[Port ";
  // Port 2 gives "[Port C]". Only 0 to 25 yield letters, and the range is not checked here. Writer
  // and readers both use this name, so a change here also changes which sections of existing files
  // are found.
  name.push_back(static_cast<char>('A' + port));
  return name.append("]");
}

void Fg_ConfigFileParser::writePortSection(std::int32_t port) {
  std::string line = "\n";
  writeLine(line.append(portSectionName(port)).append("\n"));
}

std::int32_t Fg_ConfigFileParser::parseKeyFromLine(std::string_view key, std::string& value) {
  const std::optional<std::string_view> line = text_ ? text_->lineContaining(key) : std::nullopt;
  // The semicolon is no delimiter here, unlike in valueOf: Typ='X'; yields X, but the bare line
  // Version=2; yields "2;".
  value = line ? token(*line, "='", 1) : notFoundValue;
  return line ? AppletError::Ok : AppletError::KeyNotFound;
}

std::int32_t Fg_ConfigFileParser::parseKey(std::string_view section, std::string_view key, std::string& value) {
  // The value is set before the search, so a missing file, section or key all leave "Error"
  // behind.
  value = notFoundValue;
  const std::optional<std::size_t> from = text_ ? text_->afterSection(section) : std::nullopt;
  const std::optional<std::string_view> text = from ? text_->valueAfter(key, *from) : std::nullopt;
  if (!text) return AppletError::KeyNotFound;
  // A key that is present but has no text yields an empty value and still answers Ok.
  value = valueOf(*text);
  return AppletError::Ok;
}

template <typename Number>
std::int32_t Fg_ConfigFileParser::parseNumberKey(std::string_view section, std::string_view key, Number& value) {
  std::string text;
  parseKey(section, key, text);
  // The text decides, not parseKey's result, so a stored value that contains "Error" fails like a
  // missing key. Ok means that the key was found, not that its text held a number.
  if (text.find(notFoundValue) != std::string::npos) return AppletError::Failed;
  if constexpr (std::is_same_v<Number, double>) {
    getDoubleValue(text, value);
  } else {
    getIntValue(text, value);
  }
  return AppletError::Ok;
}

std::int32_t Fg_ConfigFileParser::parseIntKey(std::string_view section, std::string_view key, std::int32_t& value) {
  // The template is defined only in this source file, so the overloads are how other files reach
  // it. The type of value selects the conversion.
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
  // The null test must come before the key is turned into a string_view.
  return key == nullptr ? AppletError::Failed : parseIntKey(portSectionName(port), key, value);
}

std::int32_t Fg_ConfigFileParser::parseKeyFromPort(std::int32_t port, const char* key, std::string& value) {
  // A null key leaves value as it was, whereas a key that is not found sets it to "Error".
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
  // from_chars takes neither white space nor a sign for an unsigned type, so both are removed
  // beforehand.
  const auto [negative, rest] = splitSign(text);
  std::uint64_t magnitude = 0;
  const std::errc error = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude).ec;
  // 99999999999999999999 exceeds 64 bits and saturates at the maximum, with or without a minus.
  // "-1" fits and becomes 18446744073709551615. A text without digits matches neither branch, so
  // value keeps what the caller put there.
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
