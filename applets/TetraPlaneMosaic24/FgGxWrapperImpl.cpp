// The TetraPlaneMosaic24 applet object. Its switches are in GetSwitch.cpp and SetSwitch.cpp.
#include "applets/TetraPlaneMosaic24/FgGxWrapperImpl.h"

#include "applets/TetraPlaneMosaic24/AppletProfile.h"
#include "applets/common/registers/DesignRegisterBinding.h"
#include "applets/common/registry/AppletNames.h"
#include "applets/common/registry/ParameterRegistration.h"

namespace velq::TetraPlaneMosaic24 {
namespace {

// Every port starts with the shared block's values except for the RGB output and the Bayer fields.
CameraParameterBlock initialCameraBlock() {
  CameraParameterBlock block;
  block.format = 2;     // FG_COL24
  block.bayerInit = 2;  // FG_BAYERINIT
  block.scalingFactorBlue = 1.0;
  block.scalingFactorGreen = 1.0;
  block.scalingFactorRed = 1.0;
  return block;
}

}  // namespace

// The base decides direct register access and reads inspect.conf first; the register map's
// initialiser presets the register cache.
FgGxWrapperImpl::FgGxWrapperImpl() : AppletObject(EntryGeneration::Current) { cameraBlocks.fill(initialCameraBlock()); }

const char* FgGxWrapperImpl::getTypeName() { return profile.appletName; }

// The design- and runtime-bound names only add "DRA_" and "DGXA_" keys and indices after the
// table's, so entering them after the table leaves the same maps as interleaving the steps.
void FgGxWrapperImpl::registerParameters() {
  registerParameterTable(registry_, profile);
  registerDesignAndRuntimeNames(*this, registry_, settings, moduleName, directRegisterAccess, profile);
}

void FgGxWrapperImpl::bindDesignRegisters() { velq::bindDesignRegisters(*this, registerMap); }
void FgGxWrapperImpl::initTriggerOutputs() {}

}  // namespace velq::TetraPlaneMosaic24
