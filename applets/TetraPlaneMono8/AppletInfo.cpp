// TetraPlaneMono8's information records: its texts, identifier, embedded icon and design image, and
// the symbols of its enumeration tables.
#include "applets/TetraPlaneMono8/AppletInfo.h"

#include <array>

#include "TetraPlaneMono8DesignImage.h"
#include "TetraPlaneMono8Icon.h"
#include "applets/TetraPlaneMono8/AppletProfile.h"
#include "applets/TetraPlaneMono8/Dimensions.h"
#include "applets/common/camera/ParameterEnums.h"
#include "applets/common/registry/AreaScanSymbols.h"

namespace velq::TetraPlaneMono8 {
namespace {

constexpr std::array<std::int32_t, cameraCount> portNumbers{2, 2, 2, 2};

constexpr std::array<std::span<const EnumEntry>, 2> ownEnumTables{enums::lutTypes, enums::lutImplementations};

}  // namespace

const InfoRecords infoRecords{
    .profile = &profile,
    .description = "Framewell Applet with 8 bit image processing, median noise filter and lookup table for four "
                   "GigE Vision grayscale area scan cameras.",
    .productLine = "Framewell:Area",
    .appletClass = "class=standard,family=legacy,type=quad,sensortype=area,color=gray,interface=gige,lag=1",
    .version = "3.0.2.2",
    .buildVersion = "3.0.2.2.20170412.021943",
    .identifier = "e9189a29-4e24-44e1-9258-7486ddc47727",
    .icon = {icon, iconSize},
    .designImage = {designImage, designImageSize},
    .portNumbers = portNumbers,
    .answer848 = 0,
    .answer1045 = 0,
    .answer2816 = 1,
    .enumValues = areaScan::enumValuesOf<profile, ownEnumTables>,
};

}  // namespace velq::TetraPlaneMono8
