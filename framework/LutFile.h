// Reader and writer of LUT files: the grayscale form with one "[gray]" section, the colour form
// with "[red]", "[green]" and "[blue]" sections, and the knee-LUT variant with floating-point
// entries.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/LutData.h"
#include "platform/Files.h"

namespace velq {

// Reading rules. A file is read once from its start, as the C library's line reader reads it: in
// pieces of at most 255 characters (the line end counted), one line per piece; a piece is matched
// without its line end (a line feed, or a carriage return and a line feed). Only a regular file
// of at most largestReadableFile bytes is read; the memory a read takes is that of its tables,
// whatever the file holds. A section line is a piece whose first character after blanks is '['.
// A table's section is made of the pieces after the first section line that contains the section
// marker, up to the next section line; every key and entry of a table comes from its own section
// only (an empty marker stands for the whole file). In it:
// - the value of a key is taken from the first piece that contains the key's text anywhere: the
//   piece is split at the delimiters into its non-empty parts and the value is the second part
//   (empty when there is none);
// - entry i is taken from the first piece after entry i - 1's that contains, anywhere, the decimal
//   i followed by the delimiter; its value is the second part of that piece split at the
//   delimiter, so the entry line of entry 7 with the value 200 gives 200;
// - numbers convert as the C library's atoi and atof convert them, without regard to the C
//   locale: leading blanks, a sign, the leading digits; no digits give 0, and an integer beyond
//   32 bits saturates.
// Writing: every line ends with a line feed, written in text mode (so Windows stores a carriage
// return before it); numbers in decimal, also without regard to the C locale. The file writers
// write a ReplacementFile: the previous file stays whole until the new one is complete.
class LutFile {
public:
  // The largest table a read allocates: one entry per value of a 16-bit pixel, beyond every
  // applet's table (4096 entries at most). A larger entry count, or a negative one, is refused.
  static constexpr std::uint32_t maximumElements = 1U << 16;

  LutFile() = default;
  LutFile(const LutFile&) = delete;
  LutFile& operator=(const LutFile&) = delete;
  // Flushes and closes the open file.
  ~LutFile() { close(); }

  // Results: 0 (AppletError::Ok), or -1 (AppletError::Failed) when the file cannot be opened or
  // read (not a regular file, larger than largestReadableFile), cannot be written, or a table is
  // refused for its size.

  // Releases the record's previous values, opens the file for reading (and keeps it open) and
  // reads the section's keys id, nrOfElements, format and number, then nrOfElements entries; a
  // missing key reads as 0, a missing entry as 0. An entry count above maximumElements also
  // answers -1, with no values and nrOfElements 0.
  std::int32_t readLut(const std::string& path, LutData& lut, std::string_view sectionMarker);
  // readLut with "[red]", "[green]" and "[blue]" from one pass over the file; the tables after
  // the first that fails keep what they held.
  std::int32_t readRgbLut(const std::string& path, LutData& red, LutData& green, LutData& blue);
  // Writes the grayscale or colour form as a ReplacementFile: -1, with the previous file as it
  // was, when the target is refused (not a regular file, not writable) or a write fails. A table
  // of more than maximumElements entries, which no read would take, also answers -1.
  std::int32_t writeLut(const std::string& path, const LutData& lut);
  std::int32_t writeRgbLut(const std::string& path, const LutData& red, const LutData& green,
                           const LutData& blue);

  // readLut without keys: the record's preset count of entries from the section (an empty marker
  // reads the single table of a version 1.0 file). A count above maximumElements answers -1.
  std::int32_t readKneeLut(const std::string& path, KneeLutData& lut,
                           std::string_view sectionMarker);
  std::int32_t readRgbKneeLut(const std::string& path, KneeLutData& red, KneeLutData& green,
                              KneeLutData& blue);
  // Version 1.0: the title, the caller's header text, then the entry lines. The knee-LUT writers
  // and writeValues refuse more than maximumElements entries as writeLut does.
  std::int32_t writeKneeLut(const std::string& path, const KneeLutData& lut,
                            std::string_view header);
  // Version 1.1: the three colour sections.
  std::int32_t writeRgbKneeLut(const std::string& path, const KneeLutData& red,
                               const KneeLutData& green, const KneeLutData& blue);
  // The header text, the key line of nrOfElements with the number of values, the entry lines.
  std::int32_t writeValues(const std::string& path, std::string_view header,
                           std::span<const std::int32_t> values);

