// The names an applet ties to its loaded design and its runtime once its parameter table is
// registered: the direct-register and published runtime parameters, then the design's events with
// their aliases. VELQ_ENABLE_DGXA publishes every value parameter the runtime describes for port 0.
#pragma once

#include <string>

#include "applets/common/vocabulary/AppletProfile.h"
#include "framework/FgGxWrapper.h"
#include "framework/IniSettings.h"
#include "framework/ParameterRegistry.h"

namespace velq {

void registerDesignAndRuntimeNames(FgGxWrapper& applet, ParameterRegistry& registry, IniSettings& settings,
                                   const std::string& moduleName, bool directRegisterAccess,
                                   const AppletProfile& profile);

}  // namespace velq
