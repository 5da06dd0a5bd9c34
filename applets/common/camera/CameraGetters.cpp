// The computed camera getters: values derived from the block or the register cache, the
// trigger queue and camera status composites, and the lookup table.
#include "applets/common/camera/CameraGetters.h"

#include "applets/common/vocabulary/ParameterIds.h"
#include "applets/common/vocabulary/TriggerModes.h"

namespace velq {
namespace {

using Role = DesignRegisterRole;

// The monitoring register holds three bits per camera.
enum class QueueStatusBit : std::uint32_t { PeriodLimitsExceeded = 0, QueueFull = 1, MissingFrameResponse = 2 };

std::uint32_t queueStatusBit(const CameraGet& get, QueueStatusBit bit) {
  const auto status = get.readZeroed<std::uint64_t>(Role::ReadQueueStatus);
  return static_cast<std::uint32_t>((status >> (3 * get.camera + static_cast<std::uint32_t>(bit))) & 1u);
}

// The register cache holds the value last written, one below what the generator counts.
std::uint32_t cachedCountPlusOne(const CameraGet& get, Role role) {
  std::uint64_t cached = 0;
  get.registers.readCache(role, get.camera, &cached, true);
  return static_cast<std::uint32_t>(cached + 1);
}

std::uint32_t triggerQueueFillLevel(const CameraGet& get) {
  const std::uint32_t mode = get.block.areaTriggerMode;
  if (mode == TriggerMode::Generator || mode == TriggerMode::Synchronized ||
      get.block.triggerState == TriggerState::AsyncStop)
    return 0;
  if (queueStatusBit(get, QueueStatusBit::QueueFull) != 0) return 2040;
  if (const auto queued = get.readZeroed<std::uint64_t>(Role::GeneratorQueueValue); queued != 0)
    return static_cast<std::uint32_t>(queued);
  // An empty queue whose generator has not reached its maximum still has one pulse pending.
  return get.readZeroed<std::uint32_t>(Role::GeneratorMaximumReached) == 0 ? 1 : 0;
}

std::uint32_t camStatusExtended(const CameraGet& get) {
  const auto fillLevel = get.readZeroed<std::uint32_t>(Role::BufferFillLevel);
  const auto overflow = get.readZeroed<std::uint32_t>(Role::BufferOverflow);
  std::uint32_t runtimeStatus = 0;
  get.readRuntime(FG_CAMSTATUS_EXTENDED, &runtimeStatus);
  return withBufferStatus(runtimeStatus, fillLevel, overflow);
}

}  // namespace

void getGenLineWidth(const CameraGet& get, void* value) {
  *outputOf<std::uint32_t>(value) = get.block.genWidth + get.block.genLineGap;
}

void getGenActive(const CameraGet& get, void* value) {
  *outputOf<std::uint32_t>(value) = cachedCountPlusOne(get, Role::CamGenActive);
}

void getGenPassive(const CameraGet& get, void* value) {
  *outputOf<std::uint32_t>(value) = cachedCountPlusOne(get, Role::CamGenPassive);
}

void getTriggerFramesPerSecond(const CameraGet& get, void* value) {
  *outputOf<double>(value) = rateThroughTicks(get.block.triggerFramesPerSecond);
}

// A generator-driven camera has no period limit to exceed, nor, unless the profile says otherwise,
// one synchronized to camera 0's generator; camera 0 is never synchronized.
void getTriggerExceededPeriodLimits(const CameraGet& get, void* value) {
  auto* out = outputOf<std::uint32_t>(value);
  const std::uint32_t mode = get.block.areaTriggerMode;
  const bool followsGenerator = get.camera != 0 && mode == TriggerMode::Synchronized &&
                                !get.profile.synchronizedCamerasReportPeriodLimits;
  const bool generated = mode == TriggerMode::Generator || followsGenerator;
  *out = generated ? 0 : queueStatusBit(get, QueueStatusBit::PeriodLimitsExceeded);
}

void getMissingCameraFrameResponse(const CameraGet& get, void* value) {
  auto* out = outputOf<std::uint32_t>(value);
  *out = queueStatusBit(get, QueueStatusBit::MissingFrameResponse);
}

void getTriggerQueueFillLevel(const CameraGet& get, void* value) {
  auto* out = outputOf<std::uint32_t>(value);
  *out = triggerQueueFillLevel(get);
}

// Each queued software trigger sends triggerMultiplyPulses pulses.
void getSoftwareTriggerQueueFillLevel(const CameraGet& get, void* value) {
  auto* out = outputOf<std::uint32_t>(value);
  *out = get.block.areaTriggerMode == TriggerMode::Software
             ? triggerQueueFillLevel(get) * get.block.triggerMultiplyPulses
             : 0;
}

// Idle only when the generator has reached its maximum and nothing is queued.
void getSoftwareTriggerIsBusy(const CameraGet& get, void* value) {
  auto* out = outputOf<std::uint32_t>(value);
  if (get.block.areaTriggerMode != TriggerMode::Software) {
    *out = 0;
    return;
  }
  const auto maximumReached = get.readZeroed<std::uint32_t>(Role::GeneratorMaximumReached);
  const auto queued = get.readZeroed<std::uint32_t>(Role::GeneratorQueueValue);
  *out = maximumReached != 0 && queued == 0 ? 0 : 1;
}

void getCamStatusExtended(const CameraGet& get, void* value) {
  auto* out = outputOf<std::uint32_t>(value);
  *out = camStatusExtended(get);
}

void getCamStatus(const CameraGet& get, void* value) {
  auto* out = outputOf<std::uint32_t>(value);
  *out = camStatusExtended(get) & 1u;
}

void getDmaStatus(const CameraGet& get, void* value) { get.readRuntime(FG_DMASTATUS, outputOf<std::uint32_t>(value)); }

void getHapFile(const CameraGet& get, void* value) {
  const char* name = get.profile.designImageName;
  std::memcpy(outputOf<char>(value), name, std::strlen(name) + 1);
}

void getLutValue(const CameraGet& get, void* value) { getTableEntry(get.block.lut, value); }
void getLutValueRange(const CameraGet& get, void* value) { getTableEntries(get.block.lut, value); }

}  // namespace velq
