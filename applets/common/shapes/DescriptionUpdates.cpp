// Limit and access updates on the nodes of the description trees, found by port and id.
#include "applets/common/shapes/DescriptionUpdates.h"

#include "interfaces/ParameterInfoNode.h"

namespace velq {
namespace {

// Limit updates find their node here by naming the value type whose limits they will write; a null
// result, for no node or another type, makes the update do nothing.
ParameterInfoNode* nodeOf(const FgGxWrapper& wrapper, std::uint32_t port, std::int32_t id, ParameterInfoType type) {
  ParameterInfoNode* node = wrapper.parameterInfoNode(static_cast<std::int32_t>(port), id);
  return node != nullptr && node->type == type ? node : nullptr;
}

}  // namespace

void publishMaximum(FgGxWrapper& wrapper, std::uint32_t port, std::int32_t id, std::uint32_t maximum) {
  if (ParameterInfoNode* node = nodeOf(wrapper, port, id, ParameterInfoType::UInt32)) node->u32.max = maximum;
}

void publishMinimum(FgGxWrapper& wrapper, std::uint32_t port, std::int32_t id, std::uint32_t minimum) {
  if (ParameterInfoNode* node = nodeOf(wrapper, port, id, ParameterInfoType::UInt32)) node->u32.min = minimum;
}

// The argument's type picks the overload: a std::uint32_t minimum meant for a Double node goes to
// the one above, fails its type test and changes nothing.
void publishMinimum(FgGxWrapper& wrapper, std::uint32_t port, std::int32_t id, double minimum) {
  if (ParameterInfoNode* node = nodeOf(wrapper, port, id, ParameterInfoType::Double)) node->f64.min = minimum;
}

// Skips nodeOf and its type test, since the access flags sit outside the per-type limits.
void publishAccess(FgGxWrapper& wrapper, std::uint32_t port, std::int32_t id, std::int32_t access) {
  if (ParameterInfoNode* node = wrapper.parameterInfoNode(static_cast<std::int32_t>(port), id)) node->access = access;
}

}  // namespace velq
