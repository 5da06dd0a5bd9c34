// TetraPlaneColor24's design-register binding list: its median boxes beside the area-scan roles it
// shares, placed into the binding order that the four-camera applets share.
#include "applets/TetraPlaneColor24/DesignRegisterList.h"

#include "applets/common/design/AreaScanRegisters.h"

namespace velq::TetraPlaneColor24 {
namespace {

using enum DesignRegisterRole;
using enum RegisterKind;

constexpr RegisterCameras allCameras = cameraRange(0, 3);

constexpr std::array<DesignRegisterRow, 3> ownRoles{{
    {MedianBoxRedOff, "Process#_MedianBoxR_MedianOff_Value", allCameras, CameraPath},
    {MedianBoxGreenOff, "Process#_MedianBoxG_MedianOff_Value", allCameras, CameraPath},
    {MedianBoxBlueOff, "Process#_MedianBoxB_MedianOff_Value", allCameras, CameraPath},
}};
constexpr auto roles = areaScan::withSharedRows(ownRoles);
static_assert(std::size(roles) == 73);

// Bound after the buffers; a camera's three boxes side by side, since its median setter writes
// them together. Nothing goes before the trigger-control roles.
constexpr std::array<DesignRegisterGroup, 1> medianGroups{{{MedianBoxRedOff, MedianBoxGreenOff, MedianBoxBlueOff}}};
constexpr auto bindingOrder = areaScan::bindingOrderWith(std::array<DesignRegisterRole, 0>{}, medianGroups);

// The trigger unit is process 4 of the design, after the four camera paths.
constexpr DesignRegisterTable table{roles, bindingOrder, areaScan::binding::cachePresets, 4};
static_assert(isWellFormed(table));

}  // namespace

const DesignRegisterTable designRegisterTable = table;

}  // namespace velq::TetraPlaneColor24
