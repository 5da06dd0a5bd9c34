// The TetraPlaneMosaic24 applet object: four Bayer area-scan cameras demosaiced to RGB on one design.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "applets/TetraPlaneMosaic24/DesignRegisterList.h"
#include "applets/TetraPlaneMosaic24/Dimensions.h"
#include "applets/common/camera/CameraParameterBlock.h"
#include "applets/common/registers/DesignRegisterMap.h"
#include "framework/AppletObject.h"

namespace velq::TetraPlaneMosaic24 {

class FgGxWrapperImpl final : public AppletObject {
public:
  FgGxWrapperImpl();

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

  const DesignRegisterMap& designRegisterMap() const { return registerMap; }
  const CameraParameterBlock& cameraBlock(std::int32_t port) const {
    return cameraBlocks.at(static_cast<std::size_t>(port));
  }

private:
  DesignRegisterMap registerMap{designRegisterTable};
  std::array<CameraParameterBlock, cameraCount> cameraBlocks{};  // index = port
};

}  // namespace velq::TetraPlaneMosaic24
