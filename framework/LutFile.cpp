// LUT file reading and writing: the one-pass scan of pieces, sections, keys and entries, the
// locale-free number forms, and the safe replacement of a written file.
#include "framework/LutFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include "framework/AppletError.h"
#include "framework/NumberText.h"
#include "framework/ReplacementFile.h"
#include "framework/TextFileReader.h"
#include "platform/Files.h"
#include "platform/Streams.h"

namespace velq {

namespace {

// The C library's line reader, given a 256-byte buffer, reads at most 255 characters at a time.
constexpr std::size_t kPieceLength = 255;
// A set of single characters, not a sequence: either one ends a part, so id=5 and id='5' both
// yield the 5.
constexpr std::string_view kKeyDelimiters = "='";
constexpr char kEntryDelimiter = ',';
// The titles are only written. The readers do not check them and find their data by section
// marker, key and entry index alone.
constexpr std::string_view kLutTitle = "# Lut data file v1.1";
constexpr std::string_view kKneeLutTitle10 = "# KneeLut data file v1.0";
constexpr std::string_view kKneeLutTitle11 = "# KneeLut data file v1.1";
constexpr std::string_view kGrayMarker = "[gray]";
// The order red, green, blue is matched by index with the record arrays of the colour readers and
// of colourText, so it must change in all of them together.
constexpr std::array<std::string_view, 3> kColourMarkers = {"[red]", "[green]", "[blue]"};
constexpr std::string_view kTwoLineFeeds = "\n\n";
constexpr int kDoubleKeyPrecision = 12;
constexpr int kDoubleElementDecimals = 12;

bool contains(std::string_view piece, std::string_view text) {
  return piece.find(text) != std::string_view::npos;
}

// Looks only at the first character after leading space; no closing bracket is needed.
bool isSectionLine(std::string_view piece) {
  piece = withoutLeadingSpace(piece);
  return !piece.empty() && piece.front() == '[';
}

// The second of the non-empty parts between delimiters, as a second strtok call finds it.
std::string_view secondPart(std::string_view piece, std::string_view delimiters) {
  constexpr auto npos = std::string_view::npos;
  // For "id='5';" the first part is "id", the run "='" is skipped as one gap, and the second part
  // is "5". For "id=5;" the second part is "5;", so the semicolon is left to the number
  // conversion.
  const std::size_t firstStart = piece.find_first_not_of(delimiters);
  const std::size_t firstEnd =
      firstStart == npos ? npos : piece.find_first_of(delimiters, firstStart);
  const std::size_t secondStart =
      firstEnd == npos ? npos : piece.find_first_not_of(delimiters, firstEnd);
  // Reached for an empty piece, one of delimiters only, or one with a single part such as "id=".
  if (secondStart == npos) {
    return {};
  }
  const std::size_t secondEnd = piece.find_first_of(delimiters, secondStart);
  return piece.substr(secondStart, secondEnd == npos ? npos : secondEnd - secondStart);
}

// What one section of a file yields, gathered piece by piece in one pass over the file: the
// value of each key asked for and up to entryLimit entries. Several sections are gathered in the
// same pass, so memory is that of the tables, whatever the file holds.
template <typename Value>
class SectionScan {
public:
  using Convert = Value (*)(std::string_view);

  // The marker, the keys and the delimiters are kept as views, so what they refer to must outlive
  // the scan. With an empty marker the scan starts inside its section.
  SectionScan(std::string_view marker, std::span<const std::string_view> keys,
              std::string_view keyDelimiters, std::size_t entryLimit, char entryDelimiter,
              Convert convert)
      : marker_(marker), keys_(keys), keyDelimiters_(keyDelimiters), entryLimit_(entryLimit),
        entryDelimiter_(entryDelimiter), convert_(convert), keyValues_(keys.size()),
        inside_(marker.empty()) {}

