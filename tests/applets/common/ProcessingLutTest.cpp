// The processing lookup table of an 8-bit camera for the parameter sets whose tables are known.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "applets/common/camera/ProcessingLut.h"

namespace velq {
namespace {

// Checks computeProcessingLut by building whole tables and comparing entries with known values.
// Parameters defaults to a neutral setting, so a case names just the fields it changes; table()
// turns such a set into an 8-bit-in, 8-bit-out table, which the first two tests inspect. The last
// test calls the function directly, because it needs an array of another length.
struct Parameters {
  double gain = 1.0;
  double gamma = 1.0;
  double offset = 0.0;
  std::int32_t invert = 0;
};

std::array<std::uint32_t, 256> table(const Parameters& p) {
  std::array<std::uint32_t, 256> lut{};
  // 999 lies above 255, the largest 8-bit output, so an entry the computation fails to write
  // cannot pass for a result.
  lut.fill(999);
  computeProcessingLut(lut, 8, 8, p.gain, p.gamma, p.offset, p.invert);
  return lut;
}

TEST(ProcessingLut, IdentityAndItsInversion) {
  const auto identity = table({});
  const auto inverted = table({.invert = 1});
  for (std::uint32_t i = 0; i < 256; ++i) {
    EXPECT_EQ(identity[i], i);
    EXPECT_EQ(inverted[i], 255 - i);
  }
  EXPECT_EQ(table({.invert = 2}), identity) << "only 1 inverts";
}

// Entries by index for each parameter set.
TEST(ProcessingLut, SpotValues) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    Parameters parameters;
    std::vector<std::pair<std::size_t, std::uint32_t>> entries;
  };
  // Results round to nearest: gamma 0.5 squares the input, so entry 192 gives 192 * 192 / 255 =
  // 144.56, hence 145. Results outside the range clamp to 0 or 255. A NaN gives 0 even with invert
  // set, where inverting that 0 would have given 255.
  const Case cases[] = {
      {{.gain = 2.0}, {{0, 0}, {1, 2}, {2, 4}, {127, 254}, {128, 255}, {255, 255}}},
      {{.gamma = 2.2}, {{1, 21}, {16, 72}, {64, 136}, {128, 186}, {192, 224}, {255, 255}}},
      {{.gamma = 0.5}, {{1, 0}, {16, 1}, {64, 16}, {128, 64}, {192, 145}}},
      {{.offset = -0.5}, {{0, 0}, {128, 0}, {129, 1}, {200, 73}, {255, 128}}},
      {{.offset = 0.5}, {{0, 128}, {127, 255}, {255, 255}}},
      {{.gain = 0.0}, {{0, 0}, {128, 0}, {255, 0}}},
      {{.offset = -1.0}, {{0, 0}, {255, 0}}},
      {{.offset = 1.0}, {{0, 255}, {255, 255}}},
      // 1 / 0 is infinite: x below 1 gives 0, x of 1 gives the maximum.
      {{.gamma = 0.0}, {{0, 0}, {254, 0}, {255, 255}}},
      {{.gamma = 0.0, .invert = 1}, {{0, 255}, {254, 255}, {255, 0}}},
      {{.gamma = 0.0, .offset = 0.5}, {{127, 0}, {128, 0}}},  // x above 1: infinite, then 0
      {{.gamma = -1.0}, {{0, 0}, {1, 255}, {255, 255}}},
      {{.offset = nan}, {{0, 0}, {255, 0}}},
      {{.gain = nan, .invert = 1}, {{0, 0}, {255, 0}}},
  };
  for (const Case& c : cases) {
    const auto lut = table(c.parameters);
    for (const auto& [index, value] : c.entries)
      EXPECT_EQ(lut[index], value) << "gain " << c.parameters.gain << " gamma " << c.parameters.gamma << " offset "
                                   << c.parameters.offset << " invert " << c.parameters.invert << " entry " << index;
  }
}

TEST(ProcessingLut, ATableShorterThanTheInputRangeIsFilledAsFarAsItGoes) {
  // The scale comes from the bit widths passed in, not from the array's length: entry 3 stays 3
  // rather than becoming 255.
  std::array<std::uint32_t, 4> lut{};
  computeProcessingLut(lut, 8, 8, 1.0, 1.0, 0.0, 0);
  EXPECT_EQ(lut, (std::array<std::uint32_t, 4>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace velq
