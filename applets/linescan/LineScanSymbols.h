// The enumeration symbols that a line-scan applet's Info answers: those of its camera and output
// formats, its bit alignments, its image sources and its switches.
#pragma once

#include "applets/common/registry/InfoRecords.h"

namespace velq::lineScan {

EnumValueMap enumValueMap(const AppletProfile& profile);

// The applet's map, built on its first use, once and thread-safely.
template <const AppletProfile& profile>
const EnumValueMap& enumValuesOf() {
  static const EnumValueMap values = enumValueMap(profile);
  return values;
}

}  // namespace velq::lineScan
