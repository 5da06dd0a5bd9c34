// The TetraScanMono8 applet object and the line-scan tables it reads over its profile.
#include "applets/TetraScanMono8/FgGxWrapperImpl.h"

#include "applets/TetraScanMono8/AppletProfile.h"
#include "applets/linescan/LineScanTables.h"

namespace velq::TetraScanMono8 {
namespace {

const AppletTables appletTables = lineScan::appletTablesFor(profile);

}  // namespace

FgGxWrapperImpl::FgGxWrapperImpl() : CameraApplet(appletTables) {}

}  // namespace velq::TetraScanMono8
