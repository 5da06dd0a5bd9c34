// The names an applet takes from the loaded design and from the frame-grabber runtime: every
// design register as a "DRA_" parameter while direct register access is on, and the runtime
// parameters that the settings switch on as "DGXA_" parameters. Their indices follow the
// parameter table's: the "DRA_" names in register order, then the "DGXA_" names in key order.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/IniSettings.h"
#include "framework/ParameterRegistry.h"
#include "interfaces/ParameterInfoNode.h"

namespace velq {

struct NameSources {
  void* design;                 // the loaded design, for its registers
  bool directRegisterAccess;
  IniSettings& settings;        // the applet's section: runtime parameter names switched on or off
  const std::string& moduleName;  // the section's name
  // With publishAllRuntimeParameters, every value parameter of this tree is switched on first.
  const ParameterInfoNode* runtimeTree;
  bool publishAllRuntimeParameters;
  // The runtime's id of a parameter name, 0 for a name it does not know.
  std::function<std::int32_t(const std::string&)> runtimeIdOf;
};

// The register parameter's id: the address shifted into the register range 1000001 to 2000000;
// none where it would leave that range.
std::optional<std::int32_t> directRegisterId(std::int32_t address);

// Enters the names after the `tableSize` rows of the parameter table. An id that would leave its
// range (register ids 1000001 to 2000000, published runtime ids above 2000000) is not entered.
void registerPublishedNames(ParameterRegistry& registry, const NameSources& sources, std::int32_t tableSize);

}  // namespace velq
