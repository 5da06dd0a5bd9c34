// The TetraScanColor24 applet object and the line-scan tables it reads over its profile.
#include "applets/TetraScanColor24/FgGxWrapperImpl.h"

#include "applets/TetraScanColor24/AppletProfile.h"
#include "applets/linescan/LineScanTables.h"

namespace velq::TetraScanColor24 {
namespace {

const AppletTables appletTables = lineScan::appletTablesFor(profile);

}  // namespace

FgGxWrapperImpl::FgGxWrapperImpl() : CameraApplet(appletTables) {}

}  // namespace velq::TetraScanColor24
