// TetraPlaneColor24's profile: the constants and tables the shared engine reads for this applet.
#pragma once

#include "applets/common/vocabulary/AppletProfile.h"

namespace velq::TetraPlaneColor24 {

extern const AppletProfile profile;

}  // namespace velq::TetraPlaneColor24
