// TetraScanMono8: four grayscale line-scan cameras with 8-bit output and a camera simulator; its
// profile, tables and information records.
#include <array>

#include "TetraScanMono8Applet.h"
#include "applets/common/camera/AreaScanTables.h"
#include "applets/linescan/LineScanInfo.h"
#include "applets/linescan/LineScanProfile.h"
#include "applets/linescan/LineScanTables.h"

namespace velq::TetraScanMono8 {
namespace {

// Every camera format leaves the design as 8-bit gray.
constexpr std::array<EnumEntry, 1> outputFormats{{
    {"Gray 8bit", 3, "FG_GRAY"},
}};

}  // namespace

constexpr AppletProfile profile = lineScan::profileOf({
    .appletName = "TetraScanMono8",
    .designImageName = "TetraScanMono8.hap",
    .pixelDepth = 8,
    .cameraFormats = areaScan::monoCameraFormats,
    .generatorByteFactors = areaScan::monoByteFactors,
    .outputFormats = outputFormats,
});

const AppletTables appletTables = lineScan::appletTablesFor(profile);

// Its information records: every port delivers 8-bit gray.
constexpr InfoRecords infoRecords = lineScan::infoRecordsOf<profile, 2>({
    .description = "Framewell Applet with 8 bit image processing for 4 GigE Vision grayscale line scan cameras.",
    .appletClass = "class=standard,family=legacy,type=quad,sensortype=line,color=gray,interface=gige,lag=1",
    .buildVersion = "3.0.2.2.20170412.022513",
    .identifier = "8f06a88a-c63d-4688-a6da-a34a55043812",
    .answer848 = 0,
});

}  // namespace velq::TetraScanMono8
