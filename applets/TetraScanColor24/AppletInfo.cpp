// TetraScanColor24's information records: its texts, identifier, embedded icon and design image,
// and the symbols of its enumeration tables.
#include "applets/TetraScanColor24/AppletInfo.h"

#include <array>

#include "TetraScanColor24DesignImage.h"
#include "TetraScanColor24Icon.h"
#include "applets/TetraScanColor24/AppletProfile.h"
#include "applets/linescan/LineScanSymbols.h"

namespace velq::TetraScanColor24 {
namespace {

// Every port delivers 24-bit colour.
constexpr std::array<std::int32_t, 4> portNumbers{8, 8, 8, 8};

}  // namespace

const InfoRecords infoRecords{
    .profile = &profile,
    .description = "Framewell Applet with 8 bit image processing (per color component) for 4 GigE Vision RGB "
                   "line scan cameras.",
    .productLine = "Framewell:Line",
    .appletClass = "class=standard,family=legacy,type=quad,sensortype=line,color=rgb,interface=gige,lag=1",
    .version = "3.0.2.2",
    .buildVersion = "3.0.2.2.20170412.022607",
    .identifier = "4badd066-2c96-4f9f-96c8-fc75d57cde55",
    .icon = {icon, iconSize},
    .iconAtEveryIndex = true,
    .designImage = {designImage, designImageSize},
    .portNumbers = portNumbers,
    .answer848 = 1,
    .answer1045 = 0,
    .answer2816 = 0,
    .enumValues = lineScan::enumValuesOf<profile>,
};

}  // namespace velq::TetraScanColor24
