// LUT file reading and writing: pieces, sections, key and entry matching and the locale-free
// number forms of LutFile.
#include "framework/LutFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <iterator>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include "framework/AppletError.h"
#include "framework/NumberText.h"

namespace velq {

namespace {

using Pieces = std::span<const std::string_view>;

// The C library's line reader, given a 256-byte buffer, reads at most 255 characters at a time.
constexpr std::size_t kPieceLength = 255;
constexpr std::string_view kKeyDelimiters = "='";
constexpr char kEntryDelimiter = ',';
constexpr std::string_view kLutTitle = "# Lut data file v1.1";
constexpr std::string_view kKneeLutTitle10 = "# KneeLut data file v1.0";
constexpr std::string_view kKneeLutTitle11 = "# KneeLut data file v1.1";
constexpr std::string_view kGrayMarker = "[gray]";
constexpr std::array<std::string_view, 3> kColourMarkers = {"[red]", "[green]", "[blue]"};
constexpr std::string_view kTwoLineFeeds = "\n\n";
constexpr int kDoubleKeyPrecision = 12;
constexpr int kDoubleElementDecimals = 12;

bool contains(std::string_view piece, std::string_view text) {
  return piece.find(text) != std::string_view::npos;
}

std::vector<std::string_view> splitPieces(std::string_view text) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    std::string_view piece = text.substr(0, kPieceLength);
    const std::size_t feed = piece.find('\n');
    if (feed != std::string_view::npos) {
      piece = piece.substr(0, feed + 1);
    }
    text.remove_prefix(piece.size());
    if (piece.back() == '\n') {
      piece.remove_suffix(1);
      if (!piece.empty() && piece.back() == '\r') {
        piece.remove_suffix(1);
      }
    }
    pieces.push_back(piece);
  }
  return pieces;
}

bool isSectionLine(std::string_view piece) {
  piece = withoutLeadingSpace(piece);
  return !piece.empty() && piece.front() == '[';
}

Pieces sectionOf(Pieces pieces, std::string_view marker) {
  if (marker.empty()) {
    return pieces;
  }
  const auto header = std::find_if(pieces.begin(), pieces.end(), [marker](std::string_view piece) {
    return isSectionLine(piece) && contains(piece, marker);
  });
  if (header == pieces.end()) {
    return {};
  }
  const auto first = std::next(header);
  return Pieces(first, std::find_if(first, pieces.end(), isSectionLine));
}

// The second of the non-empty parts between delimiters, as a second strtok call finds it.
std::string_view secondPart(std::string_view piece, std::string_view delimiters) {
  constexpr auto npos = std::string_view::npos;
  const std::size_t firstStart = piece.find_first_not_of(delimiters);
  const std::size_t firstEnd =
      firstStart == npos ? npos : piece.find_first_of(delimiters, firstStart);
  const std::size_t secondStart =
      firstEnd == npos ? npos : piece.find_first_not_of(delimiters, firstEnd);
  if (secondStart == npos) {
    return {};
  }
  const std::size_t secondEnd = piece.find_first_of(delimiters, secondStart);
  return piece.substr(secondStart, secondEnd == npos ? npos : secondEnd - secondStart);
}

std::optional<std::string_view> keyValueIn(Pieces section, std::string_view key,
                                           std::string_view delimiters) {
  const auto piece =
      std::find_if(section.begin(), section.end(),
                   [key](std::string_view candidate) { return contains(candidate, key); });
  if (piece == section.end()) {
    return std::nullopt;
  }
  return secondPart(*piece, delimiters);
}

template <typename Value, typename Convert>
std::uint32_t readValuesIn(Pieces section, std::span<Value> values, char delimiter,
                           Convert convert) {
  std::uint32_t found = 0;
  const std::string_view delimiters(&delimiter, 1);
  std::array<char, 24> needle{};
  auto piece = section.begin();
  while (found < values.size() && piece != section.end()) {
    const auto [needleEnd, error] =
        std::to_chars(needle.data(), needle.data() + needle.size() - 1, found);
    *needleEnd = delimiter;
    const std::string_view wanted(needle.data(),
                                  static_cast<std::size_t>(needleEnd - needle.data()) + 1);
    piece = std::find_if(piece, section.end(), [wanted](std::string_view candidate) {
      return contains(candidate, wanted);
    });
    if (piece != section.end()) {
      values[found] = convert(secondPart(*piece, delimiters));
      ++found;
      ++piece;
    }
  }
  return found;
}

