// What the Info tests share: an output cell that shows every byte written into it, the answers of
// requests that write neither of their outputs, hand out a text or look up a symbol, the header of
// an icon, and a session that asks Info of its applet.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "tests/integration/AppletSession.h"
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

// A text request hands out its text and leaves the cell alone, and answers 0 without outputs too.
inline void expectText(const host::AppletExports& applet, std::int32_t request, const char* expected) {
  Cell cell;
  const char* text = nullptr;
  EXPECT_EQ(applet.Info(request, 0, 0, cell.data(), &text), 0) << request;
  EXPECT_STREQ(text, expected) << request;
  EXPECT_TRUE(cell.untouchedFrom(0)) << request;
  EXPECT_EQ(applet.Info(request, 0, 0, nullptr, nullptr), 0) << request << " without outputs";
}

// A symbol request answers the symbol's value and leaves the text pointer alone.
inline void expectSymbol(const host::AppletExports& applet, const char* symbol, std::int32_t value) {
  const char* text = untouchedText;
  EXPECT_EQ(applet.Info(4352, 0, 0, const_cast<char*>(symbol), &text), value) << symbol;
  EXPECT_EQ(text, untouchedText) << symbol;
}

inline std::uint32_t bigEndian32(const std::uint8_t* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

// The PNG signature and header chunk of a 32 by 32 RGBA icon, 8 bits per sample: the first 33 bytes.
inline void expectIconHeader(const std::uint8_t* png) {
  constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), png));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(png) + 12, 4), "IHDR");
  EXPECT_EQ(bigEndian32(png + 16), 32u);  // width
  EXPECT_EQ(bigEndian32(png + 20), 32u);  // height
  EXPECT_EQ(png[24], 8);                  // bits per sample
  EXPECT_EQ(png[25], 6);                  // RGBA
}

// A test that asks Info of one applet library as a host does.
class InfoSession : public AppletTest {
protected:
  explicit InfoSession(const std::string& applet = "TetraPlaneMono8") : AppletTest(applet) {}
  std::int32_t info(std::int32_t request, std::uint32_t index = 0, std::uint32_t subindex = 0, void* value = nullptr,
                    const char** text = nullptr) {
    return applet().Info(request, index, subindex, value, text);
  }
  std::int32_t infoWritingNothing(std::int32_t request, std::uint32_t index, std::uint32_t subindex) {
    return velq::testing::infoWritingNothing(applet(), request, index, subindex);
  }
};

}  // namespace velq::testing
