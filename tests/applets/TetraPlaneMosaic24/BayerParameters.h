// TetraPlaneMosaic24's Bayer pattern and white-balance parameters as its documents list them, typed
// by hand: their ids, the gains' upper limit and the design registers of a port's process.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velq::testing::mosaic24 {

inline constexpr std::int32_t format = 700;
inline constexpr std::int32_t bayerInit = 13020;
inline constexpr std::int32_t scalingFactorRed = 13000;
inline constexpr std::int32_t scalingFactorBlue = 13010;
inline constexpr std::int32_t scalingFactorGreen = 13030;

// 4095/1024: the largest gain accepted.
inline constexpr double largestGain = 3.9990234375;

struct Gain {
  std::int32_t id;
  const char* coefficient;  // the design register after "Device1_Process<k>_"
};

// In the order the default set writes them.
inline constexpr std::array<Gain, 3> gains{{
    {scalingFactorBlue, "White_BlueCoefficient"},
    {scalingFactorGreen, "White_GreenCoefficient"},
    {scalingFactorRed, "White_RedCoefficient"},
}};

inline constexpr const char* filterPattern = "Bayerfilter_BayerInit";
inline constexpr const char* whiteBalancePattern = "White_BayerInit";

// A design register of port k's own process.
inline std::string processRegister(std::uint32_t port, const std::string& rest) {
  return "Device1_Process" + std::to_string(port) + "_" + rest;
}

}  // namespace velq::testing::mosaic24
