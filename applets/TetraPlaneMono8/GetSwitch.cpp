// TetraPlaneMono8's get switch: a DMA index and a parameter id to the runtime, the description
// query or the getter of the port's camera.
#include "applets/TetraPlaneMono8/AppletProfile.h"
#include "applets/TetraPlaneMono8/FgGxWrapperImpl.h"
#include "applets/TetraPlaneMono8/GetSwitchShared.h"
#include "applets/TetraPlaneMono8/GetSwitchTable.h"
#include "framework/AppletError.h"

namespace velq::TetraPlaneMono8 {

CameraGet FgGxWrapperImpl::cameraGet(std::uint32_t camera) {
  return CameraGet{.runtime = *this,
                   .registers = DesignRegisterAccess{*this, registerMap},
                   .block = cameraBlocks.at(camera),
                   .profile = profile,
                   .camera = camera};
}

// The port is checked before the id, so a DMA index the applet lacks refuses every id.
void FgGxWrapperImpl::getParameterById(std::int32_t id, void* value, std::int32_t dma, std::int32_t type) {
  const std::int32_t port = portOfDma(dma);
  if (port < 0 || static_cast<std::uint32_t>(port) >= profile.cameraCount) throw int{AppletError::InvalidParameter};
  const auto camera = static_cast<std::uint32_t>(port);
  if (isRuntimeAnswered(id)) return getFromRuntime(*this, id, value, dma, type);
  if (id == parameterDescriptionId) {
    const auto descriptions = registry_.descriptionsByPort.find(port);
    if (descriptions == registry_.descriptionsByPort.end()) throw int{AppletError::InvalidParameter};
    return describeParameter(descriptions->second, value);
  }
  if (id == lutValueId) {
    const CameraGet get = cameraGet(camera);
    return type == ValueType::FieldValues ? getLutValueRange(get, value) : getLutValue(get, value);
  }
  const GetterRow* row = getterOf(id);
  if (row == nullptr) throw int{AppletError::InvalidParameter};
  row->get(cameraGet(camera), value);
}

}  // namespace velq::TetraPlaneMono8