void appendDecimal(std::string& text, std::int64_t value) {
  std::array<char, 24> digits{};
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  text.append(digits.data(), end);
}

// printf's "%.12g" and "%0.12lf", which to_chars reproduces in the "C" locale's form.
void appendDouble(std::string& text, double value, std::chars_format format, int precision) {
  // Fixed notation of the largest double: 309 integer digits, the point, 12 decimals, a sign.
  std::array<char, 330> digits{};
  const auto [end, error] =
      std::to_chars(digits.data(), digits.data() + digits.size(), value, format, precision);
  if (error == std::errc{}) {
    text.append(digits.data(), end);
  }
}

void appendKeyLine(std::string& text, std::string_view key, std::string_view separator,
                   std::string_view value) {
  text.append(key).append(separator).append(value).append(";\n");
}

void appendIntKeyLine(std::string& text, std::string_view key, std::int64_t value) {
  std::string number;
  appendDecimal(number, value);
  appendKeyLine(text, key, "=", number);
}

void appendIntElementLine(std::string& text, std::int64_t index, std::int32_t value) {
  appendDecimal(text, index);
  text.push_back(kEntryDelimiter);
  appendDecimal(text, value);
  text.append(";\n");
}

void appendDoubleElementLine(std::string& text, std::int64_t index, double value) {
  appendDecimal(text, index);
  text.push_back(kEntryDelimiter);
  appendDouble(text, value, std::chars_format::fixed, kDoubleElementDecimals);
  text.append(";\n");
}

// The four key lines and the entry lines of one table.
void appendLutTable(std::string& text, const LutData& lut) {
  text.reserve(text.size() + 64 + 16 * std::size_t{lut.nrOfElements});
  appendIntKeyLine(text, "id", lut.id);
  appendIntKeyLine(text, "nrOfElements", lut.nrOfElements);
  appendIntKeyLine(text, "format", lut.format);
  appendIntKeyLine(text, "number", lut.number);
  for (std::uint32_t index = 0; index < lut.nrOfElements; ++index) {
    appendIntElementLine(text, index, index < lut.values.size() ? lut.values[index] : 0);
  }
}

void appendKneeLutTable(std::string& text, const KneeLutData& lut) {
  text.reserve(text.size() + 32 * std::size_t{lut.count});
  for (std::uint32_t index = 0; index < lut.count; ++index) {
    appendDoubleElementLine(text, index, index < lut.values.size() ? lut.values[index] : 0.0);
  }
}

// The colour form: title, blank line, then each section line, a blank line and its table, two
// blank lines between one table's last entry line and the next section line.
template <typename Record, typename AppendTable>
std::string colourText(std::string_view title, const Record& red, const Record& green,
                       const Record& blue, AppendTable appendTable) {
  std::string text;
  text.append(title);
  const std::array<const Record*, 3> records = {&red, &green, &blue};
  for (std::size_t colour = 0; colour < records.size(); ++colour) {
    text.append(kTwoLineFeeds);
    text.append(kColourMarkers[colour]);
    text.append(kTwoLineFeeds);
    appendTable(text, *records[colour]);
  }
  return text;
}

bool isFolder(const std::string& path) {
  // The path conversion can throw on Windows for a name outside the code page; such a name is
  // then left to the file opening to judge.
  try {
    std::error_code ignored;
    return std::filesystem::is_directory(std::filesystem::path(path), ignored);
  } catch (...) {
    return false;
  }
}

}  // namespace

std::int32_t LutFile::readLutText(std::string_view text, LutData& lut,
                                  std::string_view sectionMarker) {
  lut.values = {};
  const std::vector<std::string_view> pieces = splitPieces(text);
  const Pieces section = sectionOf(pieces, sectionMarker);
  const auto intKey = [section](std::string_view key) {
    const std::optional<std::string_view> value = keyValueIn(section, key, kKeyDelimiters);
    return value ? atoiWithoutLocale(*value) : 0;
  };
  lut.id = intKey("id");
  lut.nrOfElements = static_cast<std::uint32_t>(intKey("nrOfElements"));
  lut.format = intKey("format");
  lut.number = intKey("number");
  if (lut.nrOfElements > maximumElements) {
    lut.nrOfElements = 0;
    return AppletError::Failed;
  }
  lut.values.assign(lut.nrOfElements, 0);
  readValuesIn(section, std::span<std::int32_t>(lut.values), kEntryDelimiter, atoiWithoutLocale);
  return AppletError::Ok;
}

