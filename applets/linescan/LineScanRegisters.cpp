// The line-scan binding list: the area-scan designs' image path and camera simulator, the frame
// split and two status inputs and outputs per camera, and no trigger unit. Pairs of roles are bound
// camera by camera.
#include "applets/linescan/LineScanRegisters.h"

#include <array>

#include "applets/common/design/AreaScanRegisters.h"
#include "applets/common/vocabulary/JoinedTables.h"

namespace velq::lineScan {
namespace {

using enum DesignRegisterRole;
using enum RegisterKind;

constexpr RegisterCameras allCameras = cameraRange(0, 3);

constexpr std::array<DesignRegisterRow, 5> ownRows{{
    {SplitImageHeight, "Process#_Split_ImageHeight", allCameras, CameraPath},
    {StatusIn0, "Process#_StatusIn0_Status", allCameras, CameraPath},
    {StatusIn1, "Process#_StatusIn1_Status", allCameras, CameraPath},
    {StatusOut0, "Process#_StatusOut0_Mode", allCameras, CameraPath},
    {StatusOut1, "Process#_StatusOut1_Mode", allCameras, CameraPath},
}};
constexpr auto rows = joined(areaScan::imagePathRows, ownRows);

// The design parameters in their order, then the camera simulator's board registers.
constexpr std::array<DesignRegisterGroup, 9> parameterGroups{{
    {CamPixelFormat}, {BufferXLength}, {BufferYLength, SplitImageHeight}, {BufferXOffset}, {BufferYOffset},
    {BufferFillLevel}, {BufferOverflow}, {StatusIn0, StatusIn1}, {StatusOut0, StatusOut1},
}};
constexpr auto bindingOrder = joined(parameterGroups, areaScan::binding::cameraSimulatorGroups);

// No trigger unit: the process number names no register.
constexpr DesignRegisterTable table{
    .rows = rows,
    .bindingOrder = bindingOrder,
    .cachePresets = areaScan::binding::cachePresets,
    .triggerProcess = 0,
    .refusesUnknownAddresses = true,
};
static_assert(isWellFormed(table));

}  // namespace

const DesignRegisterTable designRegisterTable = table;

}  // namespace velq::lineScan
