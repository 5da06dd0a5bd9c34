// The trigger-mode controller of a camera port: a mode or state change is judged, runs the steps of
// its transition, then renews the access flags of the port's trigger parameter descriptions; a
// refusal or the first failing write is thrown. Also the software trigger.
#pragma once

#include <cstdint>

#include "applets/common/shapes/CameraContext.h"

namespace velq {

// Start-up: grounds the outputs, holds the trigger generator, turns off what else lets pulses
// through, disables the queue and applies the cached sources; failures are thrown.
void initTriggerOutputs(const CameraSet& set);
// A port that start-up did not ready holds what the board held: every setting a change writes is
// noted as unknown and the port as part way, so that the next set of the mode or the state writes
// each as the plain way to the port's pair leaves it.
void markTriggerNotReadied(const CameraSet& set);
void changeTriggerMode(const CameraSet& set, std::uint32_t oldMode, std::uint32_t oldState, std::uint32_t newMode,
                       std::uint32_t newState);
void setAreaTriggerMode(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setTriggerState(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setSendSoftwareTrigger(const CameraSet& set, std::uint32_t count, bool throwOnError);
void updateLimitsSendSoftwareTrigger(const CameraSet& set);

}  // namespace velq
