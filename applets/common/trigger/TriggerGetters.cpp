// The computed trigger getters: the rate settled through the generator's ticks, the monitoring
// register's flags, the queue's fill level and the software trigger's state.
#include "applets/common/trigger/TriggerGetters.h"

#include "applets/common/trigger/TriggerModes.h"

namespace velq {
namespace {

using Role = DesignRegisterRole;

// The monitoring register holds three bits per camera.
enum class QueueStatusBit : std::uint32_t { PeriodLimitsExceeded = 0, QueueFull = 1, MissingFrameResponse = 2 };

std::uint32_t queueStatusBit(const CameraGet& get, QueueStatusBit bit) {
  const auto status = get.readZeroed<std::uint64_t>(Role::ReadQueueStatus);
  return static_cast<std::uint32_t>((status >> (3 * get.camera + static_cast<std::uint32_t>(bit))) & 1u);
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

}  // namespace

void getTriggerFramesPerSecond(const CameraGet& get, void* value) {
  *outputOf<double>(value) = settledRate(get.block.triggerFramesPerSecond);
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

}  // namespace velq
