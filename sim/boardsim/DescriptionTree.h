// The runtime's description tree of one port: ParameterInfoNode records that the tree owns with
// every text and array they point to, linked as the runtime hands them out (root = newest
// top-level node, `previous` links to older ones, children arrays in groups).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "interfaces/ParameterInfoNode.h"

namespace velq::sim {

class DescriptionTree {
public:
  explicit DescriptionTree(std::int32_t port);
  ~DescriptionTree();
  DescriptionTree(const DescriptionTree&) = delete;
  DescriptionTree& operator=(const DescriptionTree&) = delete;

  ParameterInfoNode* root() const { return root_; }
  // The tree's record at that address, or null when the address is no record of this tree.
  ParameterInfoNode* find(const void* node) const;
  void clear();

  // Each adds under a group of this tree, or at the top level for a null parent; null when the
  // parent is not a group of this tree. Leaves take their limits as the type part's fields.
  ParameterInfoNode* addGroup(ParameterInfoNode* parent, std::string_view displayName);
  ParameterInfoNode* addValue(ParameterInfoNode* parent, std::int32_t type, std::string_view displayName,
                              std::string_view name, std::int32_t id, std::int32_t access, std::int64_t min,
                              std::int64_t max, std::int64_t inc, const char* unit);
  ParameterInfoNode* addDouble(ParameterInfoNode* parent, std::int32_t type, std::string_view displayName,
                               std::string_view name, std::int32_t id, std::int32_t access, double min, double max,
                               double inc, const char* unit);
  // Appends an entry to an enumeration record of this tree; false for any other record.
  bool addEnumEntry(ParameterInfoNode* node, std::string_view displayName, std::int32_t value, const char* symbol);

private:
  struct OwnedNode;
  OwnedNode* owner(const void* node) const;
  // A null parent (the top level) or a group of this tree.
  bool acceptsChild(const ParameterInfoNode* parent) const;
  ParameterInfoNode* attach(std::unique_ptr<OwnedNode> node, ParameterInfoNode* parent);
  std::unique_ptr<OwnedNode> makeLeaf(std::int32_t type, std::string_view displayName, std::string_view name,
                                      std::int32_t id, std::int32_t access, const char* unit) const;

  std::int32_t port_;
  ParameterInfoNode* root_ = nullptr;
  std::vector<std::unique_ptr<OwnedNode>> nodes_;
  std::unordered_map<const void*, OwnedNode*> byRecord_;
};

// Fills a tree with the runtime's own parameters (RuntimeParameters.h).
void buildDefaultTree(DescriptionTree& tree);

}  // namespace velq::sim
