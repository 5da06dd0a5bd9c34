// The byte arrays an applet's Info hands out, as a host reads them, and the files they must match:
// the icon committed beside the applet's sources and the design image the build writes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/AppletLibrary.h"

namespace velq::testing {

inline std::vector<char> fileBytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  EXPECT_TRUE(stream) << file;
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// A binary record's bytes, its length taken from the 64-bit value cell.
inline std::vector<char> recordOf(const host::AppletExports& applet, std::int32_t request) {
  std::uint64_t length = 0;
  const char* bytes = nullptr;
  EXPECT_EQ(applet.Info(request, 0, 0, &length, &bytes), 0) << request;
  if (bytes == nullptr) return {};
  return {bytes, bytes + length};
}

// The built design image beside the applet library.
inline std::vector<char> builtDesignImage(const std::string& applet) {
  return fileBytes(std::filesystem::path(host::appletPathBesideProgram(applet)).replace_extension(".hap"));
}

}  // namespace velq::testing
