// The name, index, port and event maps of an applet instance, filled once while the instance is
// created and only read afterwards.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace velq {

struct ParameterRegistry {
  // The port of each DMA index, by DMA index; read on every parameter call.
  std::vector<std::int32_t> dmaToPort;
  // Ids of the applet's own parameters and of the direct-register names.
  std::map<std::string, std::int32_t> nameToId;
  // Ids of the published runtime parameters; only the description builder reads them.
  std::map<std::string, std::int32_t> gxNameToId;
  std::map<std::int32_t, std::string> indexToName;
  // Per port: parameter name to its description text.
  std::map<std::int32_t, std::map<std::string, std::string>> descriptionsByPort;
  std::map<std::string, std::uint64_t> eventMaskByName;
  std::map<std::uint64_t, std::string> eventNameByMask;
};

}  // namespace velq