  // The section is the pieces after the first section line that contains the marker, up to the
  // next section line; an empty marker stands for the whole file.
  void take(std::string_view piece) {
    if (!marker_.empty() && isSectionLine(piece)) {
      // Any section line ends the section, even one with the same marker, and ended_ then keeps a
      // later section with that marker from being gathered too.
      if (inside_) {
        inside_ = false;
        ended_ = true;
      } else if (!ended_ && contains(piece, marker_)) {
        inside_ = true;
      }
      // A section line is never searched for keys or entries, unless the marker is empty, when it
      // counts as an ordinary piece.
      return;
    }
    if (!inside_) {
      return;
    }
    for (std::size_t key = 0; key < keys_.size(); ++key) {
      // A key matches wherever it occurs in the piece, and the first matching piece fixes its
      // value. One piece can serve several keys. A match without a second part stores an empty
      // string, which still counts as found.
      if (!keyValues_[key] && contains(piece, keys_[key])) {
        keyValues_[key] = std::string(secondPart(piece, keyDelimiters_));
      }
    }
    // Entries are taken strictly in index order, because the needle is built from the number
    // already gathered. After "0,5;" and "1,9;" it is "2,", so a following "3,4;" is passed over
    // and the table stays at two entries until a piece with "2," comes. A limit of 0 switches
    // entries off.
    if (entries_.size() < entryLimit_ && contains(piece, entryNeedle())) {
      entries_.push_back(convert_(secondPart(piece, std::string_view(&entryDelimiter_, 1))));
    }
  }

  const std::optional<std::string>& keyValue(std::size_t key) const { return keyValues_[key]; }
  // Not const, so that the finishing functions can move the table out instead of copying it. The
  // scan is used up after that.
  std::vector<Value>& entries() { return entries_; }

private:
  // The decimal index of the next entry followed by the delimiter.
  std::string_view entryNeedle() {
    // One character is held back for the delimiter. A 64-bit index has at most 20 digits, so the
    // conversion fits into the 23 that remain.
    const auto end = std::to_chars(needle_.data(), needle_.data() + needle_.size() - 1,
                                   entries_.size())
                         .ptr;
    *end = entryDelimiter_;
    // The view points into needle_ and is valid only until the next call.
    return {needle_.data(), static_cast<std::size_t>(end - needle_.data()) + 1};
  }

