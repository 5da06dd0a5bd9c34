// TetraScanColor24's profile: the constants and tables the shared engine reads for this applet.
#pragma once

#include "applets/common/vocabulary/AppletProfile.h"

namespace velq::TetraScanColor24 {

extern const AppletProfile profile;

}  // namespace velq::TetraScanColor24
