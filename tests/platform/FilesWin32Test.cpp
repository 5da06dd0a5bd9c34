// What only Windows has of replacing a file: attributes that a replacement keeps, and programs that
// hold the target open for a moment or for good; and the buffers that its functions ask to grow.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/AskedTextWin32.h"
#include "platform/Files.h"
#include "tests/support/TestFolder.h"

namespace velq::os {
namespace {

namespace fs = std::filesystem;

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WindowsReplacement : public velq::testing::TestFolder {
protected:
  static void write(const std::string& path, const std::string& text) {
    std::ofstream{path, std::ios::binary} << text;
  }
  // The target opened for reading as another program may hold it.
  HANDLE holdTarget(DWORD sharing) const {
    return CreateFileA(target.c_str(), GENERIC_READ, sharing, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  }

  const std::string source = path("new.txt");
  const std::string target = path("old.txt");
};

TEST_F(WindowsReplacement, KeepsTheHiddenAndArchiveAttributesOfTheReplacedFile) {
  write(target, "old");
  ASSERT_NE(SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE), 0);
  const int descriptor = _open(source.c_str(), _O_CREAT | _O_EXCL | _O_RDWR | _O_BINARY, _S_IREAD | _S_IWRITE);
  ASSERT_GE(descriptor, 0);
  EXPECT_TRUE(adoptAttributes(descriptor, target.c_str()));
  ASSERT_EQ(_write(descriptor, "new", 3), 3);
  ASSERT_EQ(_close(descriptor), 0);
  ASSERT_TRUE(replaceFile(source.c_str(), target.c_str()));
  EXPECT_EQ(contents(target), "new");
  const DWORD attributes = GetFileAttributesA(target.c_str());
  EXPECT_NE(attributes & FILE_ATTRIBUTE_HIDDEN, 0u);
  EXPECT_NE(attributes & FILE_ATTRIBUTE_ARCHIVE, 0u);
}

// A reader that closes the file within moments, as a load does, delays the rename but does not
// make it fail.
TEST_F(WindowsReplacement, ReplacesAFileOnceAReaderThatHeldItOpenLetsGo) {
  write(target, "old");
  write(source, "new");
  const HANDLE reader = holdTarget(FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
  ASSERT_NE(reader, INVALID_HANDLE_VALUE);
  std::thread closing([reader] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    CloseHandle(reader);
  });
  EXPECT_TRUE(replaceFile(source.c_str(), target.c_str()));
  closing.join();
  EXPECT_EQ(contents(target), "new");
}

TEST_F(WindowsReplacement, RefusesAFileHeldOpenWithoutDeleteSharingAndLeavesBothAsTheyWere) {
  write(target, "old");
  write(source, "new");
  const HANDLE holder = holdTarget(FILE_SHARE_READ);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(replaceFile(source.c_str(), target.c_str()));
  CloseHandle(holder);
  EXPECT_EQ(contents(target), "old");
  EXPECT_EQ(contents(source), "new");
}

// ---- A function that asks for a larger buffer ----

// What a function answers when the buffer is too small for its text and terminator (needed).
struct TooSmallAnswer {
  const char* name;
  DWORD (*answer)(DWORD needed, DWORD capacity);
  bool gives;
};

const std::vector<TooSmallAnswer> tooSmallAnswers = {
    {"TheSizeWithItsTerminator", [](DWORD needed, DWORD) { return needed; }, true},
    // As Wine's GetFinalPathNameByHandleA does.
    {"TheSizeWithoutItsTerminator", [](DWORD needed, DWORD) { return needed - 1; }, true},
    {"OneMoreEachTime", [](DWORD, DWORD capacity) { return capacity + 1; }, false},
    {"MoreThanAnyText", [](DWORD, DWORD) { return DWORD{0xFFFFFFFF}; }, false},
};

class AskedText : public ::testing::TestWithParam<TooSmallAnswer> {};

TEST_P(AskedText, GivesTheTextOrEndsWithTooSmallABuffer) {
  const std::string text = "Z:\\" + std::string(300, 'p');
  const auto needed = static_cast<DWORD>(text.size() + 1);
  const std::optional<std::string> answer = askedText([&](char* buffer, DWORD capacity) {
    if (capacity < needed) return GetParam().answer(needed, capacity);
    text.copy(buffer, text.size());
    buffer[text.size()] = '\0';
    return static_cast<DWORD>(text.size());
  });
  if (GetParam().gives) {
    EXPECT_EQ(answer, text);
  } else {
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  }
}

std::string answerName(const ::testing::TestParamInfo<TooSmallAnswer>& answer) { return answer.param.name; }

INSTANTIATE_TEST_SUITE_P(TooSmallAnswers, AskedText, ::testing::ValuesIn(tooSmallAnswers), answerName);

TEST(AskedTextOfAFailingCall, IsNothingWithTheCallsError) {
  EXPECT_EQ(askedText([](char*, DWORD) {
              SetLastError(ERROR_ACCESS_DENIED);
              return DWORD{0};
            }),
            std::nullopt);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

}  // namespace
}  // namespace velq::os