  std::string_view marker_;
  std::span<const std::string_view> keys_;
  std::string_view keyDelimiters_;
  std::size_t entryLimit_;
  char entryDelimiter_;
  Convert convert_;
  // An empty optional means that the key has not been met, as opposed to an empty string, which
  // means it was met without a value.
  std::vector<std::optional<std::string>> keyValues_;
  std::vector<Value> entries_;
  std::array<char, 24> needle_{};
  bool inside_;
  // Set once when the section closes and never reset, so a scan serves one pass only.
  bool ended_ = false;
};

// Hands every piece of a file, or of a file's text, to each scan; false when the file is not one
// that is read (not a regular file, larger than the bound, or a read failed), and then nothing it
// held counts.
template <typename... Scans>
bool scanPieces(TextFileReader&& reader, Scans&... scans) {
  // One buffer is reused for every piece, so a scan must copy what it wants to keep; take does so
  // for key values and converts entries at once.
  std::string piece;
  while (reader.next(piece, kPieceLength)) {
    (scans.take(piece), ...);
  }
  // next also returns false when the file is refused or a read fails, so only the status tells a
  // normal end from those.
  return reader.status() == TextFileReader::Status::Reading;
}

// finishLut reads these by position, 0 to 3, so the order must match there. The scans hold a view
// of the array, which is why it lives at namespace scope.
constexpr std::array<std::string_view, 4> kLutKeys = {"id", "nrOfElements", "format", "number"};

SectionScan<std::int32_t> lutScan(std::string_view marker) {
  // The entry limit is the general maximum because nrOfElements is not known until the pass is
  // over; finishLut cuts the table to the file's own count.
  return {marker, kLutKeys, kKeyDelimiters, LutFile::maximumElements, kEntryDelimiter,
          atoiWithoutLocale};
}

SectionScan<double> kneeLutScan(std::string_view marker, std::uint32_t count) {
  // No keys are asked for, and the caller's count is the entry limit, so entries beyond it are
  // never stored.
  return {marker, {}, kKeyDelimiters, count, kEntryDelimiter, atofWithoutLocale};
}

// A table as its section gave it: a missing key reads as 0, entries without a line as 0.
std::int32_t finishLut(SectionScan<std::int32_t>& scan, LutData& lut) {
  const auto intKey = [&scan](std::size_t key) {
    return scan.keyValue(key) ? atoiWithoutLocale(*scan.keyValue(key)) : 0;
  };
  lut.id = intKey(0);
  // A negative count turns into a very large one, -1 into 4294967295, so the single comparison
  // with the maximum below covers it as well.
  lut.nrOfElements = static_cast<std::uint32_t>(intKey(1));
  lut.format = intKey(2);
  lut.number = intKey(3);
  // Emptied before the check, so a refused count leaves an empty table with nrOfElements 0, while
  // id, format and number already hold the file's values.
  lut.values = {};
  if (lut.nrOfElements > LutFile::maximumElements) {
    lut.nrOfElements = 0;
    return AppletError::Failed;
  }
  lut.values = std::move(scan.entries());
  // Works both ways: with nrOfElements=4, two gathered entries are followed by two zeros, and six
  // are cut to four. Without the key the count is 0 and the table is empty, which still counts as
  // Ok.
  lut.values.resize(lut.nrOfElements, 0);
  return AppletError::Ok;
}

void finishKneeLut(SectionScan<double>& scan, KneeLutData& lut) {
  lut.values = std::move(scan.entries());
  // The scan stopped at lut.count entries, so this can only fill up with zeros, never cut.
  lut.values.resize(lut.count, 0.0);
}

void appendDecimal(std::string& text, std::int64_t value) {
  // The longest 64-bit value has 19 digits and a sign, so the conversion cannot run out of room.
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
  // With the precision of 12 that both callers use, the longest text is 323 characters and fits.
  // If it did not, nothing would be appended and the line would have no value.
  if (error == std::errc{}) {
    text.append(digits.data(), end);
  }
}

void appendKeyLine(std::string& text, std::string_view key, std::string_view separator,
                   std::string_view value) {
  // Gives, for example, "id=5;" and a line feed. The separator must consist of characters that the
  // reader treats as delimiters, or the value is not found again.
  text.append(key).append(separator).append(value).append(";\n");
}

void appendIntKeyLine(std::string& text, std::string_view key, std::int64_t value) {
  std::string number;
  appendDecimal(number, value);
  appendKeyLine(text, key, "=", number);
}

// Index 3 with value 700 becomes "3,700;", the form that SectionScan looks for by its index and
// comma.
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
  // Only an estimate to avoid repeated growth; longer lines still fit because the string grows.
  // Converting to size_t first keeps the product out of 32-bit arithmetic.
  text.reserve(text.size() + 64 + 16 * std::size_t{lut.nrOfElements});
  appendIntKeyLine(text, "id", lut.id);
  appendIntKeyLine(text, "nrOfElements", lut.nrOfElements);
  appendIntKeyLine(text, "format", lut.format);
  appendIntKeyLine(text, "number", lut.number);
  // nrOfElements, not the size of values, sets the number of lines, so surplus values are left
  // out.
  for (std::uint32_t index = 0; index < lut.nrOfElements; ++index) {
    appendIntElementLine(text, index, index < lut.values.size() ? lut.values[index] : 0);
  }
}

void appendKneeLutTable(std::string& text, const KneeLutData& lut) {
  text.reserve(text.size() + 32 * std::size_t{lut.count});
  // No count line is written, so whoever reads the table back has to supply count.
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
    // After the title, which has no line feed of its own, these two give one blank line. After a
    // table, whose last line already ends with one, the same two give two blank lines.
    text.append(kTwoLineFeeds);
    text.append(kColourMarkers[colour]);
    text.append(kTwoLineFeeds);
    appendTable(text, *records[colour]);
  }
  return text;
}

}  // namespace

// Works on the text alone and leaves the object's open file as it is.
std::int32_t LutFile::readLutText(std::string_view text, LutData& lut,
                                  std::string_view sectionMarker) {
  SectionScan<std::int32_t> lutTable = lutScan(sectionMarker);
  scanPieces(TextFileReader(text), lutTable);
  return finishLut(lutTable, lut);
}

std::int32_t LutFile::readKneeLutText(std::string_view text, KneeLutData& lut,
                                      std::string_view sectionMarker) {
  // Done before the count is checked, so a refused count also leaves an empty table; count itself
  // stays as the caller set it.
  lut.values = {};
  if (lut.count > maximumElements) {
    return AppletError::Failed;
  }
  SectionScan<double> kneeTable = kneeLutScan(sectionMarker, lut.count);
  scanPieces(TextFileReader(text), kneeTable);
  finishKneeLut(kneeTable, lut);
  return AppletError::Ok;
}

