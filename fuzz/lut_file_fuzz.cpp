// libFuzzer target for the LUT file reader: any text reads without fault in every section, a
// table written out and read again is the same table, and a file reads as its text does.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "framework/LutFile.h"

namespace {

using velq::KneeLutData;
using velq::LutData;
using velq::LutFile;

// Writing a table costs a line per entry; larger tables are read but not written back.
constexpr std::uint32_t roundTripLimit = 4096;
// Inputs up to this size are also read through a file.
constexpr std::size_t fileReadLimit = 4096;

constexpr std::string_view markers[] = {"[gray]", "[red]", "[green]", "[blue]", ""};

void check(bool condition) {
  if (!condition) {
    __builtin_trap();
  }
}

// A record as a successful read leaves it: one value per entry; a refused count leaves none.
LutData readChecked(std::string_view text, std::string_view marker) {
  LutData lut;
  lut.values.assign(3, 7);
  const std::int32_t result = LutFile::readLutText(text, lut, marker);
  check(result == 0 || result == -1);
  check(lut.values.size() == lut.nrOfElements);
  check(result == 0 || lut.nrOfElements == 0);
  return lut;
}

// One file name per fuzzing process; the file is removed after each use, as a fuzzing process
// ends without running destructors.
const std::string& filePath() {
  static const std::string path =
      (std::filesystem::temp_directory_path() /
       ("lut_file_fuzz_" + std::to_string(std::random_device{}()) + ".lut"))
          .string();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  // The first byte is the count of knee-LUT entries to read and, in its lowest bit, whether the
  // text is also read through a file.
  const std::uint8_t mode = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  for (const std::string_view marker : markers) {
    const LutData lut = readChecked(text, marker);
    if (lut.nrOfElements <= roundTripLimit) {
      check(readChecked(LutFile::lutText(lut), "[gray]") == lut);
    }
    KneeLutData knee;
    knee.count = mode;
    check(LutFile::readKneeLutText(text, knee, marker) == 0);
    check(knee.values.size() == mode);
  }

  const LutData red = readChecked(text, "[red]");
  const LutData green = readChecked(text, "[green]");
  const LutData blue = readChecked(text, "[blue]");
  if (red.nrOfElements + green.nrOfElements + blue.nrOfElements <= roundTripLimit) {
    const std::string written = LutFile::rgbLutText(red, green, blue);
    check(readChecked(written, "[red]") == red);
    check(readChecked(written, "[green]") == green);
    check(readChecked(written, "[blue]") == blue);
  }

  if ((mode & 1) != 0 && text.size() <= fileReadLimit) {
    {
      std::ofstream file(filePath(), std::ios::binary | std::ios::trunc);
      file.write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    LutFile reader;
    LutData fromFile[3];
    LutData fromText[3];
    const std::int32_t fileResult =
        reader.readRgbLut(filePath(), fromFile[0], fromFile[1], fromFile[2]);
    // The colours after the first refused one stay unread.
    std::int32_t textResult = 0;
    for (std::size_t colour = 0; colour < 3 && textResult == 0; ++colour) {
      textResult = LutFile::readLutText(text, fromText[colour], markers[colour + 1]);
    }
    check(fileResult == textResult);
    for (std::size_t colour = 0; colour < 3; ++colour) {
      check(fromFile[colour] == fromText[colour]);
    }
    check(reader.isOpen());
    reader.close();
    std::error_code ignored;
    std::filesystem::remove(filePath(), ignored);
  }
  return 0;
}
