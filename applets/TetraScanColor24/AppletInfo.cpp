// TetraScanColor24's information records: its texts, identifier, embedded icon and design image;
// every port delivers 24-bit colour.
#include "applets/TetraScanColor24/AppletInfo.h"

#include "TetraScanColor24DesignImage.h"
#include "TetraScanColor24Icon.h"
#include "applets/TetraScanColor24/AppletProfile.h"
#include "applets/linescan/LineScanInfo.h"

namespace velq::TetraScanColor24 {

const InfoRecords infoRecords = lineScan::infoRecordsOf<profile, 8>(
    {
        .description = "Framewell Applet with 8 bit image processing (per color component) for 4 GigE Vision RGB "
                       "line scan cameras.",
        .appletClass = "class=standard,family=legacy,type=quad,sensortype=line,color=rgb,interface=gige,lag=1",
        .buildVersion = "3.0.2.2.20170412.022607",
        .identifier = "4badd066-2c96-4f9f-96c8-fc75d57cde55",
        .answer848 = 1,
    },
    {icon, iconSize}, {designImage, designImageSize});

}  // namespace velq::TetraScanColor24
