// One Info record as a host reads it: the text where the record is a text, the number written
// to the value cell where the request writes one (a byte count for the binary records), and the
// request's result otherwise.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/AppletLibrary.h"

namespace velq::host {

struct InfoAnswer {
  std::optional<std::string> value;  // the record as text; empty on failure
  std::int32_t error = 0;            // a negative result of Info
  std::string refusal{};             // why the host asked nothing: the request text is malformed
};

// Asks Info for "CODE[@INDEX[.SUBINDEX]]".
InfoAnswer readInfoRecord(const AppletExports& exports, const std::string& request);

}  // namespace velq::host
