// A simulated FPGA design: what the runtime and the design-image library learn from a design
// image, its text description, and the binary image format between them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velq::sim {

// A board register of the design, reached directly through the board-access library.
struct DesignRegister {
  std::string name;
  std::uint32_t address = 0;
  std::uint32_t width = 32;  // bits, 1 to 64
  bool writable = true;

  friend bool operator==(const DesignRegister&, const DesignRegister&) = default;
};

// An event the design can signal; `registered` is the flag its event record carries.
struct DesignEvent {
  std::string name;
  std::int32_t registered = 0;

  friend bool operator==(const DesignEvent&, const DesignEvent&) = default;
};

struct Design {
  std::string name;                     // the applet the design belongs to
  std::vector<std::string> parameters;  // design parameters, reached through the runtime by name
  // Power-up values by position in `parameters`: what a board holds in such a parameter until it
  // is written, as the hardware's status registers hold their idle values; 0 for the others.
  std::map<std::uint32_t, std::uint64_t> powerUpValues;
  std::vector<DesignRegister> registers;
  std::vector<DesignEvent> events;

  friend bool operator==(const Design&, const Design&) = default;
};

struct DesignParseResult {
  std::optional<Design> design;
  std::string error;  // "line N: ..." when design is empty
};

// Reads a design's text description: one statement a line, '#' starts a comment.
//   design <name>                                 first statement, exactly once
//   parameter <design name> [= <power-up value>]  value 64-bit unsigned, decimal or 0x-hex
//   register <name> <address> <width> <rw|ro>     address decimal or 0x-hex, width 1 to 64
//   event <name> <registered flag>                flag a 32-bit signed integer
// Names are printable ASCII without blanks. Parameter and register names and register addresses
// are lookup keys and must be unique; event records may repeat a name.
DesignParseResult parseDesignDescription(std::string_view text);

// The binary design image of a design, and back. Encoding throws std::invalid_argument for a
// power-up value of a position past the parameters. Decoding accepts nothing but a well-formed
// image of exactly `size` bytes.
std::vector<std::uint8_t> encodeDesignImage(const Design& design);
std::optional<Design> decodeDesignImage(const std::uint8_t* data, std::size_t size);

}  // namespace velq::sim
