// The GenApi XML document of the camera port that a DMA index belongs to.
#pragma once

#include <cstdint>
#include <string>

#include "tools/AppletLibrary.h"

namespace velq::host {

struct PortDocument {
  std::string text;  // the document without its terminating zero; empty on failure
  std::int32_t error = 0;
};

// Maps the DMA index to its camera port through the applet's FG_CAM_PORT on that DMA index (the
// export that gives the XML takes a port), then fetches the document: its size first, then the
// text into a buffer of that size.
PortDocument portDocumentOfDma(const AppletExports& exports, Slot slot, std::uint32_t dma);

}  // namespace velq::host
