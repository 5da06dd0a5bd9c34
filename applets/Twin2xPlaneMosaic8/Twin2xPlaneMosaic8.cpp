// Twin2xPlaneMosaic8: two Bayer area-scan cameras on two aggregated GigE Vision ports each,
// demosaiced to 24-bit RGB with white balance and a lookup table per colour, and a trigger unit with
// four outputs and four pulse-form generators per camera, on the older entry points; its profile,
// binding list, tables and information records. Its tables are the link-aggregation applets' shared
// rows with its colour tables, Bayer pattern and white balance among them.
#include "applets/Twin2xPlaneMosaic8/Twin2xPlaneMosaic8.h"

#include <array>

#include "applets/common/applet/LinkAggregationDefaults.h"
#include "applets/common/applet/LinkAggregationProfile.h"
#include "applets/common/camera/WhiteBalance.h"
#include "applets/common/configuration/LinkAggregationPortKeys.h"
#include "applets/common/design/LinkAggregationRegisters.h"
#include "applets/common/registry/LinkAggregationDescription.h"
#include "applets/common/registry/LinkAggregationInfo.h"
#include "applets/common/registry/LinkAggregationParameters.h"
#include "applets/common/registry/LinkAggregationRoutes.h"
#include "applets/common/registry/LinkAggregationSymbols.h"
#include "applets/common/shapes/OwnParameters.h"

