// The camera applet object: construction, the start-up chain and the port sections of
// configuration files. Its switches are in CameraSwitches.cpp.
#include "applets/common/applet/CameraApplet.h"

#include "applets/common/configuration/PortSection.h"
#include "applets/common/design/DesignRegisterAccess.h"
#include "applets/common/design/DesignRegisterBinding.h"
#include "applets/common/registry/AppletNames.h"
#include "applets/common/registry/DescriptionTree.h"
#include "applets/common/registry/ParameterRegistration.h"
#include "applets/common/trigger/TriggerModeController.h"
#include "framework/AppletError.h"

namespace velq {
namespace {

// Every port starts with the shared block's values, the applet's output format and digital outputs
// and lookup tables of the applet's size.
CameraParameterBlock startBlock(const AppletProfile& profile) {
  CameraParameterBlock block;
  block.format = profile.outputFormat;
  block.digIoOutput = profile.digitalOutputs;
  for (const LutChannel& channel : profile.lutChannels) (block.*channel.table).assign(profile.lutEntries, 0);
  return block;
}

}  // namespace

// The base decides direct register access and reads inspect.conf first; the members' initialisers then
// preset the register cache and every camera block.
CameraApplet::CameraApplet(const AppletTables& appletTables)
    : AppletObject(appletTables.profile.entryGeneration),
      tables(appletTables),
      registerMap(appletTables.registers),
      cameraBlocks(appletTables.profile.cameraCount, startBlock(appletTables.profile)) {}

const char* CameraApplet::getTypeName() { return tables.profile.appletName; }
const char* CameraApplet::getDesignImageName() const { return tables.profile.designImageName; }
std::uint32_t CameraApplet::getAppletVersion() const { return tables.profile.appletVersion; }
std::uint32_t CameraApplet::getAppletRevision() const { return tables.profile.appletRevision; }

std::uint32_t CameraApplet::cameraOfDma(std::int32_t dma) const {
  const std::int32_t port = portOfDma(dma);
  if (port < 0 || static_cast<std::uint32_t>(port) >= tables.profile.cameraCount)
    throw int{AppletError::InvalidParameter};
  return static_cast<std::uint32_t>(port);
}

CameraGet CameraApplet::cameraGet(std::uint32_t camera) {
  return CameraGet{.runtime = *this,
                   .registers = DesignRegisterAccess{*this, registerMap},
                   .block = cameraBlocks.at(camera),
                   .profile = tables.profile,
                   .camera = camera};
}

CameraSet CameraApplet::cameraSet(std::uint32_t camera, FailedWrites* failedWrites) {
  return CameraSet{.runtime = *this,
                   .registers = DesignRegisterAccess{*this, registerMap, failedWrites},
                   .block = cameraBlocks.at(camera),
                   .profile = tables.profile,
                   .camera = camera};
}

// The design- and runtime-bound names only add "DRA_" and "DGXA_" keys and indices after the
// table's, so entering them after the table leaves the same maps as interleaving the steps.
void CameraApplet::registerParameters() {
  registerParameterTable(registry_, tables.profile);
  registerDesignAndRuntimeNames(*this, registry_, settings, moduleName, directRegisterAccess, tables.profile);
}

void CameraApplet::bindDesignRegisters() { velq::bindDesignRegisters(*this, registerMap); }

void CameraApplet::buildParameterInfo() {
  description::buildDescriptionTrees(*this, tables.profile, tables.descriptionLayout);
}

// The first failure ends the pass and is dropped, and instance creation goes on. The port it ended
// on and the later ones, which the pass did not ready, are left to the next set of their mode or
// state, the default set's among them.
void CameraApplet::initTriggerOutputs() {
  std::uint32_t readied = 0;
  try {
    for (; readied < tables.profile.cameraCount; ++readied) velq::initTriggerOutputs(cameraSet(readied));
  } catch (...) {
    for (std::uint32_t camera = readied; camera < tables.profile.cameraCount; ++camera)
      markTriggerNotReadied(cameraSet(camera));
  }
}

// The camera-simulator registers are cleared, then every port gets its defaults. Nothing leaves
// the default set.
void CameraApplet::applyDefaultParameters() {
  try {
    DesignRegisterAccess{*this, registerMap}.clearBoardRegisters();
    for (std::uint32_t camera = 0; camera < tables.profile.cameraCount; ++camera)
      applyDefaults(cameraSet(camera), tables.defaults);
  } catch (...) {
  }
}

void CameraApplet::saveParameterValues(Fg_ConfigFileParser& parser) {
  for (std::uint32_t camera = 0; camera < tables.profile.cameraCount; ++camera)
    portKeys::savePort(parser, static_cast<std::int32_t>(camera), cameraGet(camera), tables.portKeys);
}

// The first missing key ends loading; what was loaded before it stays. A write that the runtime or
// the board refuses fails the load too, once every key has had its turn.
bool CameraApplet::loadParameterValues(Fg_ConfigFileParser& parser) {
  FailedWrites failedWrites;
  for (std::uint32_t camera = 0; camera < tables.profile.cameraCount; ++camera)
    if (!portKeys::loadPort(parser, static_cast<std::int32_t>(camera), cameraSet(camera, &failedWrites),
                            tables.portKeys))
      return false;
  return failedWrites.count == 0;
}

}  // namespace velq
