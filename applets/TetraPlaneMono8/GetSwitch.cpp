// TetraPlaneMono8's get switch: a DMA index and a parameter id to the runtime, the description
// query or the getter of the port's camera.
#include "applets/TetraPlaneMono8/AppletProfile.h"
#include "applets/TetraPlaneMono8/FgGxWrapperImpl.h"
#include "applets/TetraPlaneMono8/GetSwitchTable.h"
#include "applets/common/registry/GetSwitchSupport.h"
#include "framework/AppletError.h"

namespace velq::TetraPlaneMono8 {

// Answers a parameter read by turning the DMA index into a camera and then trying the sources in a
// fixed order: the runtime, the description trees, the lookup table, and last the getter table.
// Camera getters receive a CameraGet, built afresh per read around that camera's block.
CameraGet FgGxWrapperImpl::cameraGet(std::uint32_t camera) {
  return CameraGet{.runtime = *this,
                   .registers = DesignRegisterAccess{*this, registerMap},
                   .block = cameraBlocks.at(camera),
                   .profile = profile,
                   .camera = camera};
}

void FgGxWrapperImpl::getParameterById(std::int32_t id, void* value, std::int32_t dma, std::int32_t type) {
  const std::uint32_t camera = cameraOfDma(dma);
  if (isRuntimeAnswered(id)) return getFromRuntime(*this, id, value, dma, type);
  if (id == FG_PARAMETER_DESCRIPTION) {
    // The trees are keyed by signed port number, hence the cast; a port without a tree is reported
    // as an invalid parameter.
    const auto descriptions = registry_.descriptionsByPort.find(static_cast<std::int32_t>(camera));
    if (descriptions == registry_.descriptionsByPort.end()) throw int{AppletError::InvalidParameter};
    return describeParameter(descriptions->second, value);
  }
  if (id == FG_LUT_VALUE) {
    const CameraGet get = cameraGet(camera);
    // Picked here because a getter row receives no type code.
    return type == ValueType::FieldValues ? getLutValueRange(get, value) : getLutValue(get, value);
  }
  const GetterRow* row = getterOf(id);
  if (row == nullptr) throw int{AppletError::InvalidParameter};
  row->get(cameraGet(camera), value);
}

}  // namespace velq::TetraPlaneMono8
