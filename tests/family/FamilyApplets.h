// The applets of the family as a host meets them, one row each, with the figures typed from each
// applet's documents: its ports, its parameter count, the ids whose set it refuses as read-only,
// ids of the family it lacks, and values that a configuration file carries. Each also holds the
// bounds that loading a file checks its values against.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace velq::testing {

// The bounds of the setters that a configuration load applies a file's values through.
struct LoadedValueLimits {
  std::uint32_t maxImageWidth;
  std::uint32_t imageWidthStep;
  // FG_PROCESSING_GAIN's upper bound where the applet has a processing lookup table, which also takes
  // its table from a FG_LUT_CUSTOM_FILE path; none elsewhere.
  std::optional<double> processingGainMax;
  bool hasTriggerUnit;      // FG_TRIGGER_FRAMESPERSECOND, FG_TRIGGERIN_POLARITY
  bool hasCameraSimulator;  // FG_GEN_FREQ
};

struct FamilyApplet {
  std::string name;
  std::uint32_t ports;
  std::int32_t parameterCount;
  std::vector<std::int32_t> readOnlyIds;
  std::vector<std::int32_t> lackedIds;
  // Host set commands, "NAME@DMA=VALUE", that change what a saved file holds.
  std::vector<std::string> savedChanges;
  LoadedValueLimits loadedValueLimits;
  // The design register that port A's FG_WIDTH is written to.
  std::string portAWidthRegister;
  // The keys of a port section that loading leaves as they are.
  std::vector<std::string> unloadedKeys;
};

inline void PrintTo(const FamilyApplet& applet, std::ostream* out) { *out << applet.name; }

std::span<const FamilyApplet> familyApplets();
// The applets with a processing lookup table, which also take their table from a path.
std::vector<FamilyApplet> lookupTableApplets();

}  // namespace velq::testing
