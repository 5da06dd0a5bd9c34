// Line formats of LogFile.
#include "framework/Log.h"

#include <cstdarg>
#include <ctime>

namespace velq {

namespace {

// Significant digits, not decimals: one third is logged as 0.333333333333.
constexpr int kDoublePrecision = 12;
constexpr const char* kRule =
    "-------------------------------------------------------------------------\n";
// Stops the build if the rule's width of 73 dashes and a line feed is changed by accident.
static_assert(std::char_traits<char>::length(kRule) == 73 + 1);

}  // namespace

LogFile::~LogFile() {
  close();
}

void LogFile::close() {
  if (file_ != nullptr) {
    std::fflush(file_);
    std::fclose(file_);
    // Makes a second close, or destruction after close, do nothing, and silences the output
    // methods from here on.
    file_ = nullptr;
  }
}

void LogFile::error(const std::string& message) {
  if (file_ != nullptr) {
    // The message is an argument and not the format, so a percent sign in it is printed as it
    // stands.
    std::fprintf(file_, "dravixkit::Error >> %s;\n", message.c_str());
    std::fflush(file_);
  }
}

void LogFile::infoValue(const std::string& text, std::int32_t value) {
  if (file_ != nullptr) {
    std::fprintf(file_, "dravixkit::Info >> %s >> %d;\n", text.c_str(), value);
    std::fflush(file_);
  }
}

void LogFile::errorValue(const std::string& text, const std::string& detail, std::int32_t value) {
  if (file_ != nullptr) {
    std::fprintf(file_, "dravixkit::Error >> %s >> %s >> %d;\n", text.c_str(), detail.c_str(),
                 value);
    std::fflush(file_);
  }
}

void LogFile::errorDouble(const std::string& text, const std::string& detail, double value) {
  if (file_ != nullptr) {
    // The longest form, such as -1.23456789012e-308, has 19 characters and a terminator, so 32 is
    // enough.
    char number[32];
    std::snprintf(number, sizeof number, "%.*g", kDoublePrecision, value);
    std::fprintf(file_, "dravixkit::Error >> %s >> %s >> %s;\n", text.c_str(), detail.c_str(),
                 number);
    std::fflush(file_);
  }
}

// The arguments must match the format as for printf. The text may stay in the stream's buffer
// until a later flushing line or close.
void LogFile::print(const char* format, ...) {
  if (file_ != nullptr) {
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(file_, format, arguments);
    va_end(arguments);
  }
}

void LogFile::trace(const std::string&) {}

void LogFile::info(const std::string&) {}

// No line feed is added after the time, because timeText already ends with one.
void LogFile::writeHeader() {
  if (file_ != nullptr) {
    std::fputs(kRule, file_);
    std::fputs("Contents: Log details for dravix Dll\n", file_);
    std::fputs(timeText().c_str(), file_);
    std::fputs(kRule, file_);
  }
}

std::string LogFile::timeText() {
  const std::time_t now = std::time(nullptr);
  // asctime answers with a static buffer that later calls overwrite; the returned string is a copy
  // of it.
  return std::asctime(std::localtime(&now));
}

}  // namespace velq
