// The applet object of a camera applet, written once over the applet's tables: its register map
// and one camera block per port, both switches, saving and loading of the port sections, the
// description trees and the start-up chain. Each applet derives its own object from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "applets/common/applet/AppletTables.h"
#include "applets/common/design/DesignRegisterMap.h"
#include "applets/common/shapes/CameraContext.h"
#include "applets/common/vocabulary/CameraParameterBlock.h"
#include "framework/AppletObject.h"

namespace velq {

class CameraApplet : public AppletObject {
public:
  // `tables` has static storage: the object refers to it.
  explicit CameraApplet(const AppletTables& tables);

  bool loadParameterValues(Fg_ConfigFileParser& parser) override;
  void saveParameterValues(Fg_ConfigFileParser& parser) override;
  void buildParameterInfo() override;
  const char* getTypeName() override;

  void setParameterById(std::int32_t id, const void* value, std::int32_t dma, std::int32_t type) override;
  void getParameterById(std::int32_t id, void* value, std::int32_t dma, std::int32_t type) override;

  void registerParameters() override;
  void bindDesignRegisters() override;
  void initTriggerOutputs() override;
  void applyDefaultParameters() override;

  // Constants of the applet that the framework offers though nothing asks for them.
  const char* getDesignImageName() const;
  std::uint32_t getAppletVersion() const;
  std::uint32_t getAppletRevision() const;
  std::int32_t getAppletId() const { return 0; }

  const DesignRegisterMap& designRegisterMap() const { return registerMap; }
  const CameraParameterBlock& cameraBlock(std::int32_t port) const {
    return cameraBlocks.at(static_cast<std::size_t>(port));
  }

private:
  const AppletTables& tables;
  DesignRegisterMap registerMap;
  std::vector<CameraParameterBlock> cameraBlocks;  // index = port

  // The camera of a DMA index; -2070 thrown for one the applet lacks. Both switches check the port
  // before they look at the id.
  std::uint32_t cameraOfDma(std::int32_t dma) const;
  // What the getters of camera `camera` read from, and what its setters write to; the writes that
  // fail are counted in `failedWrites` where it is given.
  CameraGet cameraGet(std::uint32_t camera);
  CameraSet cameraSet(std::uint32_t camera, FailedWrites* failedWrites = nullptr);
};

// The applet object of one applet: the camera applet over that applet's tables. Each applet names it
// FgGxWrapperImpl in its own namespace; one type per table keeps each applet's symbols its own.
template <const AppletTables& appletTables>
class CameraAppletOf final : public CameraApplet {
public:
  CameraAppletOf() : CameraApplet(appletTables) {}
};

}  // namespace velq
