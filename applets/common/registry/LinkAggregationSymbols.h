// The enumeration symbols that a link-aggregation applet's Info answers: those of its profile's
// tables, of the parameters the link-aggregation applets share and of the applet's own tables.
#pragma once

#include <span>

#include "applets/common/registry/InfoRecords.h"

namespace velq::linkAggregation {

EnumValueMap enumValueMap(const AppletProfile& profile, std::span<const std::span<const EnumEntry>> ownTables);

// The applet's map, built on its first use, once and thread-safely.
template <const AppletProfile& profile, const auto& ownTables>
const EnumValueMap& enumValuesOf() {
  static const EnumValueMap values = enumValueMap(profile, ownTables);
  return values;
}

}  // namespace velq::linkAggregation
