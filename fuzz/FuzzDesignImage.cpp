// Fuzz target for the design-image decoder. Beyond surviving any bytes, an image that decodes must
// encode back to exactly those bytes: the format has one encoding per design.
#include "sim/design/DesignImage.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<velq::sim::Design> design = velq::sim::decodeDesignImage(data, size);
  if (design && velq::sim::encodeDesignImage(*design) != std::vector<std::uint8_t>(data, data + size)) {
    std::abort();
  }
  return 0;
}
