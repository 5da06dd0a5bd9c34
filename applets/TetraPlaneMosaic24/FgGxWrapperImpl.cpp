// The TetraPlaneMosaic24 applet object and the tables it reads.
#include "applets/TetraPlaneMosaic24/FgGxWrapperImpl.h"

#include "applets/TetraPlaneMosaic24/AppletProfile.h"
#include "applets/TetraPlaneMosaic24/AppletTables.h"
#include "applets/TetraPlaneMosaic24/DesignRegisterList.h"

namespace velq::TetraPlaneMosaic24 {

// Gathers the profile, registers, routes, layout, port keys and defaults in one constant, which
// the constructor hands to CameraApplet, so that all instances work from the same tables.
const AppletTables appletTables{
    .profile = profile,
    .registers = designRegisterTable,
    .setRouteOf = setRouteOf,
    .getRouteOf = getRouteOf,
    .descriptionLayout = descriptionLayout,
    .portKeys = portKeyTable,
    .defaults = defaultSet,
};

FgGxWrapperImpl::FgGxWrapperImpl() : CameraApplet(appletTables) {}

}  // namespace velq::TetraPlaneMosaic24
