// The camera accessors that only the line-scan applets have: the frame split that follows the
// frame's height and y offset, and each camera's two status outputs and inputs.
#pragma once

#include <cstdint>

#include "applets/common/shapes/CameraContext.h"

namespace velq::lineScan {

// Writes the camera's split height, y offset plus height; a failed write is thrown.
void splitFrames(const CameraSet& set);

// Bits 0 and 1 of the value drive the camera's status outputs 0 and 1.
void setDigIoOutput(const CameraSet& set, std::uint32_t value, bool throwOnError);
// Status input 1 in bit 1, input 0 in bit 0.
void getDigIoInput(const CameraGet& get, void* value);

}  // namespace velq::lineScan
