// Registration of an applet's parameter table into its registry.
#include "applets/common/registry/ParameterRegistration.h"

#include <cstddef>
#include <cstdint>

namespace velq {

// Fills the registry from the profile: each DMA maps to the port of the same number, then the
// table is walked for ids, indices and descriptions.
void registerParameterTable(ParameterRegistry& registry, const AppletProfile& profile) {
  const auto cameraCount = static_cast<std::int32_t>(profile.cameraCount);
  registry.dmaToPort.resize(profile.cameraCount);
  for (std::int32_t port = 0; port < cameraCount; ++port) registry.dmaToPort[static_cast<std::size_t>(port)] = port;
  // If two rows share a name, the later id wins here, while both rows keep an index below.
  for (const ParameterRow& row : profile.parameterTable) registry.nameToId.insert_or_assign(row.name, row.id);
  std::int32_t index = 0;
  for (const ParameterRow& row : profile.parameterTable) registry.indexToName.insert_or_assign(index++, row.name);
  for (std::int32_t port = 0; port < cameraCount; ++port) {
    // Indexing creates the port's entry on first use.
    auto& descriptions = registry.descriptionsByPort[port];
    for (const ParameterRow& row : profile.parameterTable) descriptions.insert_or_assign(row.name, row.description);
  }
}

}  // namespace velq
