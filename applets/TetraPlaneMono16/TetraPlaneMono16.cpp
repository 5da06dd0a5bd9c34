// TetraPlaneMono16: four grayscale area-scan cameras, 16-bit output, a median filter and no lookup
// table, a camera simulator and a trigger unit with two pulse-form generators per camera; its
// profile, binding list, tables and information records. Its tables are those of the median-filter
// applets, with one median register per camera.
#include "applets/TetraPlaneMono16/TetraPlaneMono16.h"

#include <array>

#include "applets/common/applet/AreaScanProfile.h"
#include "applets/common/applet/MedianFilterTables.h"
#include "applets/common/design/AreaScanRegisters.h"
#include "applets/common/registry/AreaScanInfo.h"
#include "applets/common/registry/AreaScanSymbols.h"

namespace velq::TetraPlaneMono16 {
namespace {

// Every camera format leaves the design as 16-bit gray.
constexpr std::array<EnumEntry, 1> outputFormats{{
    {"Gray 16bit", 1, "FG_GRAY16"},
}};

using enum DesignRegisterRole;
using enum RegisterKind;

constexpr std::array<DesignRegisterRow, 1> ownRoles{{
    {MedianOff, "Process#_MedianOff_Value", cameraRange(0, 3), CameraPath},
}};
constexpr auto roles = areaScan::withSharedRows(ownRoles);
static_assert(std::size(roles) == 71);

// The median of each camera is bound after the buffers; nothing goes before the trigger-control roles.
constexpr std::array<DesignRegisterGroup, 1> medianGroups{{{MedianOff}}};
constexpr auto bindingOrder = areaScan::bindingOrderWith(std::array<DesignRegisterRole, 0>{}, medianGroups);

constexpr std::array<std::int32_t, areaScan::cameraCount> portNumbers{3, 3, 3, 3};

}  // namespace

// The lookup-table, processing and white-balance fields stay 0: the design has none of them.
constexpr AppletProfile profile = [] {
  AppletProfile own = areaScan::familyProfile;
  own.appletName = "TetraPlaneMono16";
  own.designImageName = "TetraPlaneMono16.hap";
  own.maxImageWidth = 8192;
  own.pixelDepth = 16;
  own.cameraFormats = areaScan::monoCameraFormats;
  own.outputFormats = outputFormats;
  own.outputFormat = 1;
  own.generatorByteFactors = areaScan::monoByteFactors;
  own.parameterTable = areaScan::medianFilter::parameterTable;
  return own;
}();

constexpr DesignRegisterTable designRegisterTable = areaScan::designRegisterTableOf(roles, bindingOrder);
static_assert(isWellFormed(designRegisterTable));

const AppletTables appletTables = areaScan::medianFilter::appletTablesWith<setMedian>(profile, designRegisterTable);

constexpr InfoRecords infoRecords = areaScan::infoRecordsOf<profile, areaScan::medianFilter::ownEnumTables>(
    {
        .description = "Framewell Applet with 16 bit image processing and median noise filter for four GigE Vision "
                       "grayscale area scan cameras.",
        .appletClass = "class=standard,family=legacy,type=quad,sensortype=area,color=gray,interface=gige,lag=1",
        .buildVersion = "3.0.2.2.20170412.021733",
        .identifier = "6cf67b92-5a18-4082-8e5c-450523eb8114",
    },
    portNumbers);

}  // namespace velq::TetraPlaneMono16
