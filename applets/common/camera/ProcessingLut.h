// The lookup table computed from the processing parameters: the input range shifted by the
// offset, scaled by the gain, bent by the gamma and optionally inverted, then clamped to the
// output range.
#pragma once

#include <cstdint>
#include <span>

namespace velq {

// Fills the first 2^inBits entries of `lut` (at most its size). Only an `invert` of 1 inverts.
void computeProcessingLut(std::span<std::uint32_t> lut, std::int32_t inBits, std::int32_t outBits, double gain,
                          double gamma, double offset, std::int32_t invert);

}  // namespace velq
