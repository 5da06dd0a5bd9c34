// The trigger outputs of a camera port: the camera trigger and the profile's outputs (two or four),
// each a multiplexer with a polarity inverter in the trigger unit, fed from the profile's table of
// sources. While the port's trigger is stopped asynchronously a source is only cached, and the
// outputs are noted as not following their sources; the trigger-mode controller applies them on
// the way into the active state.
#include "applets/common/trigger/TriggerOutputs.h"

#include <algorithm>
#include <array>

#include "applets/common/design/TriggerUnitRegisters.h"
#include "applets/common/shapes/Setter.h"
#include "applets/common/trigger/TriggerModes.h"
#include "framework/ParameterValues.h"

namespace velq {
namespace {

using Block = CameraParameterBlock;
using Role = DesignRegisterRole;

// Grounding selects the multiplexer input of the ground source and leaves the inverter as it is.
constexpr std::uint32_t groundSource = 4;  // GND

struct Output {
  Role select;
  Role invert;
  std::uint32_t Block::*source;
};
constexpr Output cameraTrigger{Role::TriggerCameraSelect, Role::TriggerCameraPolarity,
                               &Block::cameraActionCommandSource};
constexpr std::array<Output, triggerUnit::largestOutputCount> outputs{{
    {triggerUnit::outputRoles[0].select, triggerUnit::outputRoles[0].polarity, &Block::triggerOutSelect0},
    {triggerUnit::outputRoles[1].select, triggerUnit::outputRoles[1].polarity, &Block::triggerOutSelect1},
    {triggerUnit::outputRoles[2].select, triggerUnit::outputRoles[2].polarity, &Block::triggerOutSelect2},
    {triggerUnit::outputRoles[3].select, triggerUnit::outputRoles[3].polarity, &Block::triggerOutSelect3},
}};

std::span<const Output> outputsOf(const CameraSet& set) {
  return std::span{outputs}.first(std::min<std::size_t>(set.profile.triggerOutputCount, outputs.size()));
}

const TriggerOutputSource* sourceOf(const CameraSet& set, std::uint32_t value) {
  const auto sources = set.profile.triggerOutputSources;
  const auto row = std::ranges::find_if(sources, [&](const TriggerOutputSource& source) {
    return source.entry.value >= 0 && static_cast<std::uint32_t>(source.entry.value) == value;
  });
  return row == sources.end() ? nullptr : &*row;
}

void setSource(const CameraSet& set, const Output& output, std::uint32_t value, bool throwOnError) {
  const TriggerOutputSource* source = sourceOf(set, value);
  applySetting(set.block.*output.source, value, source != nullptr ? valueAccepted : AppletError::ValueOutOfRange,
               throwOnError, [&] {
                 TriggerRouting& routing = set.block.triggerRouting;
                 if (set.block.triggerState == TriggerState::AsyncStop) {
                   routing.outputsFollowSources = false;
                   return;
                 }
                 // A write that fails may leave the select changed while the cache keeps the
                 // source it had.
                 try {
                   writeRegister(set, output.select, source->select);
                   writeRegister(set, output.invert, source->invert);
                 } catch (...) {
                   routing.outputsFollowSources = false;
                   routing.interrupted = true;
                   throw;
                 }
               });
}

}  // namespace

void setCameraActionCommandSource(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setSource(set, cameraTrigger, value, throwOnError);
}
void setTriggerOutSelect0(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setSource(set, outputs[0], value, throwOnError);
}
void setTriggerOutSelect1(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setSource(set, outputs[1], value, throwOnError);
}
void setTriggerOutSelect2(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setSource(set, outputs[2], value, throwOnError);
}
void setTriggerOutSelect3(const CameraSet& set, std::uint32_t value, bool throwOnError) {
  setSource(set, outputs[3], value, throwOnError);
}

// Grounding leaves the invert registers, so an inverted source's output stays high; it unroutes the
// outputs from its first write on. Re-application runs the camera trigger's and every output's
// setter on the cache, and routes them once all have written.
void resetTriggerOutputs(const CameraSet& set, bool reapply) {
  TriggerRouting& routing = set.block.triggerRouting;
  if (!reapply) {
    const TriggerOutputSource* ground = sourceOf(set, groundSource);
    if (ground == nullptr) throw int{AppletError::NotAvailable};
    routing.outputsFollowSources = false;
    for (const Output& output : outputsOf(set)) writeRegister(set, output.select, ground->select);
    return;
  }
  setSource(set, cameraTrigger, set.block.*cameraTrigger.source, true);
  for (const Output& output : outputsOf(set)) setSource(set, output, set.block.*output.source, true);
  routing.outputsFollowSources = set.block.triggerState != TriggerState::AsyncStop;
}

}  // namespace velq
