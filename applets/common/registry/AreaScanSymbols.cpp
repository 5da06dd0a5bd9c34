// The symbol map of an area-scan applet.
#include "applets/common/registry/AreaScanSymbols.h"

#include <initializer_list>

#include "applets/common/camera/ParameterEnums.h"

namespace velq::areaScan {

EnumValueMap enumValueMap(const AppletProfile& profile, std::span<const std::span<const EnumEntry>> ownTables) {
  const std::initializer_list<std::span<const EnumEntry>> sharedTables{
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
  EnumValueMap map;
  for (const std::span<const EnumEntry> table : sharedTables) addEnumSymbols(map, table);
  for (const std::span<const EnumEntry> table : ownTables) addEnumSymbols(map, table);
  addEnumSymbols(map, profile.triggerOutputSources);
  return map;
}

}  // namespace velq::areaScan
