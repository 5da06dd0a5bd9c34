// TetraScanMono16's information records: its texts, identifier, embedded icon and design image,
// and the symbols of its enumeration tables.
#include "applets/TetraScanMono16/AppletInfo.h"

#include <array>

#include "TetraScanMono16DesignImage.h"
#include "TetraScanMono16Icon.h"
#include "applets/TetraScanMono16/AppletProfile.h"
#include "applets/linescan/LineScanSymbols.h"

namespace velq::TetraScanMono16 {
namespace {

// Every port delivers 16-bit gray.
constexpr std::array<std::int32_t, 4> portNumbers{3, 3, 3, 3};

}  // namespace

const InfoRecords infoRecords{
    .profile = &profile,
    .description = "Framewell Applet with 16 bit image processing for 4 GigE Vision grayscale line scan cameras.",
    .productLine = "Framewell:Line",
    .appletClass = "class=standard,family=legacy,type=quad,sensortype=line,color=gray,interface=gige,lag=1",
    .version = "3.0.2.2",
    .buildVersion = "3.0.2.2.20170412.022418",
    .identifier = "8de1be24-4977-4143-9a1c-9f36d1b72b13",
    .icon = {icon, iconSize},
    .iconAtEveryIndex = true,
    .designImage = {designImage, designImageSize},
    .portNumbers = portNumbers,
    .answer848 = 0,
    .answer1045 = 0,
    .answer2816 = 0,
    .enumValues = lineScan::enumValuesOf<profile>,
};

}  // namespace velq::TetraScanMono16
