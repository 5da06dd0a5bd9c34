// TetraPlaneMosaic24's profile: the constants and tables the shared engine reads for this applet.
#pragma once

#include "applets/common/vocabulary/AppletProfile.h"

namespace velq::TetraPlaneMosaic24 {

extern const AppletProfile profile;

}  // namespace velq::TetraPlaneMosaic24
