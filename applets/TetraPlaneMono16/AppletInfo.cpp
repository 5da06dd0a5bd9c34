// TetraPlaneMono16's information records: its texts, identifier, embedded icon and design image,
// and the symbols of its enumeration tables.
#include "applets/TetraPlaneMono16/AppletInfo.h"

#include <array>

#include "TetraPlaneMono16DesignImage.h"
#include "TetraPlaneMono16Icon.h"
#include "applets/TetraPlaneMono16/AppletProfile.h"
#include "applets/TetraPlaneMono16/Dimensions.h"
#include "applets/common/registry/AreaScanSymbols.h"

namespace velq::TetraPlaneMono16 {
namespace {

constexpr std::array<std::int32_t, cameraCount> portNumbers{3, 3, 3, 3};

// The median's on and off are among the shared symbols.
constexpr std::array<std::span<const EnumEntry>, 0> ownEnumTables{};

}  // namespace

const InfoRecords infoRecords{
    .profile = &profile,
    .description = "Framewell Applet with 16 bit image processing and median noise filter for four GigE Vision "
                   "grayscale area scan cameras.",
    .productLine = "Framewell:Area",
    .appletClass = "class=standard,family=legacy,type=quad,sensortype=area,color=gray,interface=gige,lag=1",
    .version = "3.0.2.2",
    .buildVersion = "3.0.2.2.20170412.021733",
    .identifier = "6cf67b92-5a18-4082-8e5c-450523eb8114",
    .icon = {icon, iconSize},
    .designImage = {designImage, designImageSize},
    .portNumbers = portNumbers,
    .answer848 = 0,
    .answer1045 = 0,
    .answer2816 = 1,
    .enumValues = areaScan::enumValuesOf<profile, ownEnumTables>,
};

}  // namespace velq::TetraPlaneMono16
