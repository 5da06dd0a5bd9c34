// What a host command names: a parameter by name or numeric id, on a DMA index, with the value
// form its description gives it (on any port: the form is the same on every one).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/AppletLibrary.h"

namespace velq::host {

enum class ValueForm { Signed32, Unsigned32, Signed64, Unsigned64, Double, Text };

struct ParameterTarget {
  std::string label;  // NAME@DMA as the command gave it, DMA filled in
  std::int32_t id = 0;
  std::uint32_t dma = 0;
  ValueForm form = ValueForm::Signed32;
  // The DMA index has no description tree where DMA 0 has one: the applet may lack the index.
  bool dmaLacksTree = false;
};

// Resolves "NAME[@DMA]": the applet's error code when it does not know the name, or why the host
// asked nothing when the text is malformed.
struct TargetResolution {
  std::optional<ParameterTarget> target;
  std::int32_t error = 0;
  std::string refusal{};
};
TargetResolution resolveTarget(const AppletExports& exports, Slot slot, const std::string& text);

// The value type code a get or set of the form passes.
std::int32_t typeCodeOf(ValueForm form);

}  // namespace velq::host
