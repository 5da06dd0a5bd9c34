// libFuzzer target for the configuration-file reader: any file text reads without fault, through
// every reader of the header and of each port section.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "framework/ConfigFileParser.h"

namespace {

using velq::Fg_ConfigFileParser;

// One file name per fuzzing process; the file is removed after each use, as a fuzzing process
// ends without running destructors.
const std::string& filePath() {
  static const std::string path =
      (std::filesystem::temp_directory_path() /
       ("config_file_fuzz_" + std::to_string(std::random_device{}()) + ".dcf"))
          .string();
  return path;
}

constexpr const char* keys[] = {"Hersteller", "Typ", "AktivePort", "FG_WIDTH", "FG_GEN_FREQ", "FG_LUT_CUSTOM_FILE",
                                ""};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream file(filePath(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  {
    Fg_ConfigFileParser parser(nullptr, filePath().c_str(), true);
    std::string text;
    std::int32_t integer = 0;
    std::uint64_t wide = 0;
    double real = 0;
    for (const char* key : keys) {
      parser.parseKeyFromLine(key, text);
      parser.parseIntKeyFromHeader(key, integer);
      for (std::int32_t port = 0; port < 4; ++port) {
        parser.parseIntKeyFromPort(port, key, integer);
        parser.parseDoubleKeyFromPort(port, key, real);
        parser.parseKeyFromPort(port, key, text);
        parser.parseUInt64KeyFromPort(port, key, wide);
      }
    }
  }
  std::error_code ignored;
  std::filesystem::remove(filePath(), ignored);
  return 0;
}
