// TetraPlaneColor24's information records: its texts, identifier, embedded icon and design image,
// and the symbols of its enumeration tables.
#include "applets/TetraPlaneColor24/AppletInfo.h"

#include <array>

#include "TetraPlaneColor24DesignImage.h"
#include "TetraPlaneColor24Icon.h"
#include "applets/TetraPlaneColor24/AppletProfile.h"
#include "applets/TetraPlaneColor24/Dimensions.h"
#include "applets/common/registry/AreaScanSymbols.h"

namespace velq::TetraPlaneColor24 {
namespace {

// Every port delivers 24-bit colour.
constexpr std::array<std::int32_t, cameraCount> portNumbers{8, 8, 8, 8};

// The median's on and off are among the shared symbols.
constexpr std::array<std::span<const EnumEntry>, 0> ownEnumTables{};

}  // namespace

const InfoRecords infoRecords{
    .profile = &profile,
    .description = "Framewell Applet with 8 bit image processing (per color component) and median noise filter for "
                   "4 GigE Vision RGB area scan cameras.",
    .productLine = "Framewell:Area",
    .appletClass = "class=standard,family=legacy,type=quad,sensortype=area,color=rgb,interface=gige,lag=1",
    .version = "3.0.2.2",
    .buildVersion = "3.0.2.2.20170412.022208",
    .identifier = "c4e8e2ea-d6e0-49c0-a3af-2d5a5b329df9",
    .icon = {icon, iconSize},
    .designImage = {designImage, designImageSize},
    .portNumbers = portNumbers,
    .answer848 = 1,
    .answer1045 = 0,
    .answer2816 = 1,
    .enumValues = areaScan::enumValuesOf<profile, ownEnumTables>,
};

}  // namespace velq::TetraPlaneColor24
