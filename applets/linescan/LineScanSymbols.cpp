// The symbol map of a line-scan applet.
#include "applets/linescan/LineScanSymbols.h"

#include <array>

#include "applets/common/vocabulary/ParameterEnums.h"

namespace velq::lineScan {

EnumValueMap enumValueMap(const AppletProfile& profile) {
  const std::array<std::span<const EnumEntry>, 5> tables{
      profile.cameraFormats, profile.outputFormats, enums::bitAlignments, enums::generatorSources, enums::onOff,
  };
  return enumValueMapOf(tables, {}, {});
}

}  // namespace velq::lineScan
