// The symbol map of an area-scan applet.
#include "applets/common/registry/AreaScanSymbols.h"

#include <array>

#include "applets/common/vocabulary/ParameterEnums.h"

namespace velq::areaScan {

// Gathers the enumeration tables an area-scan applet can show, from the profile and the shared
// vocabulary, and merges them with the applet's own into one map. There is no port argument, so
// the trigger modes of the first and of the other ports both go in.
EnumValueMap enumValueMap(const AppletProfile& profile, std::span<const std::span<const EnumEntry>> ownTables) {
  const std::array<std::span<const EnumEntry>, 14> sharedTables{
      profile.cameraFormats,
      profile.outputFormats,
      enums::bitAlignments,
      enums::generatorSources,
      enums::onOff,
      enums::firstPortTriggerModes,
      enums::triggerStates,
      enums::yesNo,
      enums::apply,
      enums::triggerInputSources,
      enums::triggerInputPolarities,
      enums::busyFlags,
      std::span<const EnumEntry>(enums::pulseGenerators).first(profile.pulseFormGeneratorCount),
      enums::otherPortTriggerModes,
  };
  // Passed separately because its rows are TriggerOutputSource, not plain EnumEntry.
  return enumValueMapOf(sharedTables, ownTables, profile.triggerOutputSources);
}

}  // namespace velq::areaScan
