// The image-format setters of a camera and its runtime timeout.
#pragma once

#include <cstdint>

#include "applets/common/shapes/CameraContext.h"

namespace velq {

void setTimeout(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setGbeCamType(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setFormat(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setBitAlignment(const CameraSet& set, std::uint32_t value, bool throwOnError);

}  // namespace velq
