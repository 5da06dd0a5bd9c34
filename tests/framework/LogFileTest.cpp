// The log helpers: each line form, flushing, and silence without a file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "framework/Log.h"
#include "tests/support/TestFolder.h"

namespace {

using testing::EndsWith;
using testing::StartsWith;
using velq::LogFile;

// The header's frame line is 73 dashes, and the header tests add the line feed themselves.
const std::string kRule(73, '-');

// Gives a test a log over a real file, together with a way to read that file while the log still
// has it open.
class LogFileTest : public velq::testing::TestFolder {
protected:
  // Windows removes no file that is still open.
  void TearDown() override { log.close(); }

  // What the file holds now, as another reader sees it.
  std::string written() const {
    // Opens the file anew, so it sees what has left the log's own buffer. Binary mode keeps line
    // ends as they were written.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  // Declared before the log, because members are initialised in this order and the log's
  // initialiser opens this path.
  const std::string path = TestFolder::path("log_file_test.log");
  // Mode "wb" empties the file and keeps "\n" one byte on Windows too, which the size check of the
  // header counts on.
  LogFile log{std::fopen(path.c_str(), "wb")};
};

// A row pairs one call on the log with the exact text it must leave in the file, prefix,
// separators and closing semicolon included.
struct LineCase {
  const char* name;
  std::function<void(LogFile&)> write;
  const char* line;
};

// The fixture already derives from the GoogleTest base class, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second such base.
class LogFileLineTest : public LogFileTest, public testing::WithParamInterface<LineCase> {};

TEST_P(LogFileLineTest, WritesTheLineAndFlushesIt) {
  // There is no close between this write and the read, so a line that waited in a buffer would be
  // missing and the test would fail.
  GetParam().write(log);
  EXPECT_EQ(written(), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    LineForms, LogFileLineTest,
    testing::Values(
        LineCase{"Error", [](LogFile& l) { l.error("no key"); }, "dravixkit::Error >> no key;\n"},
        LineCase{"InfoValue", [](LogFile& l) { l.infoValue("count", -5); },
                 "dravixkit::Info >> count >> -5;\n"},
        LineCase{"ErrorValue", [](LogFile& l) { l.errorValue("set", "FG_WIDTH", 2147483647); },
                 "dravixkit::Error >> set >> FG_WIDTH >> 2147483647;\n"},
        LineCase{"ErrorDoubleTenth", [](LogFile& l) { l.errorDouble("set", "gain", 0.1); },
                 "dravixkit::Error >> set >> gain >> 0.1;\n"},
        LineCase{"ErrorDoubleTwelveDigits",
                 [](LogFile& l) { l.errorDouble("set", "gain", 1.0 / 3.0); },
                 "dravixkit::Error >> set >> gain >> 0.333333333333;\n"},
        LineCase{"TraceWritesNothing", [](LogFile& l) { l.trace("t"); }, ""},
        LineCase{"InfoWritesNothing", [](LogFile& l) { l.info("i"); }, ""}),
    [](const testing::TestParamInfo<LineCase>& param) { return std::string(param.param.name); });

TEST_F(LogFileTest, PrintFormatsAndNothingIsWrittenAfterClose) {
  // print writes just the formatted text, without the prefix, semicolon and line feed that the
  // other line forms add.
  log.print("%d-%s", 3, "x");
  log.close();
  // After close the call is dropped without an error, so "late" must not appear in the file.
  log.error("late");
  EXPECT_EQ(written(), "3-x");
}

TEST_F(LogFileTest, HeaderFramesTheContentsLineAndTheTime) {
  log.writeHeader();
  log.close();
  const std::string header = written();
  const std::string contentsLine = "Contents: Log details for dravix Dll\n";
  EXPECT_THAT(header, StartsWith(kRule + "\n" + contentsLine));
  // The line feed before the closing rule is the one that ends the time text. The lengths add up
  // to 2 * 74 for the rules, 37 for the contents line and 25 for the time, 210 in all.
  EXPECT_THAT(header, EndsWith("\n" + kRule + "\n"));
  // The time, "Www Mmm dd hh:mm:ss yyyy\n", between the two.
  EXPECT_EQ(header.size(), 2 * (kRule.size() + 1) + contentsLine.size() + 25);
}

TEST(LogFileWithoutFileTest, WritesNothingAndDoesNotFail) {
  // Both streams are captured to show that a log without a file does not fall back on the console.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_NO_THROW({
    LogFile log;
    log.error("e");
    log.infoValue("i", 1);
    log.errorValue("e", "v", 2);
    log.errorDouble("e", "d", 0.5);
    log.print("%s", "p");
    log.writeHeader();
    log.close();
  });
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(LogFileTimeTest, TimeTextHasTheStandardForm) {
  const std::string text = LogFile::timeText();
  // The form has 24 characters, "Www Mmm dd hh:mm:ss yyyy", and a line feed.
  EXPECT_EQ(text.size(), 25u);
  EXPECT_THAT(text, EndsWith("\n"));
}

}  // namespace
