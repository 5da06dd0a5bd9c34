// Depth-first search of the runtime's description tree, with the groups it has met.
#include "applets/common/registry/RuntimeTreeSearch.h"

#include <algorithm>
#include <unordered_map>

namespace velq {

std::optional<RuntimeLeaf> findRuntimeLeaf(const ParameterInfoNode* root, std::int32_t id) {
  if (root == nullptr) return std::nullopt;
  // The group each record was reached from (null at the top level); also the set of records met.
  std::unordered_map<const ParameterInfoNode*, const ParameterInfoNode*> parentOf{{root, nullptr}};
  std::vector<const ParameterInfoNode*> stack{root};
  const auto push = [&](const ParameterInfoNode* group, const ParameterInfoNode* parent) {
    if (group != nullptr && group->type == ParameterInfoType::Group && parentOf.try_emplace(group, parent).second)
      stack.push_back(group);
  };
  while (!stack.empty()) {
    const ParameterInfoNode* group = stack.back();
    stack.pop_back();
    if (group->type != ParameterInfoType::Group) continue;
    const ParameterInfoNode* found = nullptr;
    for (std::int32_t i = 0; found == nullptr && group->group.children != nullptr && i < group->group.childCount; ++i) {
      const ParameterInfoNode* child = group->group.children[i];
      if (child == nullptr) continue;
      if (child->type == ParameterInfoType::Group) push(child, group);
      else if (child->id == id) found = child;
    }
    if (found != nullptr) {
      RuntimeLeaf leaf{found, {}};
      for (const ParameterInfoNode* above = group; above != nullptr; above = parentOf.at(above))
        leaf.groups.push_back(above);
      std::ranges::reverse(leaf.groups);
      return leaf;
    }
    push(group->previous, parentOf.at(group));
  }
  return std::nullopt;
}

}  // namespace velq
