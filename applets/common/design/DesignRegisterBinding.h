// Binds an applet's design registers by name once at start-up.
#pragma once

#include "applets/common/design/DesignRegisterMap.h"
#include "framework/FgGxWrapper.h"

namespace velq {

// Resolves every design parameter through the runtime, then every board register through the
// design-image library, in binding order, storing each answer unchanged: a name that the design
// lacks keeps whatever the lookup answered, and the later accesses report it. A board register
// whose name the design lacks is marked unknown instead where the table asks for it.
void bindDesignRegisters(FgGxWrapper& wrapper, DesignRegisterMap& map);

}  // namespace velq
