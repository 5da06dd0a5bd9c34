// The Bayer pattern of a Twin2xPlaneMosaic8 camera and its shift by the region's offsets.
#include "applets/Twin2xPlaneMosaic8/Twin2xPlaneMosaic8.h"

#include "applets/common/shapes/Setter.h"
#include "applets/common/vocabulary/ParameterEnums.h"
#include "framework/ParameterValues.h"

namespace velq::Twin2xPlaneMosaic8 {
namespace {

constexpr std::uint32_t largestPattern = 3;

// An odd x offset swaps the two colours of a row (0 and 1, 2 and 3), an odd y offset the two kinds
// of row (0 and 2, 1 and 3). A value that names no pattern is passed on as it is.
std::uint32_t patternAtOffsets(std::uint32_t pattern, std::uint32_t xOffset, std::uint32_t yOffset) {
  if (pattern > largestPattern) return pattern;
  return pattern ^ (xOffset & 1u) ^ ((yOffset & 1u) << 1);
}

// The white balance is told first, then the demosaicing.
void writeBayerInit(const CameraSet& set, std::uint32_t pattern) {
  const std::uint32_t code = patternAtOffsets(pattern, set.block.xOffset, set.block.yOffset);
  set.block.bayerPattern = pattern;
  using enum DesignRegisterRole;
  for (const DesignRegisterRole role : {WhiteBalanceBayerInit, BayerFilterBayerInit})
    set.registers.write(role, set.camera, &code, set.camera, ValueType::UInt32, true);
}

}  // namespace

void setBayerInit(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(set.block.bayerInit, value, checkTable(value, enums::bayerPatterns), throwOnError,
               [&] { writeBayerInit(set, value); });
}

void followOffsets(const CameraSet& set) { writeBayerInit(set, set.block.bayerPattern); }

}  // namespace velq::Twin2xPlaneMosaic8
