// TetraScanMono8's information records: its texts, identifier, embedded icon and design image,
// and the symbols of its enumeration tables.
#include "applets/TetraScanMono8/AppletInfo.h"

#include <array>

#include "TetraScanMono8DesignImage.h"
#include "TetraScanMono8Icon.h"
#include "applets/TetraScanMono8/AppletProfile.h"
#include "applets/linescan/LineScanSymbols.h"

namespace velq::TetraScanMono8 {
namespace {

// Every port delivers 8-bit gray.
constexpr std::array<std::int32_t, 4> portNumbers{2, 2, 2, 2};

}  // namespace

const InfoRecords infoRecords{
    .profile = &profile,
    .description = "Framewell Applet with 8 bit image processing for 4 GigE Vision grayscale line scan cameras.",
    .productLine = "Framewell:Line",
    .appletClass = "class=standard,family=legacy,type=quad,sensortype=line,color=gray,interface=gige,lag=1",
    .version = "3.0.2.2",
    .buildVersion = "3.0.2.2.20170412.022513",
    .identifier = "8f06a88a-c63d-4688-a6da-a34a55043812",
    .icon = {icon, iconSize},
    .iconAtEveryIndex = true,
    .designImage = {designImage, designImageSize},
    .portNumbers = portNumbers,
    .answer848 = 0,
    .answer1045 = 0,
    .answer2816 = 0,
    .enumValues = lineScan::enumValuesOf<profile>,
};

}  // namespace velq::TetraScanMono8
