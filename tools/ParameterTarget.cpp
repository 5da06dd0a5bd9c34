// Resolution of a command's parameter name and the value form of its description record.
#include "tools/ParameterTarget.h"

#include <set>
#include <vector>

#include "framework/AppletError.h"
#include "tools/NumberText.h"

namespace velq::host {
namespace {

constexpr std::int32_t describedPorts = 4;

ValueForm formOf(ParameterInfoType type) {
  switch (type) {
    case ParameterInfoType::UInt32:
    case ParameterInfoType::Enumeration:
      return ValueForm::Unsigned32;
    case ParameterInfoType::UInt64:
      return ValueForm::Unsigned64;
    case ParameterInfoType::Int64:
      return ValueForm::Signed64;
    case ParameterInfoType::Double:
      return ValueForm::Double;
    case ParameterInfoType::String:
      return ValueForm::Text;
    default:
      return ValueForm::Signed32;
  }
}

// Walks the port's description tree (every top-level group and everything below) for the
// record of the id; a malformed tree cannot make the walk loop.
const ParameterInfoNode* findRecord(const ParameterInfoNode* root, std::int32_t id) {
  std::set<const ParameterInfoNode*> visited;
  std::vector<const ParameterInfoNode*> pending;
  for (const ParameterInfoNode* group = root; group != nullptr && visited.insert(group).second; group = group->previous)
    pending.push_back(group);
  visited.clear();
  while (!pending.empty()) {
    const ParameterInfoNode* node = pending.back();
    pending.pop_back();
    if (node == nullptr || !visited.insert(node).second) continue;
    if (node->type != ParameterInfoType::Group) {
      if (node->id == id) return node;
      continue;
    }
    for (std::int32_t i = 0; i < node->group.childCount; ++i) pending.push_back(node->group.children[i]);
  }
  return nullptr;
}

// The description tree of the DMA index's port; none beyond the ports an applet can have.
const ParameterInfoNode* treeOf(const AppletExports& exports, Slot slot, std::uint32_t dma) {
  return dma < describedPorts ? exports.Fg_getParameterInfo(slot, static_cast<std::int32_t>(dma)) : nullptr;
}

}  // namespace

std::int32_t typeCodeOf(ValueForm form) {
  switch (form) {
    case ValueForm::Signed64:
      return 3;
    case ValueForm::Unsigned64:
      return 4;
    case ValueForm::Double:
      return 5;
    default:
      return 2;
  }
}

TargetResolution resolveTarget(const AppletExports& exports, Slot slot, const std::string& text) {
  const auto at = text.find('@');
  const std::string name = text.substr(0, at);
  std::uint32_t dma = 0;
  if (at != std::string::npos) {
    const auto parsed = parseWholeNumber<std::uint32_t>(text.substr(at + 1));
    if (!parsed) return {std::nullopt, 0, text + ": the DMA index is an unsigned 32-bit number, not '" + text.substr(at + 1) + "'"};
    dma = *parsed;
  }
  std::int32_t id = 0;
  if (const auto numeric = parseWholeNumber<std::int32_t>(name)) {
    id = *numeric;
  } else {
    id = exports.Fg_getParameterIdByName(slot, name.c_str());
    if (id == AppletError::InvalidParameter) return {std::nullopt, AppletError::InvalidParameter};
  }
  ParameterTarget target{name + "@" + std::to_string(dma), id, dma, ValueForm::Signed32};
  // A parameter's value form is the same on every port, so an index without a tree takes DMA 0's.
  const ParameterInfoNode* tree = treeOf(exports, slot, dma);
  if (tree == nullptr && dma != 0) {
    tree = treeOf(exports, slot, 0);
    target.dmaLacksTree = tree != nullptr;
  }
  if (const ParameterInfoNode* record = findRecord(tree, id)) target.form = formOf(record->type);
  return {target, 0};
}

}  // namespace velq::host
