// TetraPlaneMono16's profile: the constants and tables the shared engine reads for this applet.
#pragma once

#include "applets/common/vocabulary/AppletProfile.h"

namespace velq::TetraPlaneMono16 {

extern const AppletProfile profile;

}  // namespace velq::TetraPlaneMono16