  // The same readers over a file's text, as the file readers apply them once the file is open.
  static std::int32_t readLutText(std::string_view text, LutData& lut,
                                  std::string_view sectionMarker);
  static std::int32_t readKneeLutText(std::string_view text, KneeLutData& lut,
                                      std::string_view sectionMarker);
  // The text that writeLut and writeRgbLut write.
  static std::string lutText(const LutData& lut);
  static std::string rgbLutText(const LutData& red, const LutData& green, const LutData& blue);

  // True when the file is there and may be opened: a regular file, or a FIFO, device or folder,
  // which reading then refuses. Nothing is read from it. The file this object has open stays as
  // it is.
  static bool fileExists(const std::string& path);
  // Every name is accepted: LUT files have no required extension.
  static bool acceptsPath(const std::string& path);

  // Closes the open file first. readOnly opens for reading ("r"), else for reading and writing
  // ("r+"); false when the file does not exist, is not a regular file or cannot be opened. The
  // path is opened once, without waiting, and every read below reads what was opened.
  bool open(const std::string& path, bool readOnly);
  // Creates or truncates the file for writing ("w") in place, for the element writers below;
  // false on failure or when the file is not a regular file.
  bool openForWrite(const std::string& path);
  bool isOpen() const;
  // Why the last open failed, also that of a file reader above: CannotOpen for a file that is
  // missing or may not be opened, NotRegularFile for one that is no regular file; None once open.
  os::OpenRefusal openRefusal() const { return openRefusal_; }
  // Flushes and closes the open file, if any.
  void close();

  // Each reads the open file once from its start. The key's value, or "Error" when no piece has
  // the key (or no file is open, or it cannot be read).
  std::string findKeyValue(std::string_view key, std::string_view delimiters,
                           std::string_view sectionMarker = {});
  // findKeyValue converted to an integer, 0 for a missing key; answers whether the key was found.
  bool readIntKey(std::string_view key, std::int32_t& value, std::string_view delimiters,
                  std::string_view sectionMarker = {});
  bool readDoubleKey(std::string_view key, double& value, std::string_view delimiters,
                     std::string_view sectionMarker = {});
  // Fills values from the section's entry lines; entries without a line keep their values.
  // Answers the number of entries found.
  std::uint32_t readIntValues(std::span<std::int32_t> values, char delimiter,
                              std::string_view sectionMarker);
  std::uint32_t readDoubleValues(std::span<double> values, char delimiter,
                                 std::string_view sectionMarker);

  // Each writes after the file's text, with the system's line ends, and flushes; without an open
  // file nothing is written.
  void writeText(std::string_view text);
  // The key, the separator, the value and ";\n".
  void writeKeyValue(std::string_view key, std::string_view value, std::string_view separator);
  // Separator "=": the value in decimal, or for doubles with 12 significant digits ("%.12g").
  void writeIntKey(std::string_view key, std::int32_t value);
  void writeDoubleKey(std::string_view key, double value);
  // The index, ",", the value and ";\n": in decimal, or for doubles with 12 decimals ("%0.12lf").
  void writeIntElement(std::int32_t index, std::int32_t value);
  void writeDoubleElement(std::int32_t index, double value);

private:
  std::optional<std::string> keyValue(std::string_view key, std::string_view delimiters,
                                      std::string_view sectionMarker) const;
  template <typename Value>
  std::uint32_t readValues(std::span<Value> values, char delimiter, std::string_view sectionMarker,
                           Value (*convert)(std::string_view)) const;
  // Writes the text as a ReplacementFile of the path, after closing the open file.
  std::int32_t replaceFile(const std::string& path, std::string_view text);

  // Opens path once for the given use, closing the open file first.
  bool openAs(const std::string& path, os::FileOpening opening);

  std::FILE* file_ = nullptr;
  os::OpenRefusal openRefusal_ = os::OpenRefusal::CannotOpen;
};

}  // namespace velq
