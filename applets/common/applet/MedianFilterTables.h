// The tables of the four-camera area-scan applets whose only image processing of their own is a
// median filter: the area-scan applets' shared rows with the median's rows between them. These
// applets run one registration, one set of configuration keys and one default set; they differ in
// the median's setter (one filter per camera, or one per colour channel), in their profile and in
// their binding list.
#pragma once

#include <array>
#include <cstdint>

#include "applets/common/applet/AppletTables.h"
#include "applets/common/applet/AreaScanDefaults.h"
#include "applets/common/configuration/AreaScanPortKeys.h"
#include "applets/common/registry/AreaScanDescription.h"
#include "applets/common/registry/AreaScanGetRoutes.h"
#include "applets/common/registry/AreaScanParameters.h"
#include "applets/common/registry/AreaScanSetRoutes.h"
#include "applets/common/registry/IdIndex.h"

namespace velq::areaScan::medianFilter {

using MedianSetter = void (*)(const CameraSet&, std::uint32_t, bool);

inline constexpr auto parameterTable = parameterTableWith(std::array<ParameterRow, 1>{{
    {.id = FG_MEDIAN, .name = "FG_MEDIAN", .description = "Enable or disable the median filter."},
}});
static_assert(parameterTable.size() == 82 && hasUniqueIdsAndNames(parameterTable));

inline constexpr auto getRoutes = getRoutesWith(std::array<GetterRow, 1>{{
    {FG_MEDIAN, getters::cached<&CameraParameterBlock::median>},
}});
static_assert(getRoutes.size() == 75);
inline constexpr IdIndex getIndex{getRoutes};

inline constexpr std::array<description::Row, 1> noiseFilter{{
    {{}, "Median", "FG_MEDIAN", description::Enumeration{enums::onOff}, 7, 1, "", FG_MEDIAN},
}};
inline constexpr auto descriptionLayout =
    description::categoriesWith(std::array<description::Category, 1>{{{"Noise Filter", noiseFilter}}});
static_assert(description::isWellFormed(descriptionLayout));

template <MedianSetter setMedian>
inline constexpr auto setRoutes = setRoutesWith(std::array<SetterRow, 1>{{{FG_MEDIAN, &fromInt32<setMedian>}}});
template <MedianSetter setMedian>
inline constexpr IdIndex setIndex{setRoutes<setMedian>};

template <MedianSetter setMedian>
inline constexpr auto portKeyTable =
    portKeysWith(std::array<portKeys::PortKey, 1>{{portKeys::integer("FG_MEDIAN", &portKeys::Block::median, setMedian)}});

// The filter starts switched off.
template <MedianSetter setMedian>
inline constexpr auto defaultSet = defaultsWith(std::array<Default, 1>{{defaults::integer(setMedian, 0)}});

// The tables of an applet with this profile, binding list and median setter.
template <MedianSetter setMedian>
constexpr AppletTables appletTablesWith(const AppletProfile& profile, const DesignRegisterTable& registers) {
  static_assert(setRoutes<setMedian>.size() == 83);
  static_assert(portKeyTable<setMedian>.size() == 44 && portKeys::namesAreUnique(portKeyTable<setMedian>));
  static_assert(defaultSet<setMedian>.size() == 44);
  return AppletTables{
      .profile = profile,
      .registers = registers,
      .setRouteOf = [](std::int32_t id) { return setIndex<setMedian>.find(id); },
      .getRouteOf = [](std::int32_t id) { return getIndex.find(id); },
      .descriptionLayout = descriptionLayout,
      .portKeys = portKeyTable<setMedian>,
      .defaults = defaultSet<setMedian>,
  };
}

}  // namespace velq::areaScan::medianFilter
