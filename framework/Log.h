// Diagnostic lines in the board family's log format, written to a log file that the user opens and
// hands over; without a file nothing is written.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace velq {

class LogFile {
public:
  LogFile() = default;
  // Takes over an open file (or null for none) and closes it in close or on destruction.
  explicit LogFile(std::FILE* file) : file_(file) {}
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile();

  void close();

  // Each writes one line and flushes, so the line survives a crash that follows.
  void error(const std::string& message);
  void infoValue(const std::string& text, std::int32_t value);
  void errorValue(const std::string& text, const std::string& detail, std::int32_t value);
  void errorDouble(const std::string& text, const std::string& detail, double value);

  // printf-style output without a flush.
  void print(const char* format, ...);

  // Kept at the call sites of the reporting code but not logged.
  void trace(const std::string& message);
  void info(const std::string& message);

  void writeHeader();
  // The current local time as the standard asctime text, ending with a line feed.
  static std::string timeText();

private:
  std::FILE* file_ = nullptr;
};

}  // namespace velq
