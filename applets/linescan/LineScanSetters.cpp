// The line-scan camera paths cut their line stream into frames at y offset plus height and carry two
// status inputs and two status outputs each.
#include "applets/linescan/LineScanSetters.h"

#include <array>

#include "applets/common/shapes/Setter.h"
#include "framework/ParameterValues.h"

namespace velq::lineScan {
namespace {

using Role = DesignRegisterRole;

constexpr std::uint32_t largestDigitalOutput = 3;
constexpr std::array<Role, 2> statusOutputs{Role::StatusOut0, Role::StatusOut1};  // by bit

}  // namespace

void splitFrames(const CameraSet& set) {
  writeRegister(set, Role::SplitImageHeight, set.block.yOffset + set.block.height);
}

void setDigIoOutput(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(set.block.digIoOutput, value, checkRange(value, 0u, largestDigitalOutput), throwOnError, [&] {
    for (std::uint32_t bit = 0; bit < statusOutputs.size(); ++bit)
      writeRegister(set, statusOutputs[bit], (value >> bit) & 1u);
  });
}

void getDigIoInput(const CameraGet& get, void* value) {
  auto* out = outputOf<std::uint32_t>(value);
  const auto input0 = get.readZeroed<std::uint32_t>(Role::StatusIn0);
  const auto input1 = get.readZeroed<std::uint32_t>(Role::StatusIn1);
  *out = (input1 << 1) | input0;
}

}  // namespace velq::lineScan
