// The image-format setters of a camera and its runtime timeout.
#include "applets/common/camera/ImageFormat.h"

#include "applets/common/shapes/Setter.h"
#include "applets/common/vocabulary/ParameterEnums.h"
#include "applets/common/vocabulary/ParameterIds.h"
#include "framework/ParameterValues.h"

namespace velq {
namespace {

constexpr std::uint32_t shortestTimeout = 2;
constexpr std::uint32_t longestTimeout = 2147483646;

}  // namespace

// The timeout is the runtime's own parameter of the camera's DMA index; no design register holds it.
void setTimeout(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(set.block.timeout, value, checkRange(value, shortestTimeout, longestTimeout), throwOnError, [&] {
    set.registers.checkRuntimeWrite(set.runtime.setRuntimeParameter(FG_TIMEOUT, &value, set.camera, ValueType::UInt32));
  });
}

void setGbeCamType(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(set.block.gbeCamType, value, checkTable(value, set.profile.cameraFormats), throwOnError, [&] {
    set.registers.write(DesignRegisterRole::CamPixelFormat, set.camera, &value, set.camera, ValueType::UInt32, true);
  });
}

void setFormat(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(set.block.format, value, checkTable(value, set.profile.outputFormats), throwOnError, [] {});
}

void setBitAlignment(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(set.block.bitAlignment, value, checkTable(value, enums::bitAlignments), throwOnError, [] {});
}

}  // namespace velq
