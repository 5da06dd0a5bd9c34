// "Direct Register Access" from the design's register list, "Direct GX Access" from the runtime's
// description tree and the published runtime parameters.
#include "applets/common/registry/DirectAccessGroups.h"

#include <limits>
#include <optional>
#include <string>
#include <unordered_map>

#include "applets/common/registry/PublishedNames.h"
#include "applets/common/registry/RuntimeTreeSearch.h"
#include "framework/AppletObject.h"
#include "framework/ParameterInfoStore.h"
#include "interfaces/ParameterInfoNode.h"
#include "interfaces/bitrun.h"

namespace velq {
namespace {

constexpr std::int32_t readWrite = 7;
constexpr std::int32_t readOnly = 1;

// All ones over the register's width; a width the design cannot have is taken as 0 or 64 bits.
std::uint64_t largestValue(std::int32_t width) {
  if (width <= 0) return 0;
  if (width >= 64) return std::numeric_limits<std::uint64_t>::max();
  return (std::uint64_t{1} << width) - 1;
}

void addDirectRegisterAccess(AppletObject& applet, std::int32_t port) {
  if (!applet.isDirectRegisterAccessOn()) return;
  ParameterInfoStore& store = applet.getParameterInfoStore();
  ParameterInfoNode* category = store.addGroup(port, nullptr, "Direct Register Access");
  void* design = applet.getDesignHandle();
  const std::int32_t count = hapGetRegisterCount(design);
  for (std::int32_t index = 1; category != nullptr && index <= count; ++index) {
    const char* name = hapGetRegisterName(design, index);
    if (name == nullptr) continue;
    const std::int32_t address = hapGetRegisterAddress(design, name);
    const std::optional<std::int32_t> id = directRegisterId(address);
    if (!id) continue;
    const std::int32_t width = hapGetRegisterWidth(design, address);
    const std::string displayName = std::string(name) + " (" + std::to_string(width) + ")";
    const std::string parameterName = std::string("DRA_") + name;
    const std::int32_t access = hapIsRegisterWritable(design, address) != 0 ? readWrite : readOnly;
    // A register wider than 32 bits is read and written as 64 bits, and its node is the 64-bit kind.
    applet.enterParameterInfoNode(
        width > 32 ? store.addInteger64(category, displayName.c_str(), parameterName.c_str(), 0, largestValue(width), 1,
                                        access, 1, 1, nullptr, *id, port)
                   : store.addInteger(category, displayName.c_str(), parameterName.c_str(), 0,
                                      static_cast<std::uint32_t>(largestValue(width)), 1, access, 1, 1, nullptr, *id,
                                      port));
  }
}

// What a copy of a runtime leaf is made from: the leaf, where it goes, and what it is published as.
struct LeafCopy {
  ParameterInfoNode* parent;
  const ParameterInfoNode& leaf;
  const char* name;
  std::int32_t id;
  std::int32_t port;
};

using Copier = ParameterInfoNode* (*)(ParameterInfoStore&, const LeafCopy&);

// The scalar types: the builder of the type and the limits of the leaf's type part.
template <auto builder, auto limits>
ParameterInfoNode* copyScalar(ParameterInfoStore& store, const LeafCopy& copy) {
  const ParameterInfoNode& leaf = copy.leaf;
  const auto& part = leaf.*limits;
  return (store.*builder)(copy.parent, leaf.displayName, copy.name, part.min, part.max, part.inc, leaf.access,
                          leaf.level, leaf.exported, leaf.unit, copy.id, copy.port);
}

ParameterInfoNode* copyString(ParameterInfoStore& store, const LeafCopy& copy) {
  const ParameterInfoNode& leaf = copy.leaf;
  return store.addString(copy.parent, leaf.displayName, copy.name, leaf.string.filter, leaf.access, leaf.level,
                         leaf.exported, leaf.unit, copy.id, copy.port);
}

// Entries in the runtime's order; missing entry arrays give empty entries.
ParameterInfoNode* copyEnumeration(ParameterInfoStore& store, const LeafCopy& copy) {
  const ParameterInfoNode& leaf = copy.leaf;
  const EnumerationInfo& entries = leaf.enumeration;
  ParameterInfoNode* node = store.addEnumeration(copy.parent, leaf.displayName, copy.name, entries.entryCount,
                                                 leaf.access, leaf.level, leaf.exported, leaf.unit, copy.id, copy.port);
  for (std::int32_t i = 0; i < entries.entryCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    ParameterInfoStore::setEnumEntry(node, i, entries.entryNames != nullptr ? entries.entryNames[at] : nullptr,
                                     entries.entryValues != nullptr ? entries.entryValues[at] : 0,
                                     entries.entrySymbols != nullptr ? entries.entrySymbols[at] : nullptr);
  }
  return node;
}

// The runtime node types that are copied; any other is left out.
constexpr struct {
  ParameterInfoType type;
  Copier copy;
} copiers[] = {
    {ParameterInfoType::UInt32, copyScalar<&ParameterInfoStore::addInteger, &ParameterInfoNode::u32>},
    {ParameterInfoType::Int32, copyScalar<&ParameterInfoStore::addSignedInteger, &ParameterInfoNode::i32>},
    {ParameterInfoType::UInt64, copyScalar<&ParameterInfoStore::addInteger64, &ParameterInfoNode::u64>},
    {ParameterInfoType::Int64, copyScalar<&ParameterInfoStore::addSignedInteger64, &ParameterInfoNode::i64>},
    {ParameterInfoType::Double, copyScalar<&ParameterInfoStore::addDouble, &ParameterInfoNode::f64>},
    {ParameterInfoType::String, copyString},
    {ParameterInfoType::Enumeration, copyEnumeration},
};

// A negative entry count is a malformed record that no enumeration can be made of.
Copier copierOf(const ParameterInfoNode& leaf) {
  if (leaf.type == ParameterInfoType::Enumeration && leaf.enumeration.entryCount < 0) return nullptr;
  for (const auto& copier : copiers)
    if (copier.type == leaf.type) return copier.copy;
  return nullptr;
}

void addDirectGxAccess(AppletObject& applet, std::int32_t port) {
  const auto& published = applet.registry().gxNameToId;
  if (published.empty()) return;
  ParameterInfoStore& store = applet.getParameterInfoStore();
  ParameterInfoNode* category = store.addGroup(port, nullptr, "Direct GX Access");
  // Every port copies from the runtime's tree of port 0.
  const ParameterInfoNode* root = applet.runtimeGetParameterInfo();
  if (category == nullptr || root == nullptr) return;
  // Each runtime group is mirrored once per port and shared by the published leaves below it.
  std::unordered_map<const ParameterInfoNode*, ParameterInfoNode*> mirrors;
  for (const auto& [publishedName, id] : published) {
    const std::optional<RuntimeLeaf> found = findRuntimeLeaf(root, id - AppletObject::runtimeIdBase);
    if (!found) continue;
    const Copier copy = copierOf(*found->node);
    if (copy == nullptr) continue;
    ParameterInfoNode* parent = category;
    for (const ParameterInfoNode* group : found->groups) {
      auto [mirror, isNew] = mirrors.try_emplace(group, nullptr);
      if (isNew && (mirror->second = store.addGroup(port, parent, group->displayName)) != nullptr)
        ParameterInfoStore::setName(*mirror->second, group->name);
      parent = mirror->second;
    }
    // Named after the runtime's own name, whatever letter case the settings used; none without one.
    const char* runtimeName = found->node->name;
    const std::string name = runtimeName != nullptr ? std::string("DGXA_") + runtimeName : std::string();
    applet.enterParameterInfoNode(
        copy(store, {parent, *found->node, runtimeName != nullptr ? name.c_str() : nullptr, id, port}));
  }
}

}  // namespace

void addDirectAccessGroups(AppletObject& applet, std::int32_t port) {
  addDirectRegisterAccess(applet, port);
  addDirectGxAccess(applet, port);
}

}  // namespace velq
