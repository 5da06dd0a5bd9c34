// The size bound of the text file reader: a file above it is refused from its size alone, by either
// constructor, and one that grows past it after it was opened is refused once the read passes it.
#include "framework/TextFileReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/TestFolder.h"

namespace velq {
namespace {

using Status = TextFileReader::Status;

class TextFileReaderTest : public testing::TestFolder {
protected:
  // A file of `size` zero bytes, made by truncation: the system stores none of them, and reading
  // it through would take the time that reading its bytes takes.
  std::string fileOf(const std::string& name, std::uint64_t size) const {
    write(name, "");
    std::filesystem::resize_file(path(name), size);
    return path(name);
  }
};

struct SizeCase {
  std::uint64_t size;
  Status status;
};

class ReaderOfSize : public TextFileReaderTest, public ::testing::WithParamInterface<SizeCase> {};

// The status before the first piece is asked for: nothing has been read yet.
TEST_P(ReaderOfSize, AnswersFromTheSizeBeforeReading) {
  const std::string file = fileOf("sized.txt", GetParam().size);
  EXPECT_EQ(TextFileReader(file.c_str()).status(), GetParam().status);
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(TextFileReader(stream.get()).status(), GetParam().status);
}

INSTANTIATE_TEST_SUITE_P(Bound, ReaderOfSize,
                         ::testing::Values(SizeCase{largestReadableFile, Status::Reading},
                                           SizeCase{largestReadableFile + 1, Status::Unreadable}));

TEST_F(TextFileReaderTest, AFileThatGrowsPastTheBoundAfterItWasOpenedIsRefusedOnceTheReadPassesIt) {
  const std::string file = fileOf("growing.txt", 1);
  TextFileReader reader(file.c_str());
  ASSERT_EQ(reader.status(), Status::Reading);
  std::filesystem::resize_file(file, largestReadableFile + 1);
  std::string piece;
  // Bounded by the reader itself, which stops at the first read beyond the bound.
  while (reader.next(piece, std::size_t{1} << 16)) {
  }
  EXPECT_EQ(reader.status(), Status::Unreadable);
}

}  // namespace
}  // namespace velq
