// TetraPlaneMono8's set switch: a DMA index and a parameter id to the setter of the port's camera.
#include "applets/TetraPlaneMono8/AppletProfile.h"
#include "applets/TetraPlaneMono8/FgGxWrapperImpl.h"
#include "applets/TetraPlaneMono8/SetSwitchTable.h"
#include "framework/AppletError.h"

namespace velq::TetraPlaneMono8 {

CameraSet FgGxWrapperImpl::cameraSet(std::uint32_t camera) {
  return CameraSet{.runtime = *this,
                   .registers = DesignRegisterAccess{*this, registerMap},
                   .block = cameraBlocks.at(camera),
                   .profile = profile,
                   .camera = camera};
}

void FgGxWrapperImpl::setParameterById(std::int32_t id, const void* value, std::int32_t dma, std::int32_t type) {
  const std::uint32_t camera = cameraOfDma(dma);
  const SetterRow* row = setterOf(id);
  if (row == nullptr) throw int{AppletError::InvalidParameter};
  if (row->route == nullptr) throw int{AppletError::NotAvailable};
  row->route(cameraSet(camera), value, type);
}

}  // namespace velq::TetraPlaneMono8
