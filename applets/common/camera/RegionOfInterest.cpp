// The region of interest of a camera: its size and offsets, each bounded by the partner's current
// value, written to the registers of each of the camera's frame buffers in turn. After a change the
// partner's published maximum follows, so offset plus size stays within the image limits.
#include "applets/common/camera/RegionOfInterest.h"

#include "applets/common/shapes/DescriptionUpdates.h"
#include "applets/common/shapes/Setter.h"
#include "applets/common/vocabulary/ParameterIds.h"
#include "framework/ParameterValues.h"

namespace velq {
namespace {

// A failed write leaves the buffers before it with the new value.
void writeBuffers(const CameraSet& set, DesignRegisterRole FrameBuffer::*role, std::uint32_t value) {
  for (const FrameBuffer& buffer : set.profile.frameBuffers)
    set.registers.write(buffer.*role, set.camera, &value, set.camera, ValueType::UInt32, true);
}

std::uint32_t widthBound(const CameraSet& set) { return boundBelow(set.profile.maxImageWidth, set.block.xOffset); }
std::uint32_t heightBound(const CameraSet& set) { return boundBelow(set.profile.maxImageHeight, set.block.yOffset); }
std::uint32_t xOffsetBound(const CameraSet& set) {
  return boundBelow(largestXOffset(set.profile), set.block.width);
}
std::uint32_t yOffsetBound(const CameraSet& set) {
  return boundBelow(largestYOffset(set.profile), set.block.height);
}

// The offset registers, then what the applet derives from the offsets.
void writeOffset(const CameraSet& set, DesignRegisterRole FrameBuffer::*role, std::uint32_t value) {
  writeBuffers(set, role, value);
  if (set.profile.offsetFollower != nullptr) set.profile.offsetFollower(set);
}

// What the applet derives from the frame's height and y offset, after their own register.
void followFrameHeight(const CameraSet& set) {
  if (set.profile.frameHeightFollower != nullptr) set.profile.frameHeightFollower(set);
}

}  // namespace

void setWidth(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  const std::int32_t validation =
      checkSteppedRange(value, set.profile.minImageWidth, widthBound(set), set.profile.imageWidthStep);
  applySetting(
      set.block.width, value, validation, throwOnError,
      [&] { writeBuffers(set, &FrameBuffer::xLength, value); }, [&] { updateLimitsXOffset(set); });
}

void setHeight(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(
      set.block.height, value, checkRange(value, set.profile.minImageHeight, heightBound(set)), throwOnError,
      [&] {
        writeBuffers(set, &FrameBuffer::yLength, value);
        followFrameHeight(set);
      },
      [&] { updateLimitsYOffset(set); });
}

void setXOffset(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(
      set.block.xOffset, value, checkSteppedRange(value, 0, xOffsetBound(set), set.profile.imageWidthStep),
      throwOnError, [&] { writeOffset(set, &FrameBuffer::xOffset, value); },
      [&] { updateLimitsWidth(set); });
}

void setYOffset(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(
      set.block.yOffset, value, checkRange(value, 0, yOffsetBound(set)), throwOnError,
      [&] {
        writeOffset(set, &FrameBuffer::yOffset, value);
        followFrameHeight(set);
      },
      [&] { updateLimitsHeight(set); });
}

void updateLimitsWidth(const CameraSet& set) {
  publishMaximum(set.runtime, set.camera, FG_WIDTH, widthBound(set));
}
void updateLimitsHeight(const CameraSet& set) {
  publishMaximum(set.runtime, set.camera, FG_HEIGHT, heightBound(set));
}
void updateLimitsXOffset(const CameraSet& set) {
  publishMaximum(set.runtime, set.camera, FG_XOFFSET, xOffsetBound(set));
}
void updateLimitsYOffset(const CameraSet& set) {
  publishMaximum(set.runtime, set.camera, FG_YOFFSET, yOffsetBound(set));
}

}  // namespace velq
