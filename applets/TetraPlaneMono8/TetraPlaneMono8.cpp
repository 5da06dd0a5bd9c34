// TetraPlaneMono8: four grayscale area-scan cameras, 8-bit output, a median filter, a 256-entry
// lookup table, a camera simulator and a trigger unit with two pulse-form generators per camera;
// its profile, binding list, tables and information records. Its tables are the area-scan
// applets' shared rows with those of its median filter and lookup table between them.
#include "applets/TetraPlaneMono8/TetraPlaneMono8.h"

#include <array>

#include "applets/common/applet/AreaScanDefaults.h"
#include "applets/common/applet/AreaScanProfile.h"
#include "applets/common/applet/MedianFilterTables.h"
#include "applets/common/camera/ImageProcessing.h"
#include "applets/common/configuration/AreaScanPortKeys.h"
#include "applets/common/configuration/LookupTablePortKeys.h"
#include "applets/common/design/AreaScanRegisters.h"
#include "applets/common/registry/AreaScanDescription.h"
#include "applets/common/registry/AreaScanGetRoutes.h"
#include "applets/common/registry/AreaScanInfo.h"
#include "applets/common/registry/AreaScanParameters.h"
#include "applets/common/registry/AreaScanSetRoutes.h"
#include "applets/common/registry/AreaScanSymbols.h"
#include "applets/common/shapes/OwnParameters.h"

