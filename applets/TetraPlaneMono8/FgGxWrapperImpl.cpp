// The TetraPlaneMono8 applet object and the tables it reads.
#include "applets/TetraPlaneMono8/FgGxWrapperImpl.h"

#include "applets/TetraPlaneMono8/AppletProfile.h"
#include "applets/TetraPlaneMono8/AppletTables.h"
#include "applets/TetraPlaneMono8/DesignRegisterList.h"

namespace velq::TetraPlaneMono8 {

// Gathers the applet's constant tables into one record and hands it to the shared base class,
// which leaves the applet class without state of its own.
const AppletTables appletTables{
    .profile = profile,
    .registers = designRegisterTable,
    .setRouteOf = setRouteOf,
    .getRouteOf = getRouteOf,
    .descriptionLayout = descriptionLayout,
    .portKeys = portKeyTable,
    .defaults = defaultSet,
};

// Reads appletTables, so no instance may be constructed before that object is initialised.
FgGxWrapperImpl::FgGxWrapperImpl() : CameraApplet(appletTables) {}

}  // namespace velq::TetraPlaneMono8
