// Twin2xPlaneMono12's tables that its applet object reads: its switch routes, its description-tree
// layout, its configuration keys and its default set.
#pragma once

#include "applets/common/applet/AppletTables.h"

namespace velq::Twin2xPlaneMono12 {

extern const AppletTables appletTables;

const SetterRow* setRouteOf(std::int32_t id);
const GetterRow* getRouteOf(std::int32_t id);
extern const std::span<const description::Category> descriptionLayout;
extern const std::span<const portKeys::PortKey> portKeyTable;
extern const std::span<const Default> defaultSet;

}  // namespace velq::Twin2xPlaneMono12
