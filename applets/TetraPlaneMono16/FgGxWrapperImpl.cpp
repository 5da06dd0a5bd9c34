// The TetraPlaneMono16 applet object and the tables it reads: those of the median-filter applets,
// with one median register per camera.
#include "applets/TetraPlaneMono16/FgGxWrapperImpl.h"

#include "applets/TetraPlaneMono16/AppletProfile.h"
#include "applets/TetraPlaneMono16/DesignRegisterList.h"
#include "applets/common/applet/MedianFilterTables.h"

namespace velq::TetraPlaneMono16 {
namespace {

const AppletTables appletTables = areaScan::medianFilter::appletTablesWith<setMedian>(profile, designRegisterTable);

}  // namespace

FgGxWrapperImpl::FgGxWrapperImpl() : CameraApplet(appletTables) {}

}  // namespace velq::TetraPlaneMono16
