// Direct-register and runtime-parameter names, and the walk over the runtime's description tree.
#include "applets/common/registry/PublishedNames.h"

#include <cstddef>
#include <deque>
#include <limits>
#include <set>
#include <vector>

#include "framework/Switch.h"
#include "interfaces/bitrun.h"

namespace velq {
namespace {

// Adds names found at run time to the registry, behind the parameter table. Registers of the
// design become "DRA_" names in nameToId, and switched-on settings keys become "DGXA_" names in
// gxNameToId; both share indexToName. The settings carry the state between the steps: the walk
// over the runtime tree writes them, and publishing reads them back, so the walk has to come
// first.
constexpr std::int64_t registerIdBase = 1000000;
constexpr std::int64_t runtimeIdBase = 2000000;
constexpr std::int64_t largestId = std::numeric_limits<std::int32_t>::max();
constexpr const char* switchedOn = "On";

// Groups and types not listed count as no value, so the walk never switches them on.
bool isValueParameter(ParameterInfoType type) {
  switch (type) {
    case ParameterInfoType::UInt32:
    case ParameterInfoType::Enumeration:
    case ParameterInfoType::String:
    case ParameterInfoType::Double:
    case ParameterInfoType::UInt64:
    case ParameterInfoType::Int32:
    case ParameterInfoType::Int64:
      return true;
    default:
      return false;
  }
}

// Breadth first from the root through the child lists and the links to previous top-level
// groups; a group met twice in a malformed tree is walked once.
void switchOnEveryValueParameter(const NameSources& sources) {
  std::deque<const ParameterInfoNode*> queue{sources.runtimeTree};
  std::set<const ParameterInfoNode*> queued{sources.runtimeTree};
  const auto enqueue = [&](const ParameterInfoNode* group) {
    // insert reports true just for a group not seen before, which is what ends the walk on a
    // cyclic tree.
    if (group != nullptr && group->type == ParameterInfoType::Group && queued.insert(group).second)
      queue.push_back(group);
  };
  while (!queue.empty()) {
    const ParameterInfoNode* node = queue.front();
    queue.pop_front();
    // enqueue admits only groups, but the root entered the queue unchecked.
    if (node->type != ParameterInfoType::Group) continue;
    for (std::int32_t i = 0; i < node->group.childCount && node->group.children != nullptr; ++i) {
      const ParameterInfoNode* child = node->group.children[i];
      if (child == nullptr) continue;
      // A value without a name falls through to enqueue, which drops it because it is no group.
      if (isValueParameter(child->type) && child->name != nullptr)
        sources.settings.set(sources.moduleName + "::" + child->name, switchedOn);
      else enqueue(child);
    }
    enqueue(node->previous);
  }
}

// "DRA_" names in register order, entered in nameToId with their ids.
std::vector<std::string> registerDirectRegisterNames(ParameterRegistry& registry, const NameSources& sources) {
  std::vector<std::string> names;
  const std::int32_t count = hapGetRegisterCount(sources.design);
  // Register numbers run from 1 to count inclusive.
  for (std::int32_t index = 1; index <= count; ++index) {
    const char* name = hapGetRegisterName(sources.design, index);
    if (name == nullptr) continue;
    // A register whose address gives no id is left out entirely, so it takes up no index either.
    const std::optional<std::int32_t> id = directRegisterId(hapGetRegisterAddress(sources.design, name));
    if (!id) continue;
    names.push_back(std::string("DRA_") + name);
    registry.nameToId.insert_or_assign(names.back(), *id);
  }
  return names;
}

// "DGXA_" names in ascending key order, entered in gxNameToId with their ids.
std::vector<std::string> publishRuntimeParameters(ParameterRegistry& registry, const NameSources& sources) {
  std::vector<std::string> names;
  for (const std::string& key : sources.settings.listSection(sources.moduleName)) {
    if (!isSwitchedOn(sources.settings.lookup(sources.moduleName + "::" + key, nullptr))) continue;
    const std::int32_t runtimeId = sources.runtimeIdOf(key);
    // Widened before adding, so a large runtime id cannot overflow; the largest that still fits is
    // 2145483647, giving 2147483647.
    const std::int64_t id = std::int64_t{runtimeId} + runtimeIdBase;
    if (runtimeId == 0 || id <= runtimeIdBase || id > largestId) continue;
    names.push_back("DGXA_" + key);
    registry.gxNameToId.insert_or_assign(names.back(), static_cast<std::int32_t>(id));
  }
  return names;
}

}  // namespace

// The sum is formed in 64 bits. Address 0 gives 1000000 and is refused, 1 gives 1000001, and
// 1000000 gives 2000000, the last one accepted.
std::optional<std::int32_t> directRegisterId(std::int32_t address) {
  const std::int64_t id = std::int64_t{address} + registerIdBase;
  if (id <= registerIdBase || id > runtimeIdBase) return std::nullopt;
  return static_cast<std::int32_t>(id);
}

void registerPublishedNames(ParameterRegistry& registry, const NameSources& sources, std::int32_t tableSize) {
  if (sources.publishAllRuntimeParameters && sources.runtimeTree != nullptr) switchOnEveryValueParameter(sources);
  std::vector<std::string> indexed;
  if (sources.directRegisterAccess) indexed = registerDirectRegisterNames(registry, sources);
  for (std::string& name : publishRuntimeParameters(registry, sources)) indexed.push_back(std::move(name));
  // With 50 table rows and 3 registers, the registers get indices 50 to 52 and the first "DGXA_"
  // name 53. A tableSize below the real row count would overwrite table entries.
  std::int32_t index = tableSize;
  for (std::string& name : indexed) registry.indexToName.insert_or_assign(index++, std::move(name));
}

}  // namespace velq
