// The events of the loaded design as names with single-bit masks: the design's own event names
// and the frame-grabber aliases of each camera.
#pragma once

#include <cstdint>

#include "applets/common/vocabulary/AppletProfile.h"
#include "framework/ParameterRegistry.h"

namespace velq {

// The event of record i (the first 64 records) has the mask 1 << i. Before each camera's aliases
// (or once before all, as the table says) the records marked for registration enter under their
// own names, so the name a mask answers is the last one entered in that order.
void registerEvents(ParameterRegistry& registry, void* design, const EventAliasTable& aliases,
                    std::uint32_t cameraCount);

}  // namespace velq
