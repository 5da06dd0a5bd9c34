// The line-scan tables: the four-camera area-scan applets' image format, region of interest, camera
// simulator and status rows, with the line-scan digital inputs and outputs in place of a trigger unit.
#include "applets/linescan/LineScanTables.h"

#include <array>

#include "applets/common/applet/AreaScanDefaults.h"
#include "applets/common/configuration/AreaScanPortKeys.h"
#include "applets/common/registry/AreaScanDescription.h"
#include "applets/common/registry/AreaScanGetRoutes.h"
#include "applets/common/registry/AreaScanSetRoutes.h"
#include "applets/common/registry/IdIndex.h"
#include "applets/linescan/LineScanRegisters.h"
#include "applets/linescan/LineScanSetters.h"

namespace velq::lineScan {
namespace {

// Every status and runtime parameter, and the description query.
constexpr std::array<std::int32_t, 22> readOnlyIds{
    FG_APC_STOP_TIMEOUT, FG_CAMSTATUS,    FG_CAMSTATUS_EXTENDED, FG_NR_OF_DMAS,      FG_NR_OF_CAMS,
    FG_NR_OF_PROCESSES,  FG_DMA_PORT,     FG_CAM_PORT,           FG_PIXELDEPTH,      FG_TRANSFER_LEN,
    FG_DIGIO_INPUT,      FG_APPLET_ID,    FG_APPLET_VERSION,     FG_APPLET_REVISION, FG_DMASTATUS,
    FG_HAP_FILE,         FG_PARAMETER_DESCRIPTION, FG_FILLLEVEL, FG_OVERFLOW,        FG_GEN_PASSIVE,
    FG_GEN_ACTIVE,       FG_GEN_LINE_WIDTH};

constexpr auto setRoutes =
    joined(sharedRoutes::imageSetRoutes, areaScan::cameraSimulatorRoutes,
           std::array<SetterRow, 1>{{{FG_DIGIO_OUTPUT, &fromInt32<setDigIoOutput>}}}, readOnlyRows(readOnlyIds));
// With the runtime's seven parameters, the get switch knows the same 39 ids as the set switch.
constexpr auto getRoutes =
    joined(sharedRoutes::imageGetRoutes, sharedRoutes::appletGetRoutes, areaScan::familyGetRoutes,
           std::array<GetterRow, 1>{{{FG_DIGIO_INPUT, getDigIoInput}}});
static_assert(setRoutes.size() == 39 && getRoutes.size() == 31);
constexpr IdIndex setIndex{setRoutes};
constexpr IdIndex getIndex{getRoutes};

namespace layout {

using namespace areaScan::description;

constexpr std::array<Row, 2> digitalIo{{
    {{}, "Digital Input", "FG_DIGIO_INPUT", UInt32{0, 255, 1}, 1, 1, "", FG_DIGIO_INPUT},
    {{}, "Digital Output", "FG_DIGIO_OUTPUT", UInt32{0, 3, 1}, 7, 1, "", FG_DIGIO_OUTPUT},
}};

constexpr std::array<Category, 6> categories{{
    {"Camera", camera},
    {"ROI", regionOfInterest},
    {"Digital I/O", digitalIo},
    {"Output Format", outputFormat},
    {"Camera Simulator", cameraSimulator},
    {"Miscellaneous", miscellaneous},
}};
static_assert(isWellFormed(categories));

}  // namespace layout

// Every key is loaded as well as saved, the digital outputs last.
constexpr auto portKeyTable = joined(areaScan::leadingPortKeys, std::array<portKeys::PortKey, 1>{{
    portKeys::integer("FG_DIGIO_OUTPUT", &portKeys::Block::digIoOutput, setDigIoOutput),
}});
static_assert(portKeyTable.size() == 17 && portKeys::namesAreUnique(portKeyTable));

constexpr auto defaultSet =
    joined(areaScan::leadingDefaults, std::array<Default, 1>{{defaults::integer(setDigIoOutput, 0)}});
static_assert(defaultSet.size() == 17);

}  // namespace

AppletTables appletTablesFor(const AppletProfile& profile) {
  return AppletTables{
      .profile = profile,
      .registers = designRegisterTable,
      .setRouteOf = [](std::int32_t id) { return setIndex.find(id); },
      .getRouteOf = [](std::int32_t id) { return getIndex.find(id); },
      .descriptionLayout = layout::categories,
      .portKeys = portKeyTable,
      .defaults = defaultSet,
  };
}

}  // namespace velq::lineScan
