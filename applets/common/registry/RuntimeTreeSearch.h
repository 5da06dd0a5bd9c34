// Finding a parameter in the runtime's own description tree. The tree comes from outside, so the
// search visits each group once and cannot loop on a malformed tree.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "interfaces/ParameterInfoNode.h"

namespace velq {

struct RuntimeLeaf {
  const ParameterInfoNode* node;
  std::vector<const ParameterInfoNode*> groups;  // from a top-level group down to the leaf's own group
};

// The first record that is not a group and carries `id`. Depth first from `root`: a group's children
// in order (its sub-groups pushed), then the top-level group before it pushed last, so that one is
// searched next. Null records and children arrays are passed over.
std::optional<RuntimeLeaf> findRuntimeLeaf(const ParameterInfoNode* root, std::int32_t id);

}  // namespace velq
