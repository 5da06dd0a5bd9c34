// Twin2xPlaneMosaic8's profile: the constants and tables the shared engine reads for this applet.
#pragma once

#include "applets/common/vocabulary/AppletProfile.h"

namespace velq::Twin2xPlaneMosaic8 {

extern const AppletProfile profile;

}  // namespace velq::Twin2xPlaneMosaic8
