// The start-up binding of the design-register map, by design name.
#include "applets/common/design/DesignRegisterBinding.h"

#include <string>

#include "applets/common/design/DesignRegisterName.h"
#include "interfaces/bitrun.h"

namespace velq {

// Gives every register on the map's two lists its id or address. Each pass builds the design name
// from the entry's row and camera, looks it up and stores the answer under the loop index, which
// is also the entry number. The map must already be constructed, since its constructor sizes the
// vectors filled here.
void bindDesignRegisters(FgGxWrapper& wrapper, DesignRegisterMap& map) {
  const std::vector<BoundRegister>& parameters = map.boundParameters();
  for (std::size_t entry = 0; entry < parameters.size(); ++entry) {
    const std::string name = designRegisterName(*parameters[entry].row, parameters[entry].camera, map.triggerProcess());
    map.parameterIds[entry] = static_cast<std::uint32_t>(wrapper.runtimeGetParameterIdByName(name.c_str()));
  }
  const std::vector<BoundRegister>& registers = map.boundBoardRegisters();
  for (std::size_t entry = 0; entry < registers.size(); ++entry) {
    const std::string name = designRegisterName(*registers[entry].row, registers[entry].camera, map.triggerProcess());
    // The address goes through storeAddress, which needs the answer's sign to tell an unknown name
    // from an address.
    map.storeAddress(static_cast<std::uint32_t>(entry), hapGetRegisterAddress(wrapper.getDesignHandle(), name.c_str()));
  }
}

}  // namespace velq
