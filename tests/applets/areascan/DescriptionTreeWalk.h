// How a host walks a port's description tree: the categories chained from the root back to the
// oldest, and the children of a group.
#pragma once

#include <string>
#include <vector>

#include "interfaces/ParameterInfoNode.h"

namespace velq::testing {

inline std::vector<const ParameterInfoNode*> childrenOf(const ParameterInfoNode& group) {
  return {group.group.children, group.group.children + group.group.childCount};
}

// The port's categories, oldest first.
inline std::vector<const ParameterInfoNode*> categoriesOf(const ParameterInfoNode* root) {
  std::vector<const ParameterInfoNode*> categories;
  for (const ParameterInfoNode* category = root; category != nullptr; category = category->previous)
    categories.insert(categories.begin(), category);
  return categories;
}

inline std::vector<std::string> displayNamesOf(const std::vector<const ParameterInfoNode*>& nodes) {
  std::vector<std::string> names;
  for (const ParameterInfoNode* node : nodes) names.emplace_back(node->displayName);
  return names;
}

}  // namespace velq::testing
