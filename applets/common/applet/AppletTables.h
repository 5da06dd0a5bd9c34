// Everything in which one camera applet differs from the others, as the shared applet object reads
// it: the applet's profile and binding list, its switch routes, its description-tree layout, its
// configuration keys and its default set. Each applet states one of these.
#pragma once

#include <cstdint>
#include <span>

#include "applets/common/design/DesignRegisterTable.h"
#include "applets/common/registry/IdIndex.h"
#include "applets/common/shapes/DefaultSet.h"
#include "applets/common/shapes/DescriptionRows.h"
#include "applets/common/shapes/GetRoutes.h"
#include "applets/common/shapes/PortKeys.h"
#include "applets/common/shapes/SetRoutes.h"
#include "applets/common/vocabulary/AppletProfile.h"

namespace velq {

struct AppletTables {
  const AppletProfile& profile;
  const DesignRegisterTable& registers;
  // The route of an id the switch knows, or null.
  const SetterRow* (*setRouteOf)(std::int32_t id);
  const GetterRow* (*getRouteOf)(std::int32_t id);
  std::span<const description::Category> descriptionLayout;
  std::span<const portKeys::PortKey> portKeys;
  std::span<const Default> defaults;
};

namespace detail {

template <const auto& routes>
inline constexpr IdIndex routeIndex{routes};

template <const auto& routes>
auto routeOf(std::int32_t id) {
  return routeIndex<routes>.find(id);
}

}  // namespace detail

// The tables of an applet whose switches know the rows of `setRoutes` and `getRoutes`.
template <const auto& setRoutes, const auto& getRoutes>
constexpr AppletTables appletTablesOf(const AppletProfile& profile, const DesignRegisterTable& registers,
                                      std::span<const description::Category> descriptionLayout,
                                      std::span<const portKeys::PortKey> portKeys, std::span<const Default> defaults) {
  return AppletTables{
      .profile = profile,
      .registers = registers,
      .setRouteOf = &detail::routeOf<setRoutes>,
      .getRouteOf = &detail::routeOf<getRoutes>,
      .descriptionLayout = descriptionLayout,
      .portKeys = portKeys,
      .defaults = defaults,
  };
}

}  // namespace velq
