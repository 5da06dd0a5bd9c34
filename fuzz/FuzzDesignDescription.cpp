// Fuzz target for the design description reader. Beyond surviving any text, a description that
// reads must come through its binary image unchanged, and a refusal must name its line.
#include "sim/design/DesignImage.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const velq::sim::DesignParseResult result =
      velq::sim::parseDesignDescription(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!result.design) {
    if (!result.error.starts_with("line ")) {
      std::abort();
    }
    return 0;
  }
  const std::vector<std::uint8_t> image = velq::sim::encodeDesignImage(*result.design);
  const std::optional<velq::sim::Design> decoded = velq::sim::decodeDesignImage(image.data(), image.size());
  if (!decoded || *decoded != *result.design) {
    std::abort();
  }
  return 0;
}
