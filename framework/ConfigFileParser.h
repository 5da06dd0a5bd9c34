// Reader and writer of configuration files (".dcf"): a header section that names the maker and the
// applet, then one section per camera port with one "key=value;" line per parameter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/ConfigFileText.h"
#include "framework/ReplacementFile.h"
#include "framework/TextFileReader.h"

namespace velq {

class LogFile;

// The keys of the header section.
namespace ConfigHeaderKey {
inline constexpr const char* manufacturer = "Hersteller";
inline constexpr const char* typeName = "Typ";
inline constexpr const char* version = "Version";
inline constexpr const char* loadAppletId = "LoadAppletId";
inline constexpr const char* activePort = "AktivePort";
}  // namespace ConfigHeaderKey

// The process locale that saving and loading set, as hosts expect; the parser's numbers are
// written and read without regard to any locale.
inline constexpr const char* configFileLocale = "English";

class Fg_ConfigFileParser {
public:
  // Reads fileName once, whole, when checkFileType accepts it; the readers answer from what was
  // read. A file is never written in place, with or without forReading: the writers write the
  // file begun by setSaveFile. log may be null.
  Fg_ConfigFileParser(LogFile* log, const char* fileName, bool forReading);
  Fg_ConfigFileParser(const Fg_ConfigFileParser&) = delete;
  Fg_ConfigFileParser& operator=(const Fg_ConfigFileParser&) = delete;
  // A save file that was not committed is discarded; the file it was to replace stays.
  ~Fg_ConfigFileParser();

  // True when the name is given and contains ".dcf" (case-sensitive).
  static bool checkFileType(const char* fileName);
  // True when the file is there and may be opened for reading. A FIFO, device or folder is there
  // too, though reading refuses it; nothing is read from it, so nothing blocks.
  static bool checkFileExist(const char* fileName);
  // How the read at construction went: CannotOpen also when no file was read (a name that
  // checkFileType rejects). A load decides from it whether the file was there, so the file is
  // opened once.
  TextFileReader::Status readStatus() const;

  // Begins a new file for fileName as a ReplacementFile: a save that fails leaves a file of that
  // name as it was; commitSaveFile puts it in place. False when checkFileType rejects the name,
  // the target is refused (not a regular file, or one the process may not write) or the new file
  // cannot be created.
  bool setSaveFile(const char* fileName);
  // Closes the file begun by setSaveFile and, when every write to it succeeded, puts it in place
  // of the named file. False (and the new file removed) otherwise.
  bool commitSaveFile();

  // Each writer writes one line and flushes it.
  void writeConfigFileHeader();
  // key='text';
  void writeConfigFile(std::string_view key, std::string_view text);
  // key=text;
  void writeConfigFileValue(std::string_view key, std::string_view text);
  void writeConfigFileIntKey(std::string_view key, std::int32_t value);
  void writeConfigFileUInt64Key(std::string_view key, std::uint64_t value);
  // At most 12 significant digits in their shortest form.
  void wrtiteConfigFileDoubleKey(std::string_view key, double value);
  // What a file keeps of a double: the value its 12 digits read back as.
  static double keptDouble(double value);
  // The next value of at most 12 significant digits below what a file keeps of a positive normal
  // value, such as a rate; zero, negative and subnormal values lie outside its use.
  static double keptDoubleBelow(double value);
  // "[Port A]" for port 0, and on by letter.
  static std::string portSectionName(std::int32_t port);
  // An empty line, then the port's section line.
  void writePortSection(std::int32_t port);
  void writePortSectionA() { writePortSection(0); }
  void writePortSectionB() { writePortSection(1); }

  // The readers search the file as it was read, line by line from its start, each line whole and
  // without its line end (LF, or CR LF). A file that could not be read has no lines: a FIFO,
  // device or folder, or a file larger than largestReadableFile. A value that is not found reads
  // as "Error".
  //
  // The first line that contains the key anywhere; its value is the text between the first and
  // the second run of '=' and apostrophes (empty without one). 0, or AppletError::KeyNotFound.
  std::int32_t parseKeyFromLine(std::string_view key, std::string& value);
  // The first line after the section's line that begins with "key=" (the section's line is the
  // first that holds the section text before any '='; the search runs on past the next section
  // line). A value between apostrophes that end the line as "';" is the text between them,
  // whatever it holds; any other value runs up to the next '=', ';' or apostrophe, with leading
  // ones skipped. 0, or AppletError::KeyNotFound.
  std::int32_t parseKey(std::string_view section, std::string_view key, std::string& value);
  // parseKey, then the number; AppletError::Failed, with value untouched, when the text holds "Error".
  std::int32_t parseIntKey(std::string_view section, std::string_view key, std::int32_t& value);
  std::int32_t parseIntKey(std::string_view section, std::string_view key, std::uint64_t& value);
  std::int32_t parseDoubleKey(std::string_view section, std::string_view key, double& value);
  std::int32_t parseIntKeyFromHeader(std::string_view key, std::int32_t& value);
  // In the port's section; a null key answers AppletError::Failed.
  std::int32_t parseIntKeyFromPort(std::int32_t port, const char* key, std::int32_t& value);
  std::int32_t parseKeyFromPort(std::int32_t port, const char* key, std::string& value);
  std::int32_t parseDoubleKeyFromPort(std::int32_t port, const char* key, double& value);
  std::int32_t parseUInt64KeyFromPort(std::int32_t port, const char* key, std::uint64_t& value);

  // Decimal conversions as the C library's atoi, "%I64u" scanning and atof make them, in the "C"
  // locale; a 32-bit number out of range saturates. The unsigned form leaves value untouched
  // when the text holds no number. Always 0.
  static std::int32_t getIntValue(std::string_view text, std::int32_t& value);
  static std::int32_t getIntValue(std::string_view text, std::uint64_t& value);
  static std::int32_t getDoubleValue(std::string_view text, double& value);

private:
  void writeLine(std::string_view line);
  template <typename Number>
  std::int32_t parseNumberKey(std::string_view section, std::string_view key, Number& value);

  LogFile* log_ = nullptr;
  // The file read at construction.
  std::optional<ConfigFileText> text_;
  // The file begun by setSaveFile until it is committed.
  std::optional<ReplacementFile> saveFile_;
};

}  // namespace velq
