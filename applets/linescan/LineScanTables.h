// The tables of a line-scan applet object: one binding list, one set of switch routes, one
// description-tree layout, one set of configuration keys and one default set serve all three
// applets, each over its own profile.
#pragma once

#include "applets/common/applet/AppletTables.h"

namespace velq::lineScan {

// The tables of the line-scan applet with this profile, which has static storage.
AppletTables appletTablesFor(const AppletProfile& profile);

}  // namespace velq::lineScan