namespace velq::TetraPlaneMono8 {
namespace {

// Composes the applet out of compile-time tables. Own rows for the median and the lookup table are
// joined, and areaScan functions set them among the shared rows to give the parameter, route,
// port-key, default and description tables. appletTablesOf then packs these with the profile and
// the register table, while infoRecordsOf makes the information records from the profile.
// noiseFilter and lutValues feed several tables at once, so a change to either reaches all the
// tables it feeds.
constexpr std::size_t lutEntryCount = 256;

// The shared median entry bound to this applet's setMedian. Being a constexpr reference, it can be
// the template argument of parametersOf, setRoutesOf and the other extractors.
constexpr const auto& noiseFilter = areaScan::medianFilter::noiseFilter<setMedian>;

// The gray table's entries go by the lookup-table type; the type starts as the processor's table.
constexpr std::array<OwnParameter, 1> lutValues{{
    {.parameter = sharedParameters::grayLutValue[0],
     .set = &sharedRoutes::lutValueByType,
     .get = GetterRow{FG_LUT_VALUE, nullptr, &sharedRoutes::lutValueOrRange}},
}};
constexpr std::array<Default, 1> lutTypeDefault{defaults::integer(setLutType, 3)};

// The order of the joined parts is the registration order, so moving a part shifts the position of
// the rows after it.
constexpr auto parameterTable =
    areaScan::parameterTableWith(joined(parametersOf<noiseFilter>(), sharedParameters::lookupTableProperties,
                                        parametersOf<lutValues>(), sharedParameters::lookupTableFilesAndProcessing));
static_assert(parameterTable.size() == 93 && hasUniqueIdsAndNames(parameterTable));

constexpr auto setRoutes =
    areaScan::setRoutesWith(joined(setRoutesOf<noiseFilter>(), sharedRoutes::lookupTableSetRoutes,
                                   setRoutesOf<lutValues>(), readOnlyRows(sharedRoutes::lookupTableReadOnlyIds)));
constexpr auto getRoutes = areaScan::getRoutesWith(
    joined(getRoutesOf<noiseFilter>(), sharedRoutes::lookupTableGetRoutes, getRoutesOf<lutValues>()));
// The set and get tables differ in length, so row n of one need not belong to the same id as row n
// of the other.
static_assert(setRoutes.size() == 94 && getRoutes.size() == 86);

// lutValues adds nothing here or to defaultSet; it feeds only the parameter table and the two
// route tables.
constexpr auto portKeyTable =
    areaScan::portKeysWith(joined(portKeysOf<noiseFilter>(), lookupTableKeys::sourceAndProcessing));
static_assert(portKeyTable.size() == 50 && portKeys::namesAreUnique(portKeyTable));

constexpr auto defaultSet = areaScan::defaultsWith(joined(defaultsOf<noiseFilter>(), lutTypeDefault));
static_assert(defaultSet.size() == 45);

// The median filter, lookup table and processing stand between the trigger and the output format.
constexpr auto lookupTable = areaScan::description::lookupTableWith(areaScan::description::grayLutValueRows(256, 255));
constexpr auto processing = areaScan::description::processingRows(256);
constexpr auto descriptionLayout = areaScan::description::categoriesWith(std::array<description::Category, 3>{{
    {"Noise Filter", areaScan::medianFilter::noiseFilterNodes},
    {"Lookup Table", lookupTable},
    {"Processing", processing},
}});
static_assert(description::isWellFormed(descriptionLayout));

using enum DesignRegisterRole;
using enum RegisterKind;

// Both ends count: cameras 0, 1, 2 and 3.
constexpr RegisterCameras allCameras = cameraRange(0, 3);

// The # takes the number of the camera's process, so one row covers four registers,
// Process0_MedianOff_Value to Process3_MedianOff_Value for the median. These two rows give 2 * 4 =
// 8 design parameters.
constexpr std::array<DesignRegisterRow, 2> ownRoles{{
    {LookupTableContent, "Process#_LookupTable_LookupTable_LUTcontent", allCameras, CameraPath},
    {MedianOff, "Process#_MedianOff_Value", allCameras, CameraPath},
}};
constexpr auto roles = areaScan::withSharedRows(ownRoles);
// The two rows of ownRoles and 70 shared ones.
static_assert(std::size(roles) == 72);

// Camera k's lookup table stands before its trigger-control roles, its median after the buffers.
constexpr std::array<DesignRegisterRole, 1> beforeTriggerControl{LookupTableContent};
// Roles in one group are bound side by side for a camera; MedianOff has no partner, so its group
// holds one role.
constexpr std::array<DesignRegisterGroup, 1> medianGroups{{{MedianOff}}};
// Both own roles get their place here, one through each argument. A role added to ownRoles needs a
// place in one of them too.
constexpr auto bindingOrder = areaScan::bindingOrderWith(beforeTriggerControl, medianGroups);

constexpr std::array<EnumEntry, 1> outputFormats{{
    {"Gray 8bit", 3, "FG_GRAY"},
}};

constexpr std::array<std::int32_t, areaScan::cameraCount> portNumbers{2, 2, 2, 2};

// The spans only refer to the tables in enums and copy no entries.
constexpr std::array<std::span<const EnumEntry>, 2> ownEnumTables{enums::lutTypes, enums::lutImplementations};

}  // namespace

// Starts from a copy of the family profile, so a field not assigned here keeps the family's value.
// The lambda runs at compile time, which lets profile serve as a template argument of
// infoRecordsOf.
constexpr AppletProfile profile = [] {
  AppletProfile own = areaScan::familyProfile;
  own.appletName = "TetraPlaneMono8";
  own.designImageName = "TetraPlaneMono8.hap";
  own.maxImageWidth = 8192;
  own.lutEntries = lutEntryCount;
  // Must agree with the entry count: 8 input bits address 2^8 = 256 entries. The 8 output bits
  // below reach 255, the upper number given to grayLutValueRows.
  own.lutInBits = 8;
  own.lutOutBits = 8;
  own.pixelDepth = 8;
  own.processingGainMax = 256.0;
  own.cameraFormats = areaScan::monoCameraFormats;
  own.outputFormats = outputFormats;
  // Has to be the value of a row in outputFormats; 3 is that of its single row, FG_GRAY.
  own.outputFormat = 3;
  own.generatorByteFactors = areaScan::monoByteFactors;
  own.parameterTable = parameterTable;
  return own;
}();

// The extern declaration in the header gives this constant external linkage; without it, constexpr
// would keep the name local to this file.
constexpr DesignRegisterTable designRegisterTable = areaScan::designRegisterTableOf(roles, bindingOrder);
static_assert(isWellFormed(designRegisterTable));

// The route tables go in as template arguments and the rest as ordinary ones. All of them are
// namespace-scope constants, so references to them stay valid while the program runs.
const AppletTables appletTables =
    appletTablesOf<setRoutes, getRoutes>(profile, designRegisterTable, descriptionLayout, portKeyTable, defaultSet);

constexpr InfoRecords infoRecords = areaScan::infoRecordsOf<profile, ownEnumTables>(
    {
        .description = "Framewell Applet with 8 bit image processing, median noise filter and lookup table for four "
                       "GigE Vision grayscale area scan cameras.",
        .appletClass = "class=standard,family=legacy,type=quad,sensortype=area,color=gray,interface=gige,lag=1",
        .buildVersion = "3.0.2.2.20170412.021943",
        .identifier = "e9189a29-4e24-44e1-9258-7486ddc47727",
    },
    portNumbers);

}  // namespace velq::TetraPlaneMono8
