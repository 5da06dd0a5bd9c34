// The camera applet's switches: a DMA index and a parameter id to the runtime, the description
// query or the route of the port's camera in the applet's tables.
#include "applets/common/applet/CameraApplet.h"
#include "applets/common/registry/GetSwitchSupport.h"
#include "framework/AppletError.h"

namespace velq {

void CameraApplet::setParameterById(std::int32_t id, const void* value, std::int32_t dma, std::int32_t type) {
  const std::uint32_t camera = cameraOfDma(dma);
  const SetterRow* row = tables.setRouteOf(id);
  if (row == nullptr) throw int{AppletError::InvalidParameter};
  if (row->route == nullptr) throw int{AppletError::NotAvailable};
  row->route(cameraSet(camera), value, type);
}

void CameraApplet::getParameterById(std::int32_t id, void* value, std::int32_t dma, std::int32_t type) {
  const std::uint32_t camera = cameraOfDma(dma);
  if (isRuntimeAnswered(id)) return getFromRuntime(*this, id, value, dma, type);
  if (id == FG_PARAMETER_DESCRIPTION) {
    const auto descriptions = registry_.descriptionsByPort.find(static_cast<std::int32_t>(camera));
    if (descriptions == registry_.descriptionsByPort.end()) throw int{AppletError::InvalidParameter};
    return describeParameter(descriptions->second, value);
  }
  const GetterRow* row = tables.getRouteOf(id);
  if (row == nullptr) throw int{AppletError::InvalidParameter};
  if (row->typed != nullptr) row->typed(cameraGet(camera), value, type);
  else row->get(cameraGet(camera), value);
}

}  // namespace velq