namespace velq::Twin2xPlaneMosaic8 {
namespace {

constexpr std::size_t cameraCount = 2;

using Block = CameraParameterBlock;
constexpr description::IntegerArray lutShape{256, 0, 255, 1};

constexpr std::array<OwnParameter, 3> colourLuts{{
    own::tableEntries<&Block::lutRed, setLutValueRed>(
        {.id = FG_LUT_VALUE_RED, .name = "FG_LUT_VALUE_RED", .description = "Field with red LUT Values."})
        .shownAs("Red LUT Values", lutShape, 7),
    own::tableEntries<&Block::lutGreen, setLutValueGreen>(
        {.id = FG_LUT_VALUE_GREEN, .name = "FG_LUT_VALUE_GREEN", .description = "Field with green LUT Values."})
        .shownAs("Green LUT Values", lutShape, 7),
    own::tableEntries<&Block::lutBlue, setLutValueBlue>(
        {.id = FG_LUT_VALUE_BLUE, .name = "FG_LUT_VALUE_BLUE", .description = "Field with blue LUT Values."})
        .shownAs("Blue LUT Values", lutShape, 7),
}};

// The white-balance gains reach 4.
constexpr description::Double gain{0, 4, 0x1p-10};

constexpr description::Enumeration bayerPatterns{enums::bayerPatterns};

constexpr std::array<OwnParameter, 4> bayerFilter{{
    whiteBalance::bayerPattern<setBayerInit>.shownAs("Bayer Init Value", bayerPatterns, 3),
    whiteBalance::greenGain.shownAs("Green Gain", gain, 7),
    whiteBalance::redGain.shownAs("Red Gain", gain, 7),
    whiteBalance::blueGain.shownAs("Blue Gain", gain, 7),
}};

constexpr auto parameterTable =
    linkAggregation::parameterTableWith(parametersOf<colourLuts>(), parametersOf<bayerFilter>());
static_assert(parameterTable.size() == 99 && hasUniqueIdsAndNames(parameterTable));

// With the runtime's seven parameters and the description query, the get switch knows the same
// hundred ids as the set switch.
constexpr auto setRoutes = linkAggregation::setRoutesWith(
    sharedRoutes::imageFormatSetRoutes, joined(setRoutesOf<bayerFilter>(), setRoutesOf<colourLuts>()));
constexpr auto getRoutes =
    linkAggregation::getRoutesWith(joined(getRoutesOf<bayerFilter>(), getRoutesOf<colourLuts>()));
static_assert(setRoutes.size() == 100 && getRoutes.size() == 92);

// Loading takes the Bayer pattern and the white balance.
constexpr auto portKeyTable =
    linkAggregation::portKeysWith(linkAggregation::imageFormatKeys, portKeysOf<bayerFilter>());
static_assert(portKeyTable.size() == 57 && portKeys::namesAreUnique(portKeyTable));

// The processor's tables follow from the block's processing values, which the default set leaves
// as they are.
constexpr auto defaultSet =
    linkAggregation::defaultsWith(linkAggregation::imageFormatDefaults, defaultsOf<bayerFilter>());
static_assert(defaultSet.size() == 53);

// The white balance, Bayer filter, colour tables and processing stand between the frame buffer's
// state and the output format.
constexpr auto whiteBalanceNodes = nodesOf<bayerFilter>(
    std::array<std::int32_t, 3>{FG_SCALINGFACTOR_GREEN, FG_SCALINGFACTOR_RED, FG_SCALINGFACTOR_BLUE});
constexpr auto bayerFilterNodes = nodesOf<bayerFilter>(std::array<std::int32_t, 1>{FG_BAYERINIT});
constexpr auto lookupTable = linkAggregation::description::lookupTableWith(nodesOf<colourLuts>());
constexpr auto processing = linkAggregation::description::processingRows(256);
constexpr auto descriptionLayout =
    linkAggregation::description::categoriesWith<8>(std::array<description::Category, 4>{{
        {"White Balance", whiteBalanceNodes},
        {"Bayer Filter", bayerFilterNodes},
        {"Lookup Table", lookupTable},
        {"Processing", processing},
    }});
static_assert(description::isWellFormed(descriptionLayout));

using enum DesignRegisterRole;
using enum RegisterKind;

constexpr RegisterCameras bothCameras = linkAggregation::bothCameras;

constexpr std::array<DesignRegisterRow, 8> ownRoles{{
    {LookupTableRedContent, "Process#_LookupTable_R_LUTcontent", bothCameras, CameraPath},
    {LookupTableGreenContent, "Process#_LookupTable_G_LUTcontent", bothCameras, CameraPath},
    {LookupTableBlueContent, "Process#_LookupTable_B_LUTcontent", bothCameras, CameraPath},
    {WhiteBalanceBayerInit, "Process#_Bayer_White_BayerInit", bothCameras, CameraPath},
    {BayerFilterBayerInit, "Process#_Bayer_Bayer_BayerInit", bothCameras, CameraPath},
    {WhiteBalanceGreenCoefficient, "Process#_Bayer_White_GreenCoefficient", bothCameras, CameraPath},
    {WhiteBalanceRedCoefficient, "Process#_Bayer_White_RedCoefficient", bothCameras, CameraPath},
    {WhiteBalanceBlueCoefficient, "Process#_Bayer_White_BlueCoefficient", bothCameras, CameraPath},
}};
constexpr auto roles = linkAggregation::withSharedRows(ownRoles);

// The colour tables and both Bayer stages lead each camera's block, before its trigger controls;
// the frame buffer and the white balance follow the port selection.
constexpr std::array<DesignRegisterRole, 5> leadingRoles{LookupTableRedContent, LookupTableGreenContent,
                                                         LookupTableBlueContent, WhiteBalanceBayerInit,
                                                         BayerFilterBayerInit};
constexpr std::array<DesignRegisterGroup, 8> imageGroups{{
    {BufferXLength},
    {BufferYLength},
    {BufferXOffset},
    {BufferYOffset},
    {BufferOverflow, BufferFillLevel},
    {WhiteBalanceGreenCoefficient},
    {WhiteBalanceRedCoefficient},
    {WhiteBalanceBlueCoefficient},
}};
constexpr auto bindingOrder = linkAggregation::bindingOrderWith(leadingRoles, imageGroups);

constexpr std::array<EnumEntry, 1> outputFormats{{
    {"Color 24bit", 2, "FG_COL24"},
}};

// Every port delivers 24-bit colour.
constexpr std::array<std::int32_t, cameraCount> portNumbers{8, 8};

constexpr std::array<std::span<const EnumEntry>, 1> ownEnumTables{enums::bayerPatterns};

}  // namespace

// The Bayer pattern follows the offsets.
constexpr AppletProfile profile = [] {
  AppletProfile own = linkAggregation::familyProfile;
  own.appletName = "Twin2xPlaneMosaic8";
  own.designImageName = "Twin2xPlaneMosaic8.hap";
  own.cameraCount = cameraCount;
  own.imageWidthStep = 8;
  own.lutEntries = 256;
  own.lutInBits = 8;
  own.lutOutBits = 8;
  own.pixelDepth = 8;
  own.processingGainMax = 256.0;
  own.outputFormats = outputFormats;
  own.outputFormat = 2;
  own.whiteBalanceGainMax = 4.0;
  own.parameterTable = parameterTable;
  own.lutChannels = colourLutChannels;
  own.offsetFollower = followOffsets;
  return own;
}();

constexpr DesignRegisterTable designRegisterTable = linkAggregation::designRegisterTableOf(roles, bindingOrder);
static_assert(isWellFormed(designRegisterTable));

const AppletTables appletTables =
    appletTablesOf<setRoutes, getRoutes>(profile, designRegisterTable, descriptionLayout, portKeyTable, defaultSet);

constexpr InfoRecords infoRecords = linkAggregation::infoRecordsOf<profile, ownEnumTables>(
    {
        .description =
            "Framewell Extended LAG for compatible link aggregation cameras with high quality extended Bayer "
            "(QX2) demosaicing, 8Bit image processing, white balancing and lookup table for two Gigabit "
            "Ethernet grayscale area scan cameras with Bayer CFA.",
        .appletClass = "class=standard,family=framewell,type=dual,sensortype=area,color=bayer,interface=gige,lag=2",
        .buildVersion = "2.4.2.2.20161220.050922",
        .identifier = "6ac03c62-3e01-4b18-84eb-a935db588e4b",
    },
    portNumbers);

}  // namespace velq::Twin2xPlaneMosaic8
