// The trigger outputs of a camera port: the camera trigger and the profile's outputs (two or four),
// each a multiplexer with a polarity inverter in the trigger unit, fed from the profile's table of
// sources. While the port's trigger is stopped asynchronously a source is only cached; the
// trigger-mode controller applies it on the way into the active state.
#include "applets/common/trigger/TriggerOutputs.h"

#include <algorithm>
#include <array>

#include "applets/common/design/TriggerUnitRegisters.h"
#include "applets/common/shapes/Setter.h"
#include "applets/common/trigger/TriggerModes.h"
#include "applets/common/trigger/TriggerPartWay.h"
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
  std::uint32_t TriggerRouting::*noted;  // where the port's record notes the signal
};
constexpr Output cameraTrigger{Role::TriggerCameraSelect, Role::TriggerCameraPolarity,
                               &Block::cameraActionCommandSource, &TriggerRouting::cameraTrigger};
constexpr std::array<Output, triggerUnit::largestOutputCount> outputs{{
    {triggerUnit::outputRoles[0].select, triggerUnit::outputRoles[0].polarity, &Block::triggerOutSelect0,
     &TriggerRouting::outputs},
    {triggerUnit::outputRoles[1].select, triggerUnit::outputRoles[1].polarity, &Block::triggerOutSelect1,
     &TriggerRouting::outputs},
    {triggerUnit::outputRoles[2].select, triggerUnit::outputRoles[2].polarity, &Block::triggerOutSelect2,
     &TriggerRouting::outputs},
    {triggerUnit::outputRoles[3].select, triggerUnit::outputRoles[3].polarity, &Block::triggerOutSelect3,
     &TriggerRouting::outputs},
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
// A source the table must have: the cached one of a signal, or the ground.
const TriggerOutputSource& listedSource(const CameraSet& set, std::uint32_t value) {
  const TriggerOutputSource* source = sourceOf(set, value);
  if (source == nullptr) throw int{AppletError::NotAvailable};
  return *source;
}
const TriggerOutputSource& cachedSourceOf(const CameraSet& set, const Output& output) {
  return listedSource(set, set.block.*output.source);
}

void writeRoute(const CameraSet& set, const Output& output, std::uint32_t select, std::uint32_t invert) {
  writeRegister(set, output.select, select);
  writeRegister(set, output.invert, invert);
}

void setSource(const CameraSet& set, const Output& output, std::uint32_t value, bool throwOnError) {
  const TriggerOutputSource* source = sourceOf(set, value);
  applySetting(set.block.*output.source, value, source != nullptr ? valueAccepted : AppletError::ValueOutOfRange,
               throwOnError, [&] {
                 // Held back, the source leaves the signal off its cache; written, it takes a
                 // grounded output off the ground.
                 std::uint32_t& noted = set.block.triggerRouting.*output.noted;
                 if (set.block.triggerState == TriggerState::AsyncStop) {
                   noted = unknownRouting;
                   return;
                 }
                 // A refused write may leave the select changed while the cache keeps the source
                 // it had.
                 writeOrMarkPartWay(
                     set, [&](const CameraSet& counted) { writeRoute(counted, output, source->select, source->invert); },
                     [&](TriggerRouting& routing) { routing.*output.noted = unknownRouting; });
                 if (noted != onCachedSources) noted = unknownRouting;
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

// Grounding leaves the invert registers, so an inverted source's output stays high. Re-application
// runs the camera trigger's and every output's setter on the cache. The controller notes what
// either left.
void resetTriggerOutputs(const CameraSet& set, bool reapply) {
  if (!reapply) {
    const std::uint32_t ground = listedSource(set, groundSource).select;
    for (const Output& output : outputsOf(set)) writeRegister(set, output.select, ground);
    return;
  }
  setSource(set, cameraTrigger, set.block.*cameraTrigger.source, true);
  for (const Output& output : outputsOf(set)) setSource(set, output, set.block.*output.source, true);
}

// What re-application and then grounding leave, written whatever the state: the camera trigger on
// its cached source, every output on the constant level with its cached source's invert. No output
// carries its source on the way.
void groundOnCachedSources(const CameraSet& set) {
  const std::uint32_t ground = listedSource(set, groundSource).select;
  const TriggerOutputSource& trigger = cachedSourceOf(set, cameraTrigger);
  writeRoute(set, cameraTrigger, trigger.select, trigger.invert);
  for (const Output& output : outputsOf(set)) writeRoute(set, output, ground, cachedSourceOf(set, output).invert);
}

}  // namespace velq
