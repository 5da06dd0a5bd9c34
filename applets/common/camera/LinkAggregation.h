// The setters and getters of the link-aggregation applets' input side: each camera's image arrives
// over two aggregated GigE Vision ports, whose payload line length follows the packet size (MTU) and
// the camera's pixel format, and lands in the camera's frame buffers.
#pragma once

#include <cstdint>

#include "applets/common/shapes/CameraContext.h"

namespace velq::linkAggregation {

// The pixel format goes to both ports together with their line lengths.
void setGbeCamType(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setMtuSize(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setSwapChannels(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setCameraWidth(const CameraSet& set, std::uint32_t value, bool throwOnError);

// The fullest frame buffer's fill level in percent, 100 after an overflow.
void getFillLevel(const CameraGet& get, void* value);
// The runtime's extended camera status with the buffer's fill class and overflow flag in it; the
// camera status is its bit 0.
void getCamStatusExtended(const CameraGet& get, void* value);
void getCamStatus(const CameraGet& get, void* value);

}  // namespace velq::linkAggregation
