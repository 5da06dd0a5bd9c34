// The processing lookup table, entry by entry in doubles.
#include "applets/common/camera/ProcessingLut.h"

#include <cmath>
#include <limits>

#include "framework/Truncation.h"

namespace velq {
namespace {

constexpr std::int32_t indefinite = std::numeric_limits<std::int32_t>::min();

}  // namespace

// A value that is not a number or beyond 32 signed bits becomes the integer indefinite value,
// which ends as 0 with and without invert.
void computeProcessingLut(std::span<std::uint32_t> lut, std::int32_t inBits, std::int32_t outBits, double gain,
                          double gamma, double offset, std::int32_t invert) {
  const std::uint32_t entries = std::uint32_t{1} << inBits;
  const std::uint32_t top = std::uint32_t{1} << outBits;
  const std::int32_t max = static_cast<std::int32_t>(top - 1);
  const std::size_t count = entries < lut.size() ? entries : lut.size();
  for (std::size_t i = 0; i < count; ++i) {
    const double x = (static_cast<double>(i) / (entries - 1) + offset) * gain;
    const std::int32_t v = x < 0 ? 0 : truncateTo<std::int32_t>(std::pow(x, 1 / gamma) * max + 0.5, indefinite);
    // Inverted in 32-bit two's complement: it wraps.
    const std::int32_t entry =
        invert == 1 ? static_cast<std::int32_t>(top - static_cast<std::uint32_t>(v) - 1) : v;
    lut[i] = static_cast<std::uint32_t>(entry < 0 ? 0 : entry > max ? max : entry);
  }
}

}  // namespace velq
