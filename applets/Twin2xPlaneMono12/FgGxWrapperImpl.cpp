// The Twin2xPlaneMono12 applet object and the tables it reads.
#include "applets/Twin2xPlaneMono12/FgGxWrapperImpl.h"

#include "applets/Twin2xPlaneMono12/AppletProfile.h"
#include "applets/Twin2xPlaneMono12/AppletTables.h"
#include "applets/Twin2xPlaneMono12/DesignRegisterList.h"

namespace velq::Twin2xPlaneMono12 {

// Collects the applet's constant tables and its two route lookups into one object for the
// constructor to pass to CameraApplet. The initialisers must keep the order in which AppletTables
// declares its members.
const AppletTables appletTables{
    .profile = profile,
    .registers = designRegisterTable,
    .setRouteOf = setRouteOf,
    .getRouteOf = getRouteOf,
    .descriptionLayout = descriptionLayout,
    .portKeys = portKeyTable,
    .defaults = defaultSet,
};

// The class adds no state or overrides, so what sets this applet apart reaches the base through
// appletTables.
FgGxWrapperImpl::FgGxWrapperImpl() : CameraApplet(appletTables) {}

}  // namespace velq::Twin2xPlaneMono12
