// The TetraPlaneColor24 applet object and the tables it reads: those of the median-filter applets,
// with a median box per colour channel.
#include "applets/TetraPlaneColor24/FgGxWrapperImpl.h"

#include "applets/TetraPlaneColor24/AppletProfile.h"
#include "applets/TetraPlaneColor24/ColourMedian.h"
#include "applets/TetraPlaneColor24/DesignRegisterList.h"
#include "applets/common/applet/MedianFilterTables.h"

namespace velq::TetraPlaneColor24 {
namespace {

const AppletTables appletTables = areaScan::medianFilter::appletTablesWith<setMedian>(profile, designRegisterTable);

}  // namespace

FgGxWrapperImpl::FgGxWrapperImpl() : CameraApplet(appletTables) {}

}  // namespace velq::TetraPlaneColor24
