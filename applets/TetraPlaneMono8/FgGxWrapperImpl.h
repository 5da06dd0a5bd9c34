// The TetraPlaneMono8 applet object: four grayscale area-scan cameras on one design.
#pragma once

#include <cstdint>

#include "framework/AppletObject.h"

namespace velq::TetraPlaneMono8 {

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
};

}  // namespace velq::TetraPlaneMono8
