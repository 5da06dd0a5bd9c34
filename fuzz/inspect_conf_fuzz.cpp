// libFuzzer target for the settings text parser: any text loads without fault, and every key a
// section lists can be looked up again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/IniSettings.h"

namespace {

// The first line names a section to list (the text between its brackets when it is a section
// line), so that inputs which start with a section check that section's keys.
std::string firstSectionName(std::string_view text) {
  const std::string_view line = text.substr(0, text.find('\n'));
  if (line.size() > 2 && line.front() == '[') {
    return std::string(line.substr(1, line.find(']') - 1));
  }
  return std::string(line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  // The first byte picks the store's flags and the load mode.
  const std::uint8_t mode = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  velq::IniSettings settings((mode & 1) != 0, (mode & 2) != 0);
  settings.loadText(text, false, (mode & 4) != 0);
  settings.loadText(text, true, (mode & 8) != 0);

  for (const std::string& section : {firstSectionName(text), std::string()}) {
    for (const std::string& key : settings.listSection(section)) {
      bool found = false;
      settings.lookup(section + "::" + key, &found);
      if (!found) {
        __builtin_trap();
      }
    }
  }
  return 0;
}
