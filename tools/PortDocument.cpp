// Fetching a port's GenApi XML the way a host does: ask for the size, then for the text.
#include "tools/PortDocument.h"

#include <cstring>

#include "framework/AppletError.h"
#include "interfaces/TypedValues.h"

namespace velq::host {

PortDocument portDocumentOfDma(const AppletExports& exports, Slot slot, std::uint32_t dma) {
  const std::int32_t camPortId = exports.Fg_getParameterIdByName(slot, "FG_CAM_PORT");
  if (camPortId == AppletError::InvalidParameter) return {{}, AppletError::InvalidParameter};
  std::int32_t port = 0;
  std::int32_t result = exports.Fg_getParameterWithType(slot, camPortId, &port, dma, ValueType::Int32);
  if (result != 0) return {{}, result};

  std::uint64_t size = 0;
  result = exports.Fg_getParameterInfoXML(slot, port, nullptr, &size);
  if (result != 0) return {{}, result};
  std::string buffer(static_cast<std::size_t>(size), '\0');
  result = exports.Fg_getParameterInfoXML(slot, port, buffer.data(), &size);
  if (result != 0) return {{}, result};
  buffer.resize(strnlen(buffer.data(), buffer.size()));
  return {buffer, 0};
}

}  // namespace velq::host