std::string LutFile::lutText(const LutData& lut) {
  std::string text;
  text.append(kLutTitle);
  // Four line feeds in a row: the first ends the title line and the others make three blank lines
  // before the section line.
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
  // If the file cannot be read, the record is left with an empty table but its old keys, since
  // finishLut is not reached.
  lut.values = {};
  SectionScan<std::int32_t> scan = lutScan(sectionMarker);
  // The order matters: open sets file_, and the reader is built from it only if that succeeded.
  // The file stays open after the read, until close or the next open.
  if (!open(path, true) || !scanPieces(TextFileReader(file_), scan)) {
    return AppletError::Failed;
  }
  return finishLut(scan, lut);
}

// One pass over the file gathers the three sections.
std::int32_t LutFile::readRgbLut(const std::string& path, LutData& red, LutData& green,
                                 LutData& blue) {
  // Each scan keeps its own section state, so the sections may stand in the file in any order.
  std::array<SectionScan<std::int32_t>, 3> scans = {
      lutScan(kColourMarkers[0]), lutScan(kColourMarkers[1]), lutScan(kColourMarkers[2])};
  if (!open(path, true) || !scanPieces(TextFileReader(file_), scans[0], scans[1], scans[2])) {
    // Only the first table is emptied when the file cannot be read; green and blue keep what they
    // held.
    red.values = {};
    return AppletError::Failed;
  }
  // The tables after the first that fails keep what they held.
  const std::array<LutData*, 3> records = {&red, &green, &blue};
  for (std::size_t colour = 0; colour < records.size(); ++colour) {
    // Tables finished before a failing one keep their newly read contents, so a failure can leave
    // the three records partly updated.
    const std::int32_t result = finishLut(scans[colour], *records[colour]);
    if (result != AppletError::Ok) {
      return result;
    }
  }
  return AppletError::Ok;
}

std::int32_t LutFile::writeLut(const std::string& path, const LutData& lut) {
  // The same bound as in finishLut, so a table that a read would refuse for its size is not
  // written. It is checked before the path is touched, so an existing file stays as it was.
  if (lut.nrOfElements > maximumElements) {
    return AppletError::Failed;
  }
  return replaceFile(path, lutText(lut));
}

std::int32_t LutFile::writeRgbLut(const std::string& path, const LutData& red, const LutData& green,
                                  const LutData& blue) {
  // One oversized table refuses the whole write, so there is never a file with only some of the
  // colours.
  const bool tooLarge =
      std::max({red.nrOfElements, green.nrOfElements, blue.nrOfElements}) > maximumElements;
  if (tooLarge) {
    return AppletError::Failed;
  }
  return replaceFile(path, rgbLutText(red, green, blue));
}

std::int32_t LutFile::readKneeLut(const std::string& path, KneeLutData& lut,
                                  std::string_view sectionMarker) {
  lut.values = {};
  if (lut.count > maximumElements) {
    return AppletError::Failed;
  }
  // lut.count is an input here: the caller sets it before the read, and it decides both the entry
  // limit and the final table size.
  SectionScan<double> scan = kneeLutScan(sectionMarker, lut.count);
  if (!open(path, true) || !scanPieces(TextFileReader(file_), scan)) {
    return AppletError::Failed;
  }
  finishKneeLut(scan, lut);
  return AppletError::Ok;
}

std::int32_t LutFile::readRgbKneeLut(const std::string& path, KneeLutData& red, KneeLutData& green,
                                     KneeLutData& blue) {
  const std::array<KneeLutData*, 3> records = {&red, &green, &blue};
  // All three counts are checked before the file is opened, since each one sets the size of a
  // table to be filled.
  if (std::any_of(records.begin(), records.end(),
                  [](const KneeLutData* lut) { return lut->count > maximumElements; })) {
    red.values = {};
    return AppletError::Failed;
  }
  std::array<SectionScan<double>, 3> scans = {kneeLutScan(kColourMarkers[0], red.count),
                                              kneeLutScan(kColourMarkers[1], green.count),
                                              kneeLutScan(kColourMarkers[2], blue.count)};
  if (!open(path, true) || !scanPieces(TextFileReader(file_), scans[0], scans[1], scans[2])) {
    red.values = {};
    return AppletError::Failed;
  }
  // Unlike the integer tables, these cannot fail at this point, because the counts were checked
  // before the read.
  for (std::size_t colour = 0; colour < records.size(); ++colour) {
    finishKneeLut(scans[colour], *records[colour]);
  }
  return AppletError::Ok;
}

