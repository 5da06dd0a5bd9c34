// How a host walks a port's description tree: the categories chained from the root back to the
// oldest, the children of a group, the node a path of display names leads to, and the entries of an
// enumeration node.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "interfaces/ParameterInfoNode.h"

namespace velq::testing {

// Display names from a category down to a node.
using NodePath = std::vector<std::string_view>;

struct EnumerationEntry {
  std::string displayName;
  std::int32_t value;
  std::string symbol;
  friend bool operator==(const EnumerationEntry&, const EnumerationEntry&) = default;
};

inline std::vector<const ParameterInfoNode*> childrenOf(const ParameterInfoNode& group) {
  return {group.group.children, group.group.children + group.group.childCount};
}

inline void appendWithEveryNodeBelow(const ParameterInfoNode& node, std::vector<const ParameterInfoNode*>& nodes) {
  nodes.push_back(&node);
  if (node.type == ParameterInfoType::Group)
    for (const ParameterInfoNode* child : childrenOf(node)) appendWithEveryNodeBelow(*child, nodes);
}

// Every category, group and parameter of the port's tree from the root back, each before what it
// holds.
inline std::vector<const ParameterInfoNode*> everyNodeOf(const ParameterInfoNode* root) {
  std::vector<const ParameterInfoNode*> nodes;
  for (const ParameterInfoNode* category = root; category != nullptr; category = category->previous)
    appendWithEveryNodeBelow(*category, nodes);
  return nodes;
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

// The port's category of that display name, found from the root back through the older ones.
inline const ParameterInfoNode* categoryNamed(const ParameterInfoNode* root, std::string_view displayName) {
  for (const ParameterInfoNode* category = root; category != nullptr; category = category->previous)
    if (category->displayName == displayName) return category;
  return nullptr;
}

inline const ParameterInfoNode* childNamed(const ParameterInfoNode& group, std::string_view displayName) {
  const std::span children(group.group.children, static_cast<std::size_t>(group.group.childCount));
  for (const ParameterInfoNode* child : children)
    if (child->displayName == displayName) return child;
  return nullptr;
}

// The node a path leads to from the port's categories; null where it leads nowhere.
inline const ParameterInfoNode* nodeAt(const ParameterInfoNode* root, const NodePath& path) {
  const ParameterInfoNode* node = categoryNamed(root, path.front());
  for (std::size_t step = 1; node != nullptr && step < path.size(); ++step) node = childNamed(*node, path[step]);
  return node;
}

// An enumeration node's entries in table order; a missing symbol reads as empty.
inline std::vector<EnumerationEntry> entriesOf(const ParameterInfoNode& node) {
  std::vector<EnumerationEntry> entries;
  const EnumerationInfo& e = node.enumeration;
  for (std::int32_t i = 0; i < e.entryCount; ++i)
    entries.push_back({e.entryNames[i], e.entryValues[i], e.entrySymbols[i] != nullptr ? e.entrySymbols[i] : ""});
  return entries;
}

}  // namespace velq::testing
