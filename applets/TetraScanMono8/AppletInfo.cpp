// TetraScanMono8's information records: its texts, identifier, embedded icon and design image; every
// port delivers 8-bit gray.
#include "applets/TetraScanMono8/AppletInfo.h"

#include "TetraScanMono8DesignImage.h"
#include "TetraScanMono8Icon.h"
#include "applets/TetraScanMono8/AppletProfile.h"
#include "applets/linescan/LineScanInfo.h"

namespace velq::TetraScanMono8 {

const InfoRecords infoRecords = lineScan::infoRecordsOf<profile, 2>(
    {
        .description = "Framewell Applet with 8 bit image processing for 4 GigE Vision grayscale line scan cameras.",
        .appletClass = "class=standard,family=legacy,type=quad,sensortype=line,color=gray,interface=gige,lag=1",
        .buildVersion = "3.0.2.2.20170412.022513",
        .identifier = "8f06a88a-c63d-4688-a6da-a34a55043812",
        .answer848 = 0,
    },
    {icon, iconSize}, {designImage, designImageSize});

}  // namespace velq::TetraScanMono8
