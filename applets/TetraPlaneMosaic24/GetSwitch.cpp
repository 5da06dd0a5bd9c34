// TetraPlaneMosaic24's get switch: the runtime's own parameters pass through; the applet's own
// parameters are not served yet, so each answers as an id the port does not have.
#include "applets/TetraPlaneMosaic24/FgGxWrapperImpl.h"
#include "applets/common/registry/GetSwitchSupport.h"
#include "framework/AppletError.h"

namespace velq::TetraPlaneMosaic24 {

void FgGxWrapperImpl::getParameterById(std::int32_t id, void* value, std::int32_t dma, std::int32_t type) {
  portOfDma(dma);
  if (isRuntimeAnswered(id)) return getFromRuntime(*this, id, value, dma, type);
  throw int{AppletError::InvalidParameter};
}

}  // namespace velq::TetraPlaneMosaic24
