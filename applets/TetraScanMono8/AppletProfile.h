// TetraScanMono8's profile: the constants and tables the shared engine reads for this applet.
#pragma once

#include "applets/common/vocabulary/AppletProfile.h"

namespace velq::TetraScanMono8 {

extern const AppletProfile profile;

}  // namespace velq::TetraScanMono8
