// The host's line for a failure code that the applet, the runtime or the simulated board answered.
#pragma once

#include <cstdint>
#include <string>

namespace velq::host {

// "error CODE: MEANING", or "error CODE" alone for a code of no known meaning.
std::string errorLine(std::int32_t code);

}  // namespace velq::host
