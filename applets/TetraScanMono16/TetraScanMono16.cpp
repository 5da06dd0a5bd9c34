// TetraScanMono16: four grayscale line-scan cameras with 16-bit output and a camera simulator; its
// profile, tables and information records.
#include <array>

#include "TetraScanMono16Applet.h"
#include "applets/common/camera/AreaScanTables.h"
#include "applets/linescan/LineScanInfo.h"
#include "applets/linescan/LineScanProfile.h"
#include "applets/linescan/LineScanTables.h"

namespace velq::TetraScanMono16 {
namespace {

// Every camera format leaves the design as 16-bit gray.
constexpr std::array<EnumEntry, 1> outputFormats{{
    {"Gray 16bit", 1, "FG_GRAY16"},
}};

}  // namespace

constexpr AppletProfile profile = lineScan::profileOf({
    .appletName = "TetraScanMono16",
    .designImageName = "TetraScanMono16.hap",
    .pixelDepth = 16,
    .cameraFormats = areaScan::monoCameraFormats,
    .generatorByteFactors = areaScan::monoByteFactors,
    .outputFormats = outputFormats,
});

const AppletTables appletTables = lineScan::appletTablesFor(profile);

// Its information records: every port delivers 16-bit gray.
constexpr InfoRecords infoRecords = lineScan::infoRecordsOf<profile, 3>({
    .description = "Framewell Applet with 16 bit image processing for 4 GigE Vision grayscale line scan cameras.",
    .appletClass = "class=standard,family=legacy,type=quad,sensortype=line,color=gray,interface=gige,lag=1",
    .buildVersion = "3.0.2.2.20170412.022418",
    .identifier = "8de1be24-4977-4143-9a1c-9f36d1b72b13",
    .answer848 = 0,
});

}  // namespace velq::TetraScanMono16
