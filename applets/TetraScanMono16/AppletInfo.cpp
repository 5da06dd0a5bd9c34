// TetraScanMono16's information records: its texts, identifier, embedded icon and design image; every
// port delivers 16-bit gray.
#include "applets/TetraScanMono16/AppletInfo.h"

#include "TetraScanMono16DesignImage.h"
#include "TetraScanMono16Icon.h"
#include "applets/TetraScanMono16/AppletProfile.h"
#include "applets/linescan/LineScanInfo.h"

namespace velq::TetraScanMono16 {

const InfoRecords infoRecords = lineScan::infoRecordsOf<profile, 3>(
    {
        .description = "Framewell Applet with 16 bit image processing for 4 GigE Vision grayscale line scan cameras.",
        .appletClass = "class=standard,family=legacy,type=quad,sensortype=line,color=gray,interface=gige,lag=1",
        .buildVersion = "3.0.2.2.20170412.022418",
        .identifier = "8de1be24-4977-4143-9a1c-9f36d1b72b13",
        .answer848 = 0,
    },
    {icon, iconSize}, {designImage, designImageSize});

}  // namespace velq::TetraScanMono16