std::int32_t LutFile::writeKneeLut(const std::string& path, const KneeLutData& lut,
                                   std::string_view header) {
  if (lut.count > maximumElements) {
    return AppletError::Failed;
  }
  std::string text;
  text.append(kKneeLutTitle10);
  text.append(kTwoLineFeeds);
  // The header stands on its own between two blank lines. If it is a section line, the entries
  // belong to that section and can be read back with its marker.
  text.append(header);
  text.append(kTwoLineFeeds);
  appendKneeLutTable(text, lut);
  return replaceFile(path, text);
}

std::int32_t LutFile::writeRgbKneeLut(const std::string& path, const KneeLutData& red,
                                      const KneeLutData& green, const KneeLutData& blue) {
  const bool tooLarge = std::max({red.count, green.count, blue.count}) > maximumElements;
  if (tooLarge) {
    return AppletError::Failed;
  }
  return replaceFile(path, colourText(kKneeLutTitle11, red, green, blue, appendKneeLutTable));
}

// Writes a bare list: the caller's header, the count and the entries, without the id, format and
// number keys of a full table.
std::int32_t LutFile::writeValues(const std::string& path, std::string_view header,
                                  std::span<const std::int32_t> values) {
  if (values.size() > maximumElements) {
    return AppletError::Failed;
  }
  std::string text;
  // Nothing is added after the header, so it must end with its own line feed, or the count line is
  // joined to its last line.
  text.append(header);
  appendIntKeyLine(text, "nrOfElements", static_cast<std::int64_t>(values.size()));
  for (std::size_t index = 0; index < values.size(); ++index) {
    appendIntElementLine(text, static_cast<std::int64_t>(index), values[index]);
  }
  return replaceFile(path, text);
}

std::int32_t LutFile::replaceFile(const std::string& path, std::string_view text) {
  // Releases the object's own stream before the file is replaced, since it may be open on the same
  // path. After any of the path-taking write methods gets this far, isOpen is false.
  close();
  ReplacementFile file;
  if (!file.begin(path.c_str())) {
    return AppletError::Failed;
  }
  file.write(text);
  return file.commit() ? AppletError::Ok : AppletError::Failed;
}

bool LutFile::fileExists(const std::string& path) {
  // Every status but CannotOpen counts as existing, so a file that can be opened but is refused
  // for another reason is reported as present. The object's own file is not touched.
  return TextFileReader(path.c_str()).status() != TextFileReader::Status::CannotOpen;
}

bool LutFile::acceptsPath(const std::string& /*path*/) {
  return true;
}

bool LutFile::openAs(const std::string& path, os::FileOpening opening) {
  // The previous file is closed even if the new one then cannot be opened; in that case file_ is
  // null and openRefusal_ tells why.
  close();
  const os::OpenedFile opened = os::openRegularFile(path.c_str(), opening);
  file_ = opened.stream;
  openRefusal_ = opened.refusal;
  return file_ != nullptr;
}

bool LutFile::open(const std::string& path, bool readOnly) {
  // Choose readOnly false to add lines with the write methods afterwards; they append to the
  // existing text.
  return openAs(path, readOnly ? os::FileOpening::Read : os::FileOpening::ReadWrite);
}

bool LutFile::openForWrite(const std::string& path) {
  return openAs(path, os::FileOpening::Rewrite);
}

bool LutFile::isOpen() const {
  return file_ != nullptr;
}

void LutFile::close() {
  if (file_ != nullptr) {
    std::fclose(file_);
  }
  // Null stands for no open file throughout the class, so close may be called repeatedly.
  // openRefusal_ keeps the result of the last opening.
  file_ = nullptr;
}

