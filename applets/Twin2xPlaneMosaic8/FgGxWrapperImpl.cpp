// The Twin2xPlaneMosaic8 applet object and the tables it reads.
#include "applets/Twin2xPlaneMosaic8/FgGxWrapperImpl.h"

#include "applets/Twin2xPlaneMosaic8/AppletProfile.h"
#include "applets/Twin2xPlaneMosaic8/AppletTables.h"
#include "applets/Twin2xPlaneMosaic8/DesignRegisterList.h"

namespace velq::Twin2xPlaneMosaic8 {

// Gathers this applet's profile, register list, routes, description, port keys and defaults, each
// defined in a source file of its own, into the single object the constructor hands on.
const AppletTables appletTables{
    .profile = profile,
    .registers = designRegisterTable,
    .setRouteOf = setRouteOf,
    .getRouteOf = getRouteOf,
    .descriptionLayout = descriptionLayout,
    .portKeys = portKeyTable,
    .defaults = defaultSet,
};

// Passes the tables to the base and does nothing else.
FgGxWrapperImpl::FgGxWrapperImpl() : CameraApplet(appletTables) {}

}  // namespace velq::Twin2xPlaneMosaic8
