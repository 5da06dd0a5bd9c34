// The tables of the four-camera area-scan applets whose only image processing of their own is a
// median filter: the area-scan applets' shared rows with the median's rows between them. These
// applets run one registration, one set of configuration keys and one default set; they differ in
// the median's setter (one filter per camera, or one per colour channel), in their profile and in
// their binding list.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "applets/common/applet/AppletTables.h"
#include "applets/common/applet/AreaScanDefaults.h"
#include "applets/common/camera/ImageProcessing.h"
#include "applets/common/configuration/AreaScanPortKeys.h"
#include "applets/common/registry/AreaScanDescription.h"
#include "applets/common/registry/AreaScanGetRoutes.h"
#include "applets/common/registry/AreaScanParameters.h"
#include "applets/common/registry/AreaScanSetRoutes.h"
#include "applets/common/shapes/OwnParameters.h"

namespace velq::areaScan::medianFilter {

using MedianSetter = void (*)(const CameraSet&, std::uint32_t, bool);

// The median's parameter with the given setter; it starts switched off.
template <MedianSetter setMedian>
inline constexpr std::array<OwnParameter, 1> noiseFilter{{
    own::integer<&CameraParameterBlock::median, setMedian>(
        {.id = FG_MEDIAN, .name = "FG_MEDIAN", .description = "Enable or disable the median filter."}, 0)
        .shownAs("Median", description::Enumeration{enums::onOff}, 7),
}};

// The registration, the get routes and the tree are the same whichever setter the median has.
inline constexpr auto parameterTable = parameterTableWith(parametersOf<noiseFilter<setMedian>>());
static_assert(parameterTable.size() == 82 && hasUniqueIdsAndNames(parameterTable));

inline constexpr auto getRoutes = getRoutesWith(getRoutesOf<noiseFilter<setMedian>>());
static_assert(getRoutes.size() == 75);

inline constexpr auto noiseFilterNodes = nodesOf<noiseFilter<setMedian>>();
inline constexpr auto descriptionLayout =
    description::categoriesWith(std::array<description::Category, 1>{{{"Noise Filter", noiseFilterNodes}}});
static_assert(description::isWellFormed(descriptionLayout));

template <MedianSetter setMedian>
inline constexpr auto setRoutes = setRoutesWith(setRoutesOf<noiseFilter<setMedian>>());

template <MedianSetter setMedian>
inline constexpr auto portKeyTable = portKeysWith(portKeysOf<noiseFilter<setMedian>>());

template <MedianSetter setMedian>
inline constexpr auto defaultSet = defaultsWith(defaultsOf<noiseFilter<setMedian>>());

// The median's on and off are among the area-scan applets' shared symbols; these applets add none.
inline constexpr std::array<std::span<const EnumEntry>, 0> ownEnumTables{};

// The tables of an applet with this profile, binding list and median setter.
template <MedianSetter setMedian>
constexpr AppletTables appletTablesWith(const AppletProfile& profile, const DesignRegisterTable& registers) {
  static_assert(setRoutes<setMedian>.size() == 83);
  static_assert(portKeyTable<setMedian>.size() == 44 && portKeys::namesAreUnique(portKeyTable<setMedian>));
  static_assert(defaultSet<setMedian>.size() == 44);
  return appletTablesOf<setRoutes<setMedian>, getRoutes>(profile, registers, descriptionLayout, portKeyTable<setMedian>,
                                                         defaultSet<setMedian>);
}

}  // namespace velq::areaScan::medianFilter
