// The default description tree: the runtime's own parameters, grouped as their table says.
#include <map>
#include <string>

#include "sim/boardsim/DescriptionTree.h"
#include "sim/boardsim/RuntimeParameters.h"

namespace velq::sim {

// Walks the runtime's parameter table in order and adds one leaf per entry to the given tree,
// creating group and subgroup nodes on first use. The map remembers the created nodes, so entries
// that share a group land under the same node even when they are not adjacent in the table.
void buildDefaultTree(DescriptionTree& tree) {
  std::map<std::string, ParameterInfoNode*> groups;  // by "group" and "group/subgroup"
  auto groupNamed = [&](const std::string& key, ParameterInfoNode* parent, const char* displayName) {
    auto [place, isNew] = groups.try_emplace(key, nullptr);
    if (isNew) {
      place->second = tree.addGroup(parent, displayName);
    }
    return place->second;
  };
  for (const RuntimeParameter& parameter : runtimeParameters) {
    ParameterInfoNode* group = groupNamed(parameter.group, nullptr, parameter.group);
    if (parameter.subgroup != nullptr) {
      // The joined key keeps equal subgroup names under different groups apart.
      group = groupNamed(std::string(parameter.group) + "/" + parameter.subgroup, group, parameter.subgroup);
    }
    const std::int32_t access = parameter.writable ? 3 : 1;
    tree.addValue(group, static_cast<std::int32_t>(runtimeParameterInfoType(parameter)), parameter.displayName,
                  parameter.name, parameter.id, access, parameter.min, parameter.max, 1, parameter.unit);
  }
}

}  // namespace velq::sim