std::int32_t LutFile::readKneeLutText(std::string_view text, KneeLutData& lut,
                                      std::string_view sectionMarker) {
  lut.values = {};
  if (lut.count > maximumElements) {
    return AppletError::Failed;
  }
  lut.values.assign(lut.count, 0.0);
  const std::vector<std::string_view> pieces = splitPieces(text);
  readValuesIn(sectionOf(pieces, sectionMarker), std::span<double>(lut.values), kEntryDelimiter,
               atofWithoutLocale);
  return AppletError::Ok;
}

std::string LutFile::lutText(const LutData& lut) {
  std::string text;
  text.append(kLutTitle);
  text.append(kTwoLineFeeds);
  text.append(kTwoLineFeeds);
  text.append(kGrayMarker);
  text.append(kTwoLineFeeds);
  appendLutTable(text, lut);
  return text;
}

std::string LutFile::rgbLutText(const LutData& red, const LutData& green, const LutData& blue) {
  return colourText(kLutTitle, red, green, blue, appendLutTable);
}

std::int32_t LutFile::readLut(const std::string& path, LutData& lut,
                              std::string_view sectionMarker) {
  lut.values = {};
  if (!open(path, true)) {
    return AppletError::Failed;
  }
  return readLutText(contents(), lut, sectionMarker);
}

std::int32_t LutFile::readRgbLut(const std::string& path, LutData& red, LutData& green,
                                 LutData& blue) {
  const std::array<LutData*, 3> records = {&red, &green, &blue};
  for (std::size_t colour = 0; colour < records.size(); ++colour) {
    const std::int32_t result = readLut(path, *records[colour], kColourMarkers[colour]);
    if (result != AppletError::Ok) {
      return result;
    }
  }
  return AppletError::Ok;
}

std::int32_t LutFile::writeLut(const std::string& path, const LutData& lut) {
  if (lut.nrOfElements > maximumElements || !openForWrite(path)) {
    return AppletError::Failed;
  }
  writeText(lutText(lut));
  return AppletError::Ok;
}

std::int32_t LutFile::writeRgbLut(const std::string& path, const LutData& red, const LutData& green,
                                  const LutData& blue) {
  const bool tooLarge =
      std::max({red.nrOfElements, green.nrOfElements, blue.nrOfElements}) > maximumElements;
  if (tooLarge || !openForWrite(path)) {
    return AppletError::Failed;
  }
  writeText(rgbLutText(red, green, blue));
  return AppletError::Ok;
}

std::int32_t LutFile::readKneeLut(const std::string& path, KneeLutData& lut,
                                  std::string_view sectionMarker) {
  lut.values = {};
  if (!open(path, true)) {
    return AppletError::Failed;
  }
  return readKneeLutText(contents(), lut, sectionMarker);
}

std::int32_t LutFile::readRgbKneeLut(const std::string& path, KneeLutData& red, KneeLutData& green,
                                     KneeLutData& blue) {
  const std::array<KneeLutData*, 3> records = {&red, &green, &blue};
  for (std::size_t colour = 0; colour < records.size(); ++colour) {
    const std::int32_t result = readKneeLut(path, *records[colour], kColourMarkers[colour]);
    if (result != AppletError::Ok) {
      return result;
    }
  }
  return AppletError::Ok;
}

std::int32_t LutFile::writeKneeLut(const std::string& path, const KneeLutData& lut,
                                   std::string_view header) {
  if (lut.count > maximumElements || !openForWrite(path)) {
    return AppletError::Failed;
  }
  std::string text;
  text.append(kKneeLutTitle10);
  text.append(kTwoLineFeeds);
  text.append(header);
  text.append(kTwoLineFeeds);
  appendKneeLutTable(text, lut);
  writeText(text);
  return AppletError::Ok;
}

std::int32_t LutFile::writeRgbKneeLut(const std::string& path, const KneeLutData& red,
                                      const KneeLutData& green, const KneeLutData& blue) {
  const bool tooLarge = std::max({red.count, green.count, blue.count}) > maximumElements;
  if (tooLarge || !openForWrite(path)) {
    return AppletError::Failed;
  }
  writeText(colourText(kKneeLutTitle11, red, green, blue, appendKneeLutTable));
  return AppletError::Ok;
}

std::int32_t LutFile::writeValues(const std::string& path, std::string_view header,
                                  std::span<const std::int32_t> values) {
  if (values.size() > maximumElements || !openForWrite(path)) {
    return AppletError::Failed;
  }
  std::string text;
  text.append(header);
  appendIntKeyLine(text, "nrOfElements", static_cast<std::int64_t>(values.size()));
  for (std::size_t index = 0; index < values.size(); ++index) {
    appendIntElementLine(text, static_cast<std::int64_t>(index), values[index]);
  }
  writeText(text);
  return AppletError::Ok;
}

