// The TetraPlaneMono8 applet object. Its switches are in GetSwitch.cpp and SetSwitch.cpp.
#include "applets/TetraPlaneMono8/FgGxWrapperImpl.h"

#include "applets/TetraPlaneMono8/AppletProfile.h"
#include "applets/common/registers/DesignRegisterBinding.h"
#include "applets/common/registry/AppletNames.h"
#include "applets/common/registry/ParameterRegistration.h"
#include "framework/AppletError.h"

namespace velq::TetraPlaneMono8 {

// The base decides direct register access and reads inspect.conf first; the members' initialisers then
// preset the register cache and every camera block, whose lookup table takes the applet's size.
FgGxWrapperImpl::FgGxWrapperImpl() : AppletObject(EntryGeneration::Current) {
  for (CameraParameterBlock& block : cameraBlocks) block.lut.assign(profile.lutEntries, 0);
}

const char* FgGxWrapperImpl::getTypeName() { return profile.appletName; }

std::uint32_t FgGxWrapperImpl::cameraOfDma(std::int32_t dma) const {
  const std::int32_t port = portOfDma(dma);
  if (port < 0 || static_cast<std::uint32_t>(port) >= profile.cameraCount) throw int{AppletError::InvalidParameter};
  return static_cast<std::uint32_t>(port);
}

// The design- and runtime-bound names only add "DRA_" and "DGXA_" keys and indices after the
// table's, so entering them after the table leaves the same maps as interleaving the steps.
void FgGxWrapperImpl::registerParameters() {
  registerParameterTable(registry_, profile);
  registerDesignAndRuntimeNames(*this, registry_, settings, moduleName, directRegisterAccess, profile);
}

void FgGxWrapperImpl::bindDesignRegisters() { velq::bindDesignRegisters(*this, registerMap); }
// The first failure ends the pass and is dropped: the later ports stay as they are and instance
// creation goes on.
void FgGxWrapperImpl::initTriggerOutputs() {
  try {
    for (std::uint32_t camera = 0; camera < profile.cameraCount; ++camera)
      velq::initTriggerOutputs(cameraSet(camera));
  } catch (...) {
  }
}

const char* FgGxWrapperImpl::getDesignImageName() const { return profile.designImageName; }
std::uint32_t FgGxWrapperImpl::getAppletVersion() const { return profile.appletVersion; }
std::uint32_t FgGxWrapperImpl::getAppletRevision() const { return profile.appletRevision; }

}  // namespace velq::TetraPlaneMono8
