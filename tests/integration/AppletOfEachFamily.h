// One applet of each family, which the tests that drive an applet library from many threads run
// over, with the figures of its documents those tests rely on.
#pragma once

#include <cstdint>
#include <ostream>

namespace velq::testing {

struct FamilyMember {
  const char* name;
  std::uint32_t ports;
  // The step of FG_WIDTH and FG_XOFFSET.
  std::uint32_t imageWidthStep;
  // A gray lookup table, saved to a LUT file and loaded from one.
  bool hasLookupTable;
};

inline void PrintTo(const FamilyMember& applet, std::ostream* out) { *out << applet.name; }

inline constexpr FamilyMember appletOfEachFamily[] = {
    {.name = "TetraPlaneMono8", .ports = 4, .imageWidthStep = 4, .hasLookupTable = true},     // area scan
    {.name = "Twin2xPlaneMono12", .ports = 2, .imageWidthStep = 16, .hasLookupTable = true},  // link aggregation
    {.name = "TetraScanMono8", .ports = 4, .imageWidthStep = 4, .hasLookupTable = false},     // line scan
};

}  // namespace velq::testing
