// Twin2xPlaneMono12: two 12-bit grayscale area-scan cameras on two aggregated GigE Vision ports each,
// with a 4096-entry lookup table, two frame buffers per camera and an 8- or 16-bit output, and a
// trigger unit with four outputs and four pulse-form generators per camera, on the older entry
// points; its profile, binding list, tables and information records. Its tables are the
// link-aggregation applets' shared rows with its output stage and its single gray table among them.
#include "applets/Twin2xPlaneMono12/Twin2xPlaneMono12.h"

#include <array>

#include "applets/common/applet/LinkAggregationDefaults.h"
#include "applets/common/applet/LinkAggregationProfile.h"
#include "applets/common/camera/ImageProcessing.h"
#include "applets/common/configuration/LinkAggregationPortKeys.h"
#include "applets/common/design/LinkAggregationRegisters.h"
#include "applets/common/registry/LinkAggregationDescription.h"
#include "applets/common/registry/LinkAggregationInfo.h"
#include "applets/common/registry/LinkAggregationParameters.h"
#include "applets/common/registry/LinkAggregationRoutes.h"
#include "applets/common/registry/LinkAggregationSymbols.h"
#include "applets/common/shapes/OwnParameters.h"

namespace velq::Twin2xPlaneMono12 {
namespace {

constexpr std::size_t cameraCount = 2;

using Block = CameraParameterBlock;

// The family registers and reads the output stage's parameters; the output is 8 bits unless set to 16.
constexpr std::array<OwnParameter, 2> outputStage{{
    own::familyInteger<&Block::format, setFormat>(FG_FORMAT, "FG_FORMAT",
                                                  defaults::fromProfile(setFormat, &AppletProfile::outputFormat)),
    own::familyInteger<&Block::bitAlignment, setBitAlignment>(FG_BITALIGNMENT, "FG_BITALIGNMENT",
                                                              defaults::integer(setBitAlignment, 1)),
}};

// The switch takes the gray table's entries one at a time.
constexpr std::array<OwnParameter, 1> grayLut{{
    own::tableEntries<&Block::lut, setLutValue>(sharedParameters::grayLutValue[0]),
}};

constexpr auto parameterTable =
    linkAggregation::parameterTableWith(parametersOf<grayLut>(), std::array<ParameterRow, 0>{});
static_assert(parameterTable.size() == 93 && hasUniqueIdsAndNames(parameterTable));

// With the runtime's seven parameters and the description query, the get switch knows the same
// 94 ids as the set switch.
constexpr auto setRoutes = linkAggregation::setRoutesWith(setRoutesOf<outputStage>(), setRoutesOf<grayLut>());
constexpr auto getRoutes = linkAggregation::getRoutesWith(getRoutesOf<grayLut>());
static_assert(setRoutes.size() == 94 && getRoutes.size() == 86);

// The output stage's keys follow the output format.
constexpr auto portKeyTable =
    linkAggregation::portKeysWith(portKeysOf<outputStage>(), std::array<portKeys::PortKey, 0>{});
static_assert(portKeyTable.size() == 53 && portKeys::namesAreUnique(portKeyTable));

// The processor's table follows from the block's processing values, which the default set leaves
// as they are.
constexpr auto defaultSet = linkAggregation::defaultsWith(defaultsOf<outputStage>(), std::array<Default, 0>{});
static_assert(defaultSet.size() == 49);

// In steps of 16 pixels, the gray table and processing between the frame buffer's state and the
// output format.
constexpr auto lookupTable =
    linkAggregation::description::lookupTableWith(linkAggregation::description::grayLutValueRows(4096, 4095));
constexpr auto processing = linkAggregation::description::processingRows(4096);
constexpr auto descriptionLayout =
    linkAggregation::description::categoriesWith<16>(std::array<description::Category, 2>{{
        {"Lookup Table", lookupTable},
        {"Processing", processing},
    }});
static_assert(description::isWellFormed(descriptionLayout));

using enum DesignRegisterRole;
using enum RegisterKind;

constexpr RegisterCameras bothCameras = linkAggregation::bothCameras;

constexpr std::array<DesignRegisterRow, 8> ownRoles{{
    {LookupTableContent, "Process#_LookupTable_LookupTable_LUTcontent", bothCameras, CameraPath},
    {SecondBufferXLength, "Process#_Buffer_0_DRAM_A_1_XLength", bothCameras, CameraPath},
    {SecondBufferYLength, "Process#_Buffer_0_DRAM_A_1_YLength", bothCameras, CameraPath},
    {SecondBufferXOffset, "Process#_Buffer_0_DRAM_A_1_XOffset", bothCameras, CameraPath},
    {SecondBufferYOffset, "Process#_Buffer_0_DRAM_A_1_YOffset", bothCameras, CameraPath},
    {SecondBufferFillLevel, "Process#_Buffer_0_DRAM_A_1_FillLevel", bothCameras, CameraPath},
    {OutputFormatSelect, "Process#_OutputFormat_FG_FORMAT_SelectSource", bothCameras, CameraPath},
    {OutputBitAlignment, "Process#_OutputFormat_FG_BITALIGNMENT_Value", bothCameras, CameraPath},
}};
constexpr auto roles = linkAggregation::withSharedRows(ownRoles);

// The gray table leads each camera's block, before its trigger controls; each register of the
// second frame buffer follows the first's, and the output stage follows the buffers.
constexpr std::array<DesignRegisterRole, 1> leadingRoles{LookupTableContent};
constexpr std::array<DesignRegisterGroup, 7> imageGroups{{
    {BufferXLength, SecondBufferXLength},
    {BufferYLength, SecondBufferYLength},
    {BufferXOffset, SecondBufferXOffset},
    {BufferYOffset, SecondBufferYOffset},
    {BufferOverflow, BufferFillLevel, SecondBufferFillLevel},
    {OutputFormatSelect},
    {OutputBitAlignment},
}};
constexpr auto bindingOrder = linkAggregation::bindingOrderWith(leadingRoles, imageGroups);

constexpr std::array<FrameBuffer, 2> frameBuffers{{
    singleFrameBuffer[0],
    {SecondBufferXLength, SecondBufferYLength, SecondBufferXOffset, SecondBufferYOffset, SecondBufferFillLevel},
}};

constexpr std::array<EnumEntry, 2> outputFormats{{
    {"Gray 8bit", 3, "FG_GRAY"},
    {"Gray 16bit", 1, "FG_GRAY16"},
}};

constexpr std::array<std::int32_t, cameraCount> portNumbers{9, 8};

// Every table this applet has is its profile's or the link-aggregation family's.
constexpr std::array<std::span<const EnumEntry>, 0> ownEnumTables{};

}  // namespace

// The gray table takes 12 bits in and out; the output is 8 bits unless set to 16.
constexpr AppletProfile profile = [] {
  AppletProfile own = linkAggregation::familyProfile;
  own.appletName = "Twin2xPlaneMono12";
  own.designImageName = "Twin2xPlaneMono12.hap";
  own.cameraCount = cameraCount;
  own.imageWidthStep = 16;
  own.lutEntries = 4096;
  own.lutInBits = 12;
  own.lutOutBits = 12;
  own.pixelDepth = 12;
  own.processingGainMax = 4096.0;
  own.outputFormats = outputFormats;
  own.outputFormat = 3;
  own.parameterTable = parameterTable;
  own.frameBuffers = frameBuffers;
  return own;
}();

constexpr DesignRegisterTable designRegisterTable = linkAggregation::designRegisterTableOf(roles, bindingOrder);
static_assert(isWellFormed(designRegisterTable));

const AppletTables appletTables =
    appletTablesOf<setRoutes, getRoutes>(profile, designRegisterTable, descriptionLayout, portKeyTable, defaultSet);

constexpr InfoRecords infoRecords = linkAggregation::infoRecordsOf<profile, ownEnumTables>(
    {
        .description = "Framewell Extended LAG for compatible link aggregation cameras with 12Bit image processing and "
                       "lookup table for two Gigabit Ethernet grayscale area scan cameras.",
        .appletClass = "class=standard,family=framewell,type=dual,sensortype=area,color=gray,interface=gige,lag=2",
        .buildVersion = "2.4.2.2.20161220.051053",
        .identifier = "ca1f4110-3448-427e-b6bf-ce55ee1597f1",
    },
    portNumbers);

}  // namespace velq::Twin2xPlaneMono12
