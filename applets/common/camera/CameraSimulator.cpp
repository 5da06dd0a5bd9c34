// The image generator of a camera path: its parameters go straight into the
// camera-simulator registers on the board. The line geometry follows the bytes per pixel of the
// camera format; frequency and accuracy set a divider of the 125 MHz generator clock.
#include "applets/common/camera/CameraSimulator.h"

#include <algorithm>
#include <cmath>

#include "applets/common/shapes/DescriptionUpdates.h"
#include "applets/common/shapes/Setter.h"
#include "applets/common/vocabulary/ParameterEnums.h"
#include "applets/common/vocabulary/ParameterIds.h"
#include "framework/Truncation.h"

namespace velq {
namespace {

using Role = DesignRegisterRole;

constexpr std::uint32_t largestGeometry = 65535;
constexpr std::uint32_t largestRoll = 255;
constexpr std::uint32_t largestDividerCount = 65535;
constexpr double generatorClock = 125.0;  // MHz

void writeBoardRegister(const CameraSet& set, Role role, std::uint64_t value) {
  set.registers.writeDirect(role, set.camera, value, true);
}

// Register widths are pixels times 2e/d, the bytes per pixel of the camera format. A format
// without a factor has no register width: the setter fails rather than guess one.
void writeLineGeometry(const CameraSet& set) {
  const auto factors = set.profile.generatorByteFactors;
  const auto factor = std::ranges::find_if(factors, [&](const GeneratorByteFactor& row) {
    return row.cameraFormat >= 0 && static_cast<std::uint32_t>(row.cameraFormat) == set.block.gbeCamType;
  });
  if (factor == factors.end() || factor->denominator == 0) throw int{AppletError::UnsupportedValue};
  const std::uint32_t width = factor->numerator * set.block.genWidth * 2 / factor->denominator;
  const std::uint32_t line = set.block.genWidth + set.block.genLineGap;
  const std::uint64_t lineWidth = std::uint64_t{factor->numerator} * line * 2 / factor->denominator;
  writeBoardRegister(set, Role::CamGenWidth, width);
  writeBoardRegister(set, Role::CamGenLineWidth, lineWidth);
}

// The least partner value that lets at least one clock cycle in: ceil(62.5 / partner).
double dividerBound(double partner) { return std::ceil(generatorClock / 2 / partner); }

// The clock is let through during c of every genAccuracy cycles. A block that a configuration
// file filled without checks may hold a pair without such a c.
void writeDivider(const CameraSet& set) {
  const std::int64_t active =
      truncateTo<std::int32_t>(set.block.genAccuracy * set.block.genFreq / generatorClock + 0.5);
  const std::int64_t passive = std::int64_t{set.block.genAccuracy} - active;
  if (active <= 0 || active > largestDividerCount || passive < 0 || passive > largestDividerCount)
    throw int{AppletError::UnsupportedValue};
  // At full rate the passive count is -1, all 64 bits set.
  writeBoardRegister(set, Role::CamGenActive, static_cast<std::uint64_t>(active - 1));
  writeBoardRegister(set, Role::CamGenPassive, static_cast<std::uint64_t>(passive - 1));
}

}  // namespace

void setGenEnable(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(set.block.genEnable, value, checkTable(value, enums::generatorSources), throwOnError,
               [&] { writeBoardRegister(set, Role::CamGenEnable, value); });
}

void setGenStart(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(set.block.genStart, value, checkTable(value, enums::onOff), throwOnError,
               [&] { writeBoardRegister(set, Role::CamGenStart, value); });
}

void setGenWidth(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(set.block.genWidth, value, checkRange(value, 0u, largestGeometry), throwOnError,
               [&] { writeLineGeometry(set); });
}

void setGenLineGap(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(set.block.genLineGap, value, checkRange(value, 0u, largestGeometry), throwOnError,
               [&] { writeLineGeometry(set); });
}

// The register counts lines from 0; a height of 0 wraps to the largest 32-bit count.
void setGenHeight(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(set.block.genHeight, value, checkRange(value, 0u, largestGeometry), throwOnError,
               [&] { writeBoardRegister(set, Role::CamGenHeight, std::uint32_t{value - 1}); });
}

void setGenFreq(const CameraSet& set, double value, bool throwOnError) {
  applySetting(
      set.block.genFreq, value, checkRange(value, dividerBound(set.block.genAccuracy), generatorClock), throwOnError,
      [&] { writeDivider(set); }, [&] { updateLimitsGenAccuracy(set); });
}

void setGenAccuracy(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  const std::int32_t validation = checkRange(static_cast<double>(value), dividerBound(set.block.genFreq),
                                             static_cast<double>(largestDividerCount));
  applySetting(
      set.block.genAccuracy, value, validation, throwOnError, [&] { writeDivider(set); },
      [&] { updateLimitsGenFreq(set); });
}

void setGenRoll(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  applySetting(set.block.genRoll, value, checkRange(value, 0u, largestRoll), throwOnError,
               [&] { writeBoardRegister(set, Role::CamGenRoll, value); });
}

void updateLimitsGenAccuracy(const CameraSet& set) {
  publishMinimum(set.runtime, set.camera, FG_GEN_ACCURACY, truncateTo<std::uint32_t>(dividerBound(set.block.genFreq)));
}

void updateLimitsGenFreq(const CameraSet& set) {
  publishMinimum(set.runtime, set.camera, FG_GEN_FREQ, dividerBound(set.block.genAccuracy));
}

}  // namespace velq
