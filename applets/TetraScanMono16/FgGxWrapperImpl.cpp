// The TetraScanMono16 applet object and the line-scan tables it reads over its profile.
#include "applets/TetraScanMono16/FgGxWrapperImpl.h"

#include "applets/TetraScanMono16/AppletProfile.h"
#include "applets/linescan/LineScanTables.h"

namespace velq::TetraScanMono16 {
namespace {

const AppletTables appletTables = lineScan::appletTablesFor(profile);

}  // namespace

FgGxWrapperImpl::FgGxWrapperImpl() : CameraApplet(appletTables) {}

}  // namespace velq::TetraScanMono16
