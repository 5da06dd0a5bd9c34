// Registration of an applet's parameter table: the DMA-to-port map, the names with their ids and
// indices, and every port's description texts.
#pragma once

#include "applets/common/vocabulary/AppletProfile.h"
#include "framework/ParameterRegistry.h"

namespace velq {

// Enters the profile's camera ports and parameter table into the registry; the row number is the
// parameter's index, and every port gets the same descriptions. Entries already present are replaced.
void registerParameterTable(ParameterRegistry& registry, const AppletProfile& profile);

}  // namespace velq
