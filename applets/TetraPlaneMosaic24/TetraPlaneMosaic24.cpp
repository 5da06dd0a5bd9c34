// TetraPlaneMosaic24: four Bayer area-scan cameras demosaiced to 24-bit RGB with white balance, no
// lookup table, a camera simulator and a trigger unit with two pulse-form generators per camera; its
// profile, binding list, tables and information records. Its tables are the area-scan applets'
// shared rows with its Bayer pattern and white balance between them.
#include "applets/TetraPlaneMosaic24/TetraPlaneMosaic24.h"

#include <array>

#include "applets/common/applet/AreaScanDefaults.h"
#include "applets/common/applet/AreaScanProfile.h"
#include "applets/common/camera/WhiteBalance.h"
#include "applets/common/configuration/AreaScanPortKeys.h"
#include "applets/common/design/AreaScanRegisters.h"
#include "applets/common/registry/AreaScanDescription.h"
#include "applets/common/registry/AreaScanGetRoutes.h"
#include "applets/common/registry/AreaScanInfo.h"
#include "applets/common/registry/AreaScanParameters.h"
#include "applets/common/registry/AreaScanSetRoutes.h"
#include "applets/common/registry/AreaScanSymbols.h"
#include "applets/common/shapes/OwnParameters.h"

namespace velq::TetraPlaneMosaic24 {
namespace {

// The white-balance gains reach 4095/1024, just below 4.
constexpr double largestGain = 4095.0 / 1024.0;
constexpr description::Double gain{0, largestGain, description::smallestStep};
constexpr description::Enumeration bayerPatterns{enums::bayerPatterns};

// The tree makes the gains' nodes blue, green, red.
constexpr std::array<OwnParameter, 4> bayerFilter{{
    whiteBalance::bayerPattern<setBayerInit>.shownAs("Bayer Init Value", bayerPatterns, 3),
    whiteBalance::blueGain.shownAs("Blue Gain", gain, 7),
    whiteBalance::greenGain.shownAs("Green Gain", gain, 7),
    whiteBalance::redGain.shownAs("Red Gain", gain, 7),
}};

constexpr auto parameterTable = areaScan::parameterTableWith(parametersOf<bayerFilter>());
static_assert(parameterTable.size() == 85 && hasUniqueIdsAndNames(parameterTable));

constexpr auto setRoutes = areaScan::setRoutesWith(setRoutesOf<bayerFilter>());
constexpr auto getRoutes = areaScan::getRoutesWith(getRoutesOf<bayerFilter>());
static_assert(setRoutes.size() == 86 && getRoutes.size() == 78);

// Loading takes the Bayer pattern and the white balance.
constexpr auto portKeyTable = areaScan::portKeysWith(portKeysOf<bayerFilter>());
static_assert(portKeyTable.size() == 47 && portKeys::namesAreUnique(portKeyTable));

constexpr auto defaultSet = areaScan::defaultsWith(defaultsOf<bayerFilter>());
static_assert(defaultSet.size() == 47);

// The Bayer filter stands between the trigger and the output format.
constexpr auto bayerFilterNodes = nodesOf<bayerFilter>();
constexpr auto descriptionLayout =
    areaScan::description::categoriesWith(std::array<description::Category, 1>{{{"Bayer Filter", bayerFilterNodes}}});
static_assert(description::isWellFormed(descriptionLayout));

using enum DesignRegisterRole;
using enum RegisterKind;

constexpr RegisterCameras allCameras = cameraRange(0, 3);

constexpr std::array<DesignRegisterRow, 5> ownRoles{{
    {BayerFilterBayerInit, "Process#_Bayerfilter_BayerInit", allCameras, CameraPath},
    {WhiteBalanceBayerInit, "Process#_White_BayerInit", allCameras, CameraPath},
    {WhiteBalanceBlueCoefficient, "Process#_White_BlueCoefficient", allCameras, CameraPath},
    {WhiteBalanceGreenCoefficient, "Process#_White_GreenCoefficient", allCameras, CameraPath},
    {WhiteBalanceRedCoefficient, "Process#_White_RedCoefficient", allCameras, CameraPath},
}};
constexpr auto roles = areaScan::withSharedRows(ownRoles);
static_assert(std::size(roles) == 75);

// Bound after the buffers; both Bayer-pattern registers of a camera side by side, since its setter
// writes them together. Nothing goes before the trigger-control roles.
constexpr std::array<DesignRegisterGroup, 4> whiteBalanceGroups{{
    {BayerFilterBayerInit, WhiteBalanceBayerInit},
    {WhiteBalanceBlueCoefficient},
    {WhiteBalanceGreenCoefficient},
    {WhiteBalanceRedCoefficient},
}};
constexpr auto bindingOrder = areaScan::bindingOrderWith(std::array<DesignRegisterRole, 0>{}, whiteBalanceGroups);

// The camera delivers the Bayer pattern; the design outputs the demosaiced RGB image.
constexpr std::array<EnumEntry, 1> outputFormats{{
    {"Color 24bit", 2, "FG_COL24"},
}};

// Every port delivers 24-bit colour.
constexpr std::array<std::int32_t, areaScan::cameraCount> portNumbers{8, 8, 8, 8};

constexpr std::array<std::span<const EnumEntry>, 1> ownEnumTables{enums::bayerPatterns};

}  // namespace

// The lookup-table and processing fields stay 0: the design has no lookup table.
constexpr AppletProfile profile = [] {
  AppletProfile own = areaScan::familyProfile;
  own.appletName = "TetraPlaneMosaic24";
  own.designImageName = "TetraPlaneMosaic24.hap";
  own.maxImageWidth = 8192;
  own.pixelDepth = 8;
  own.cameraFormats = areaScan::monoCameraFormats;
  own.outputFormats = outputFormats;
  own.outputFormat = 2;
  own.generatorByteFactors = areaScan::monoByteFactors;
  own.whiteBalanceGainMax = largestGain;
  own.parameterTable = parameterTable;
  return own;
}();

constexpr DesignRegisterTable designRegisterTable = areaScan::designRegisterTableOf(roles, bindingOrder);
static_assert(isWellFormed(designRegisterTable));

const AppletTables appletTables =
    appletTablesOf<setRoutes, getRoutes>(profile, designRegisterTable, descriptionLayout, portKeyTable, defaultSet);

constexpr InfoRecords infoRecords = areaScan::infoRecordsOf<profile, ownEnumTables>(
    {
        .description = "Framewell Applet with 8 bit image processing (per color component) and white balancing for "
                       "four GigE Vision Bayer area scan cameras.",
        .appletClass = "class=standard,family=legacy,type=quad,sensortype=area,color=bayer,interface=gige,lag=1",
        .buildVersion = "3.0.2.2.20170412.021518",
        .identifier = "50dda054-2391-4430-a837-dec9b5301acc",
    },
    portNumbers);

}  // namespace velq::TetraPlaneMosaic24
