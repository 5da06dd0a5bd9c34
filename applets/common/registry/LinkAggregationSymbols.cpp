// The symbol map of a link-aggregation applet.
#include "applets/common/registry/LinkAggregationSymbols.h"

#include <array>

#include "applets/common/vocabulary/ParameterEnums.h"

namespace velq::linkAggregation {

// Builds the map from enumeration symbols to values for one applet. The tables come from the
// profile, the shared enums and the caller's ownTables, and enumValueMapOf joins them with the
// profile's trigger output sources. enumValuesOf calls this once per applet and keeps the result.
EnumValueMap enumValueMap(const AppletProfile& profile, std::span<const std::span<const EnumEntry>> ownTables) {
  // The count must match the list: an extra table does not compile, a missing one leaves an empty
  // span.
  const std::array<std::span<const EnumEntry>, 14> familyTables{
      profile.cameraFormats,
      enums::yesNo,
      profile.outputFormats,
      enums::bitAlignments,
      enums::lutTypes,
      enums::lutImplementations,
      enums::onOff,
      enums::otherPortTriggerModes,
      enums::triggerStates,
      enums::apply,
      enums::triggerInputSources,
      enums::triggerInputPolarities,
      enums::busyFlags,
      std::span<const EnumEntry>(enums::pulseGenerators).first(profile.pulseFormGeneratorCount),
  };
  return enumValueMapOf(familyTables, ownTables, profile.triggerOutputSources);
}

}  // namespace velq::linkAggregation
