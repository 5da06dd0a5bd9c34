// TetraPlaneMono8's camera-parameter setters, each written once and given the camera it works on.
// A setter validates, caches in the camera's block, writes the hardware and restores the block
// when a write fails; with throwOnError set the failure leaves as the thrown code.
#pragma once

#include <cstdint>

#include "applets/TetraPlaneMono8/CameraParameterBlock.h"
#include "applets/common/AppletProfile.h"
#include "applets/common/DesignRegisterAccess.h"
#include "framework/FgGxWrapper.h"

namespace velq::TetraPlaneMono8 {

// What the setters of camera `camera` write to.
struct CameraSet {
  FgGxWrapper& runtime;
  DesignRegisterAccess registers;
  CameraParameterBlock& block;
  const AppletProfile& profile;
  std::uint32_t camera;
};

void setTimeout(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setGbeCamType(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setFormat(const CameraSet& set, std::uint32_t value, bool throwOnError);
void setBitAlignment(const CameraSet& set, std::uint32_t value, bool throwOnError);

}  // namespace velq::TetraPlaneMono8
