// The trigger outputs of a camera port: output 0, output 1 and the camera trigger,
// each a multiplexer with a polarity inverter in the trigger unit, fed from one table of sources.
// While the port's trigger is stopped asynchronously a source is only cached; the trigger-mode
// controller applies it when the trigger leaves that state.
#include <algorithm>

#include "applets/common/camera/CameraSetters.h"
#include "applets/common/camera/Setter.h"
#include "applets/common/registers/TriggerModes.h"
#include "framework/ParameterValues.h"

namespace velq {
namespace {

using Role = DesignRegisterRole;

// The multiplexer input of the constant level; the invert register decides low or high.
constexpr std::uint32_t constantLevel = 3;

struct OutputRegisters {
  Role select;
  Role invert;
};
constexpr OutputRegisters cameraTrigger{Role::TriggerCameraSelect, Role::TriggerCameraPolarity};
constexpr OutputRegisters output0{Role::TriggerOutputSelect0, Role::TriggerOutputSelect0Polarity};
constexpr OutputRegisters output1{Role::TriggerOutputSelect1, Role::TriggerOutputSelect1Polarity};

void writeRegister(const CameraSet& set, Role role, std::uint32_t value) {
  set.registers.write(role, set.camera, &value, set.camera, ValueType::UInt32, true);
}

const TriggerOutputSource* sourceOf(const CameraSet& set, std::uint32_t value) {
  const auto sources = set.profile.triggerOutputSources;
  const auto row = std::ranges::find_if(sources, [&](const TriggerOutputSource& source) {
    return source.entry.value >= 0 && static_cast<std::uint32_t>(source.entry.value) == value;
  });
  return row == sources.end() ? nullptr : &*row;
}

void setSource(const CameraSet& set, std::uint32_t& field, OutputRegisters registers, std::uint32_t value,
               bool throwOnError) {
  const TriggerOutputSource* source = sourceOf(set, value);
  applySetting(field, value, source != nullptr ? valueAccepted : AppletError::ValueOutOfRange, throwOnError, [&] {
    if (set.block.triggerState == TriggerState::AsyncStop) return;
    writeRegister(set, registers.select, source->select);
    writeRegister(set, registers.invert, source->invert);
  });
}

}  // namespace

void setCameraActionCommandSource(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setSource(set, set.block.cameraActionCommandSource, cameraTrigger, value, throwOnError);
}

void setTriggerOutSelect0(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setSource(set, set.block.triggerOutSelect0, output0, value, throwOnError);
}

void setTriggerOutSelect1(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setSource(set, set.block.triggerOutSelect1, output1, value, throwOnError);
}

// Grounding puts both outputs on the constant level and leaves the invert registers, so an
// inverted source's output stays high; re-application runs the three setters on the cache.
void resetTriggerOutputs(const CameraSet& set, bool reapply) {
  if (!reapply) {
    writeRegister(set, output0.select, constantLevel);
    writeRegister(set, output1.select, constantLevel);
    return;
  }
  setCameraActionCommandSource(set, set.block.cameraActionCommandSource, true);
  setTriggerOutSelect0(set, set.block.triggerOutSelect0, true);
  setTriggerOutSelect1(set, set.block.triggerOutSelect1, true);
}

// Start-up: each port grounded, its trigger generator held, then its cached sources applied.
void initTriggerOutputs(const CameraSet& set) {
  resetTriggerOutputs(set, false);
  writeRegister(set, Role::GeneratorsClearQueuePulse, 1);
  resetTriggerOutputs(set, true);
}

}  // namespace velq