bool LutFile::fileExists(const std::string& path) {
  if (isFolder(path)) {
    return false;
  }
  const std::ifstream probe(path);
  return probe.is_open();
}

bool LutFile::acceptsPath(const std::string& /*path*/) {
  return true;
}

bool LutFile::open(const std::string& path, bool readOnly) {
  close();
  if (isFolder(path)) {
    return false;
  }
  file_.open(path, readOnly ? std::ios::in : std::ios::in | std::ios::out);
  return file_.is_open();
}

bool LutFile::openForWrite(const std::string& path) {
  close();
  file_.open(path, std::ios::out | std::ios::trunc);
  return file_.is_open();
}

bool LutFile::isOpen() const {
  return file_.is_open();
}

void LutFile::close() {
  if (file_.is_open()) {
    file_.close();
  }
  file_.clear();
}

std::string LutFile::contents() {
  if (!file_.is_open()) {
    return {};
  }
  file_.clear();
  file_.seekg(0);
  std::string text{std::istreambuf_iterator<char>(file_), std::istreambuf_iterator<char>()};
  file_.clear();
  return text;
}

std::string LutFile::findKeyValue(std::string_view key, std::string_view delimiters,
                                  std::string_view sectionMarker) {
  const std::string text = contents();
  const std::vector<std::string_view> pieces = splitPieces(text);
  const std::optional<std::string_view> value =
      keyValueIn(sectionOf(pieces, sectionMarker), key, delimiters);
  return value ? std::string(*value) : std::string("Error");
}

bool LutFile::readIntKey(std::string_view key, std::int32_t& value, std::string_view delimiters,
                         std::string_view sectionMarker) {
  const std::string text = contents();
  const std::vector<std::string_view> pieces = splitPieces(text);
  const std::optional<std::string_view> found =
      keyValueIn(sectionOf(pieces, sectionMarker), key, delimiters);
  value = found ? atoiWithoutLocale(*found) : 0;
  return found.has_value();
}

bool LutFile::readDoubleKey(std::string_view key, double& value, std::string_view delimiters,
                            std::string_view sectionMarker) {
  const std::string text = contents();
  const std::vector<std::string_view> pieces = splitPieces(text);
  const std::optional<std::string_view> found =
      keyValueIn(sectionOf(pieces, sectionMarker), key, delimiters);
  value = found ? atofWithoutLocale(*found) : 0.0;
  return found.has_value();
}

std::uint32_t LutFile::readIntValues(std::span<std::int32_t> values, char delimiter,
                                     std::string_view sectionMarker) {
  const std::string text = contents();
  const std::vector<std::string_view> pieces = splitPieces(text);
  return readValuesIn(sectionOf(pieces, sectionMarker), values, delimiter, atoiWithoutLocale);
}

std::uint32_t LutFile::readDoubleValues(std::span<double> values, char delimiter,
                                        std::string_view sectionMarker) {
  const std::string text = contents();
  const std::vector<std::string_view> pieces = splitPieces(text);
  return readValuesIn(sectionOf(pieces, sectionMarker), values, delimiter, atofWithoutLocale);
}

void LutFile::writeText(std::string_view text) {
  if (!file_.is_open()) {
    return;
  }
  file_.clear();
  // Between reading and writing a file the position must be set again.
  file_.seekp(0, std::ios::cur);
  file_.write(text.data(), static_cast<std::streamsize>(text.size()));
  file_.flush();
}

void LutFile::writeKeyValue(std::string_view key, std::string_view value,
                            std::string_view separator) {
  std::string text;
  appendKeyLine(text, key, separator, value);
  writeText(text);
}

void LutFile::writeIntKey(std::string_view key, std::int32_t value) {
  std::string text;
  appendIntKeyLine(text, key, value);
  writeText(text);
}

void LutFile::writeDoubleKey(std::string_view key, double value) {
  std::string number;
  appendDouble(number, value, std::chars_format::general, kDoubleKeyPrecision);
  writeKeyValue(key, number, "=");
}

void LutFile::writeIntElement(std::int32_t index, std::int32_t value) {
  std::string text;
  appendIntElementLine(text, index, value);
  writeText(text);
}

void LutFile::writeDoubleElement(std::int32_t index, double value) {
  std::string text;
  appendDoubleElementLine(text, index, value);
  writeText(text);
}

}  // namespace velq
