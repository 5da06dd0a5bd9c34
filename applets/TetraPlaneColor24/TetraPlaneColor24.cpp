// TetraPlaneColor24: four RGB area-scan cameras, 24-bit colour output, a median filter per colour and
// no lookup table, a camera simulator and a trigger unit with two pulse-form generators per camera;
// its profile, binding list, tables and information records. Its tables are those of the
// median-filter applets, with a median box per colour channel.
#include "applets/TetraPlaneColor24/TetraPlaneColor24.h"

#include <array>

#include "applets/common/applet/AreaScanProfile.h"
#include "applets/common/applet/MedianFilterTables.h"
#include "applets/common/camera/RgbCameraTables.h"
#include "applets/common/design/AreaScanRegisters.h"
#include "applets/common/registry/AreaScanInfo.h"
#include "applets/common/registry/AreaScanSymbols.h"

namespace velq::TetraPlaneColor24 {
namespace {

using enum DesignRegisterRole;
using enum RegisterKind;

constexpr RegisterCameras allCameras = cameraRange(0, 3);

constexpr std::array<DesignRegisterRow, 3> ownRoles{{
    {MedianBoxRedOff, "Process#_MedianBoxR_MedianOff_Value", allCameras, CameraPath},
    {MedianBoxGreenOff, "Process#_MedianBoxG_MedianOff_Value", allCameras, CameraPath},
    {MedianBoxBlueOff, "Process#_MedianBoxB_MedianOff_Value", allCameras, CameraPath},
}};
constexpr auto roles = areaScan::withSharedRows(ownRoles);
static_assert(std::size(roles) == 73);

// Bound after the buffers; a camera's three boxes side by side, since its median setter writes
// them together. Nothing goes before the trigger-control roles.
constexpr std::array<DesignRegisterGroup, 1> medianGroups{{{MedianBoxRedOff, MedianBoxGreenOff, MedianBoxBlueOff}}};
constexpr auto bindingOrder = areaScan::bindingOrderWith(std::array<DesignRegisterRole, 0>{}, medianGroups);

// Every port delivers 24-bit colour.
constexpr std::array<std::int32_t, areaScan::cameraCount> portNumbers{8, 8, 8, 8};

}  // namespace

// The lookup-table, processing and white-balance fields stay 0: the design has none of them. Its
// images are at most half as wide as the grayscale designs'.
constexpr AppletProfile profile = [] {
  AppletProfile own = areaScan::familyProfile;
  own.appletName = "TetraPlaneColor24";
  own.designImageName = "TetraPlaneColor24.hap";
  own.maxImageWidth = 4096;
  own.pixelDepth = 8;
  own.cameraFormats = rgb::cameraFormats;
  own.outputFormats = rgb::colourOutputFormats;
  own.outputFormat = 2;
  own.generatorByteFactors = rgb::generatorByteFactors;
  own.parameterTable = areaScan::medianFilter::parameterTable;
  return own;
}();

constexpr DesignRegisterTable designRegisterTable = areaScan::designRegisterTableOf(roles, bindingOrder);
static_assert(isWellFormed(designRegisterTable));

const AppletTables appletTables = areaScan::medianFilter::appletTablesWith<setMedian>(profile, designRegisterTable);

constexpr InfoRecords infoRecords = areaScan::infoRecordsOf<profile, areaScan::medianFilter::ownEnumTables>(
    {
        .description = "Framewell Applet with 8 bit image processing (per color component) and median noise filter for "
                       "4 GigE Vision RGB area scan cameras.",
        .appletClass = "class=standard,family=legacy,type=quad,sensortype=area,color=rgb,interface=gige,lag=1",
        .buildVersion = "3.0.2.2.20170412.022208",
        .identifier = "c4e8e2ea-d6e0-49c0-a3af-2d5a5b329df9",
        .answer848 = 1,
    },
    portNumbers);

}  // namespace velq::TetraPlaneColor24
