// What every applet's get switch does the same way: the runtime's own parameters it forwards and
// the parameter-description query.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "applets/common/vocabulary/ParameterIds.h"
#include "framework/AppletObject.h"

namespace velq {

// Answered by the runtime, not by the applet.
inline constexpr std::array<std::int32_t, 7> runtimeAnsweredIds{
    FG_APC_STOP_TIMEOUT, FG_NR_OF_DMAS, FG_NR_OF_CAMS, FG_NR_OF_PROCESSES, FG_DMA_PORT, FG_CAM_PORT, FG_TRANSFER_LEN};

inline bool isRuntimeAnswered(std::int32_t id) { return std::ranges::find(runtimeAnsweredIds, id) != runtimeAnsweredIds.end(); }

// The runtime's read with the caller's own DMA index (and type code, where the applet's generation
// passes one on); its non-zero result is thrown.
void getFromRuntime(AppletObject& runtime, std::int32_t id, void* value, std::int32_t dma, std::int32_t type);

// Replaces the parameter name in `buffer` by its description text. The name is read no further
// than the longest name the port knows, so an unterminated buffer is not overrun.
void describeParameter(const std::map<std::string, std::string>& descriptions, void* buffer);

}  // namespace velq
