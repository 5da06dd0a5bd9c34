// The applets of the family as a host meets them, one row each, with the figures typed from each
// applet's documents: its ports, its parameter count, the ids whose set it refuses as read-only,
// ids of the family it lacks, and values that a configuration file carries.
#pragma once

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace velq::testing {

struct FamilyApplet {
  std::string name;
  std::uint32_t ports;
  std::int32_t parameterCount;
  std::vector<std::int32_t> readOnlyIds;
  std::vector<std::int32_t> lackedIds;
  // Host set commands, "NAME@DMA=VALUE", that change what a saved file holds.
  std::vector<std::string> savedChanges;
};

inline void PrintTo(const FamilyApplet& applet, std::ostream* out) { *out << applet.name; }

std::span<const FamilyApplet> familyApplets();

}  // namespace velq::testing
