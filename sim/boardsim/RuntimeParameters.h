// The runtime's own parameters: ids, names, widths, values and where its description tree shows
// them. One table, read by the parameter access and by the default description tree.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "interfaces/ParameterInfoNode.h"
#include "sim/boardsim/boardsim.h"

namespace velq::sim {

struct RuntimeParameter {
  std::int32_t id;
  const char* name;
  const char* displayName;
  const char* group;     // top-level group of the description tree
  const char* subgroup;  // group below it, or null
  std::uint32_t width;   // bytes of the untyped form
  bool writable;
  bool answersDmaIndex;  // the value of DMA index k is k
  std::int64_t value;    // otherwise the initial value of every DMA index
  std::int64_t min;
  std::int64_t max;
  const char* unit;
};

// Top-level groups are created in the order of their first row; the newest is the tree's root.
inline constexpr std::array<RuntimeParameter, 10> runtimeParameters{{
    {600, "FG_TIMEOUT", "Timeout", "Acquisition", nullptr, 4, true, false, BOARDSIM_DEFAULT_TIMEOUT, 1, INT32_MAX,
     "seconds"},
    {601, "FG_APC_STOP_TIMEOUT", "APC Stop Timeout", "Acquisition", nullptr, 4, false, false,
     BOARDSIM_APC_STOP_TIMEOUT, 0, INT32_MAX, "seconds"},
    {3080, "FG_DMA_PORT", "DMA Port", "Acquisition", "Transfer", 4, false, true, 0, 0, BOARDSIM_DMA_COUNT - 1, ""},
    {3090, "FG_CAM_PORT", "Camera Port", "Acquisition", "Transfer", 4, false, true, 0, 0, BOARDSIM_DMA_COUNT - 1, ""},
    {5210, "FG_TRANSFER_LEN", "Transfer Length", "Acquisition", "Transfer", 8, false, false, BOARDSIM_TRANSFER_LEN, 0,
     INT64_MAX, "bytes"},
    {3050, "FG_NR_OF_DMAS", "Number of DMAs", "Board", nullptr, 4, false, false, BOARDSIM_DMA_COUNT,
     BOARDSIM_DMA_COUNT, BOARDSIM_DMA_COUNT, ""},
    {3060, "FG_NR_OF_CAMS", "Number of Cameras", "Board", nullptr, 4, false, false, BOARDSIM_DMA_COUNT,
     BOARDSIM_DMA_COUNT, BOARDSIM_DMA_COUNT, ""},
    {3070, "FG_NR_OF_PROCESSES", "Number of Processes", "Board", nullptr, 4, false, false, BOARDSIM_NR_OF_PROCESSES,
     BOARDSIM_NR_OF_PROCESSES, BOARDSIM_NR_OF_PROCESSES, ""},
    // Status words of a camera port and its DMA channel; an idle simulated board reports no bit.
    {2050, "FG_CAMSTATUS_EXTENDED", "Camera Status Extended", "Board", nullptr, 4, false, false, 0, 0, INT32_MAX, ""},
    {24092, "FG_DMASTATUS", "DMA Status", "Board", nullptr, 4, false, false, 0, 0, INT32_MAX, ""},
}};

consteval bool runtimeParametersAreDistinct() {
  for (std::size_t i = 0; i < runtimeParameters.size(); ++i) {
    if (runtimeParameters[i].id <= 0 || runtimeParameters[i].id >= BOARDSIM_DESIGN_PARAMETER_ID_BASE) {
      return false;
    }
    for (std::size_t j = i + 1; j < runtimeParameters.size(); ++j) {
      if (runtimeParameters[i].id == runtimeParameters[j].id ||
          std::string_view{runtimeParameters[i].name} == runtimeParameters[j].name) {
        return false;
      }
    }
  }
  return true;
}
// Design-parameter ids start above every id of the runtime's own.
static_assert(runtimeParametersAreDistinct());

// Position in runtimeParameters, or -1.
std::int32_t runtimeParameterSlot(std::int32_t id);
std::int32_t runtimeParameterSlot(std::string_view name);
// Type of the parameter's node in the description tree: signed, of its width.
ParameterInfoType runtimeParameterInfoType(const RuntimeParameter& parameter);

}  // namespace velq::sim
