// The link-aggregation input side of a camera: its ports' line lengths and pixel formats, the swap of
// the two ports, the camera's line width, and the state of its frame buffers.
#include "applets/common/camera/LinkAggregation.h"

#include <algorithm>
#include <span>

#include "applets/common/shapes/Setter.h"
#include "applets/common/vocabulary/ParameterEnums.h"
#include "applets/common/vocabulary/ParameterIds.h"
#include "framework/ParameterValues.h"

namespace velq::linkAggregation {
namespace {

using Role = DesignRegisterRole;

constexpr std::uint32_t smallestMtu = 44;
constexpr std::uint32_t largestMtu = 9036;
constexpr std::uint32_t mtuStep = 4;
// A packet carries 36 bytes of headers, and its payload after the first 4 bytes comes in units of 8.
constexpr std::uint32_t packetHeaderBytes = 36;
constexpr std::uint32_t payloadStep = 8;
constexpr std::uint32_t mono8 = 0;
constexpr std::uint32_t lineLengthStep = 4;
constexpr std::uint32_t overflowed = 1;
constexpr std::uint32_t fullBuffer = 100;

// The line length counts bytes for MONO8 and two-byte units for the wider formats. An MTU that
// loading left below the headers gives no line rather than a wrapped one.
void writeLagLineLength(const CameraSet& set, std::uint32_t mtu, std::uint32_t camType) {
  std::uint32_t line = boundBelow(mtu, packetHeaderBytes);
  if (camType != mono8) {
    line >>= 1;
    if (checkStep(line, lineLengthStep) != valueAccepted) throw int{AppletError::ValueNotAligned};
  }
  writeRegister(set, Role::LagLineLengthPort0, line);
  writeRegister(set, Role::LagLineLengthPort1, line);
  writeRegister(set, Role::LagPixelFormatPort0, camType);
  writeRegister(set, Role::LagPixelFormatPort1, camType);
}

// The fullest frame buffer's level, gathered in `level`: a failed read leaves the levels read
// before it there.
void readFillLevel(const CameraGet& get, std::uint32_t& level) {
  if (get.readZeroed<std::uint32_t>(Role::BufferOverflow) == overflowed) {
    level = fullBuffer;
    return;
  }
  const std::span<const FrameBuffer> buffers = get.profile.frameBuffers;
  level = get.readZeroed<std::uint32_t>(buffers.front().fillLevel);
  for (const FrameBuffer& buffer : buffers.subspan(1))
    level = std::max(level, get.readZeroed<std::uint32_t>(buffer.fillLevel));
}

std::uint32_t camStatusExtended(const CameraGet& get) {
  std::uint32_t fill = 0;
  readFillLevel(get, fill);
  const auto overflow = get.readZeroed<std::uint32_t>(Role::BufferOverflow);
  std::uint32_t runtimeStatus = 0;
  get.readRuntime(FG_CAMSTATUS_EXTENDED, &runtimeStatus);
  return withBufferStatus(runtimeStatus, fill, overflow);
}

}  // namespace

void setGbeCamType(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(set.block.gbeCamType, value, checkTable(value, set.profile.cameraFormats), throwOnError,
               [&] { writeLagLineLength(set, set.block.mtuSize, value); });
}

// The payload rule is checked only once the value is cached, so that its failure restores the
// previous value as a failed write does.
void setMtuSize(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(set.block.mtuSize, value, checkSteppedRange(value, smallestMtu, largestMtu, mtuStep), throwOnError,
               [&] {
                 if (checkStep(value - mtuStep, payloadStep) != valueAccepted) throw int{AppletError::ValueNotAligned};
                 writeLagLineLength(set, value, set.block.gbeCamType);
               });
}

void setSwapChannels(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  constexpr std::uint32_t yes = 1;
  applySetting(set.block.swapChannels, value, checkTable(value, enums::yesNo), throwOnError,
               [&] { writeRegister(set, Role::LagSwap, value == yes ? 1 : 0); });
}

void setCameraWidth(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(set.block.cameraWidth, value,
               checkSteppedRange(value, set.profile.minImageWidth, set.profile.maxImageWidth,
                                 set.profile.imageWidthStep),
               throwOnError, [&] { writeRegister(set, Role::LagCameraWidth, value); });
}

// The caller's buffer is checked before anything is read.
void getFillLevel(const CameraGet& get, void* value) {
  readFillLevel(get, *outputOf<std::uint32_t>(value));
}

void getCamStatusExtended(const CameraGet& get, void* value) {
  auto* out = outputOf<std::uint32_t>(value);
  *out = camStatusExtended(get);
}

void getCamStatus(const CameraGet& get, void* value) {
  auto* out = outputOf<std::uint32_t>(value);
  *out = camStatusExtended(get) & 1u;
}

}  // namespace velq::linkAggregation
