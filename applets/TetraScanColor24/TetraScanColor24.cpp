// TetraScanColor24: four RGB line-scan cameras with 24-bit colour output and a camera simulator;
// its profile, tables and information records.
#include "TetraScanColor24Applet.h"
#include "applets/common/camera/RgbCameraTables.h"
#include "applets/linescan/LineScanInfo.h"
#include "applets/linescan/LineScanProfile.h"
#include "applets/linescan/LineScanTables.h"

namespace velq::TetraScanColor24 {

constexpr AppletProfile profile = lineScan::profileOf({
    .appletName = "TetraScanColor24",
    .designImageName = "TetraScanColor24.hap",
    .pixelDepth = 8,
    .cameraFormats = rgb::cameraFormats,
    .generatorByteFactors = rgb::generatorByteFactors,
    .outputFormats = rgb::colourOutputFormats,
});

const AppletTables appletTables = lineScan::appletTablesFor(profile);

// Its information records: every port delivers 24-bit colour.
constexpr InfoRecords infoRecords = lineScan::infoRecordsOf<profile, 8>({
    .description = "Framewell Applet with 8 bit image processing (per color component) for 4 GigE Vision RGB "
                   "line scan cameras.",
    .appletClass = "class=standard,family=legacy,type=quad,sensortype=line,color=rgb,interface=gige,lag=1",
    .buildVersion = "3.0.2.2.20170412.022607",
    .identifier = "4badd066-2c96-4f9f-96c8-fc75d57cde55",
    .answer848 = 1,
});

}  // namespace velq::TetraScanColor24
