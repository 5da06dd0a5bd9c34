// Everything in which one camera applet differs from the others, as the shared applet object reads
// it: the applet's profile and binding list, its switch routes, its description-tree layout, its
// configuration keys and its default set. Each applet states one of these.
#pragma once

#include <cstdint>
#include <span>

#include "applets/common/design/DesignRegisterTable.h"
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

}  // namespace velq
