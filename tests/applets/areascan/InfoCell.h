// What the Info tests share: an output cell that shows every byte written into it, and the result
// of a request that must write neither of its outputs.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "tools/AppletLibrary.h"

namespace velq::testing {

// Where Info leaves the text pointer untouched, it still points here.
inline constexpr char untouchedText[] = "untouched";

// An 8-byte cell followed by a guard, all filled with a pattern, so that every byte written shows.
class Cell {
public:
  Cell() { bytes_.fill(pattern); }
  void* data() { return bytes_.data(); }
  std::uint64_t number() const {
    std::uint64_t number = 0;
    std::memcpy(&number, bytes_.data(), sizeof number);
    return number;
  }
  // True when no byte from `offset` on was written.
  bool untouchedFrom(std::size_t offset) const {
    return std::all_of(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), bytes_.end(),
                       [](std::uint8_t byte) { return byte == pattern; });
  }

private:
  static constexpr std::uint8_t pattern = 0xA5;
  std::array<std::uint8_t, 16> bytes_{};
};

// The request's result with both outputs given, expecting neither to be written.
inline std::int32_t infoWritingNothing(const host::AppletExports& applet, std::int32_t request, std::uint32_t index,
                                       std::uint32_t subindex) {
  Cell cell;
  const char* text = untouchedText;
  const std::int32_t result = applet.Info(request, index, subindex, cell.data(), &text);
  EXPECT_TRUE(cell.untouchedFrom(0)) << request;
  EXPECT_EQ(text, untouchedText) << request;
  return result;
}

}  // namespace velq::testing
