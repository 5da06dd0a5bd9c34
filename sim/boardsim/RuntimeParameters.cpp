// Look-ups in the table of the runtime's own parameters.
#include "sim/boardsim/RuntimeParameters.h"

namespace velq::sim {

// Finds a runtime parameter's row by linear search on id or name, and derives its description type
// from its width.
std::int32_t runtimeParameterSlot(std::int32_t id) {
  for (std::size_t i = 0; i < runtimeParameters.size(); ++i) {
    if (runtimeParameters[i].id == id) {
      return static_cast<std::int32_t>(i);
    }
  }
  return -1;
}

// The string_view operand makes this a comparison of text, not of pointers.
std::int32_t runtimeParameterSlot(std::string_view name) {
  for (std::size_t i = 0; i < runtimeParameters.size(); ++i) {
    if (runtimeParameters[i].name == name) {
      return static_cast<std::int32_t>(i);
    }
  }
  return -1;
}

ParameterInfoType runtimeParameterInfoType(const RuntimeParameter& parameter) {
  return parameter.width == 8 ? ParameterInfoType::Int64 : ParameterInfoType::Int32;
}

}  // namespace velq::sim