std::optional<std::string> LutFile::keyValue(std::string_view key, std::string_view delimiters,
                                             std::string_view sectionMarker) const {
  // A named array, because the scan keeps only a view of it and needs it until the value is
  // returned.
  const std::array<std::string_view, 1> keys = {key};
  // The entry limit of 0 means that only the key is gathered, so the value type and the conversion
  // play no part.
  SectionScan<std::int32_t> scan(sectionMarker, keys, delimiters, 0, kEntryDelimiter,
                                 atoiWithoutLocale);
  // Each call scans the file again, so keys can be asked for in any order. No open file, a failed
  // read and a missing key all give the same empty result.
  if (!isOpen() || !scanPieces(TextFileReader(file_), scan)) {
    return std::nullopt;
  }
  return scan.keyValue(0);
}

std::string LutFile::findKeyValue(std::string_view key, std::string_view delimiters,
                                  std::string_view sectionMarker) {
  // A stored value of "Error" looks the same as a missing key; keyValue tells them apart.
  return keyValue(key, delimiters, sectionMarker).value_or("Error");
}

bool LutFile::readIntKey(std::string_view key, std::int32_t& value, std::string_view delimiters,
                         std::string_view sectionMarker) {
  const std::optional<std::string> found = keyValue(key, delimiters, sectionMarker);
  // value is always assigned, 0 when the key is missing, so the caller's earlier value is not kept
  // as a default. Only the return value tells a stored 0 from a missing key.
  value = found ? atoiWithoutLocale(*found) : 0;
  return found.has_value();
}

bool LutFile::readDoubleKey(std::string_view key, double& value, std::string_view delimiters,
                            std::string_view sectionMarker) {
  const std::optional<std::string> found = keyValue(key, delimiters, sectionMarker);
  // As with readIntKey, a missing key overwrites value, here with 0.0.
  value = found ? atofWithoutLocale(*found) : 0.0;
  return found.has_value();
}

template <typename Value>
std::uint32_t LutFile::readValues(std::span<Value> values, char delimiter,
                                  std::string_view sectionMarker,
                                  Value (*convert)(std::string_view)) const {
  // The size of the caller's span is the entry limit, which is what keeps the copy below within
  // its bounds.
  SectionScan<Value> scan(sectionMarker, {}, kKeyDelimiters, values.size(), delimiter, convert);
  if (!isOpen() || !scanPieces(TextFileReader(file_), scan)) {
    // The caller's values are left untouched on failure, and 0 is also the answer for a section
    // without entries.
    return 0;
  }
  std::copy(scan.entries().begin(), scan.entries().end(), values.begin());
  // The result counts the entries found in unbroken index order from 0; elements of the span from
  // that position on keep their old contents.
  return static_cast<std::uint32_t>(scan.entries().size());
}

std::uint32_t LutFile::readIntValues(std::span<std::int32_t> values, char delimiter,
                                     std::string_view sectionMarker) {
  return readValues(values, delimiter, sectionMarker, atoiWithoutLocale);
}

std::uint32_t LutFile::readDoubleValues(std::span<double> values, char delimiter,
                                        std::string_view sectionMarker) {
  return readValues(values, delimiter, sectionMarker, atofWithoutLocale);
}

// Without an open file, or if the stream cannot be positioned, the text is dropped and the caller
// is not told.
void LutFile::writeText(std::string_view text) {
  // The readers read from the file's start, so a write goes after its text; a stream that was read
  // from must be positioned before it writes.
  if (file_ != nullptr && std::fseek(file_, 0, SEEK_END) == 0) {
    os::writeWithSystemLineEnds(file_, text);
  }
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
  // General notation with 12 significant digits: 0.1 is written as 0.1 and 1e20 as 1e+20.
  appendDouble(number, value, std::chars_format::general, kDoubleKeyPrecision);
  writeKeyValue(key, number, "=");
}

// The index is written as given. Since the reader takes entries in order from 0, the caller has to
// write them in ascending order without gaps for all of them to be read back.
void LutFile::writeIntElement(std::int32_t index, std::int32_t value) {
  std::string text;
  appendIntElementLine(text, index, value);
  writeText(text);
}

void LutFile::writeDoubleElement(std::int32_t index, double value) {
  std::string text;
  // Fixed notation with 12 decimals, unlike writeDoubleKey: index 2 with 0.5 gives
  // "2,0.500000000000;". Smaller magnitudes than the last decimal can show are written as zero.
  appendDoubleElementLine(text, index, value);
  writeText(text);
}

}  // namespace velq
