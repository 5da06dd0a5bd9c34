// The contexts a camera's setters and getters take: what a getter of one camera reads and what a
// setter of it writes to, named once for every subsystem's setters and every table of routes.
#pragma once

#include <cstdint>

#include "applets/common/design/DesignRegisterAccess.h"
#include "applets/common/shapes/GetterShapes.h"
#include "applets/common/vocabulary/AppletProfile.h"
#include "applets/common/vocabulary/CameraParameterBlock.h"
#include "framework/AppletObject.h"
#include "framework/ParameterValues.h"

namespace velq {

using CameraGet = CameraGetContext<CameraParameterBlock>;
using Getter = void (*)(const CameraGet& get, void* value);

// What the setters of camera `camera` write to.
struct CameraSet {
  AppletObject& runtime;
  DesignRegisterAccess registers;
  CameraParameterBlock& block;
  const AppletProfile& profile;
  std::uint32_t camera;
};

// The getters' view of the same camera, for setters that check what the design holds.
inline CameraGet readBackOf(const CameraSet& set) {
  return CameraGet{.runtime = set.runtime, .registers = set.registers, .block = set.block, .profile = set.profile,
                   .camera = set.camera};
}

// A 32-bit write of the camera's design register; a failure leaves as the thrown code.
inline void writeRegister(const CameraSet& set, DesignRegisterRole role, std::uint32_t value) {
  set.registers.write(role, set.camera, &value, set.camera, ValueType::UInt32, true);
}

}  // namespace velq
