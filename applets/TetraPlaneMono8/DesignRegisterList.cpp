// TetraPlaneMono8's design-register binding list: its own roles beside the area-scan ones it shares,
// placed into the binding order that the four-camera applets share.
#include "applets/TetraPlaneMono8/DesignRegisterList.h"

#include "applets/common/design/AreaScanRegisters.h"

namespace velq::TetraPlaneMono8 {
namespace {

using enum DesignRegisterRole;
using enum RegisterKind;

constexpr RegisterCameras allCameras = cameraRange(0, 3);

constexpr std::array<DesignRegisterRow, 2> ownRoles{{
    {LookupTableContent, "Process#_LookupTable_LookupTable_LUTcontent", allCameras, CameraPath},
    {MedianOff, "Process#_MedianOff_Value", allCameras, CameraPath},
}};
constexpr auto roles = areaScan::withSharedRows(ownRoles);
static_assert(std::size(roles) == 72);

// Camera k's lookup table stands before its trigger-control roles, its median after the buffers.
constexpr std::array<DesignRegisterRole, 1> beforeTriggerControl{LookupTableContent};
constexpr std::array<DesignRegisterGroup, 1> medianGroups{{{MedianOff}}};
constexpr auto bindingOrder = areaScan::bindingOrderWith(beforeTriggerControl, medianGroups);

// The trigger unit is process 4 of the design, after the four camera paths.
constexpr DesignRegisterTable table{roles, bindingOrder, areaScan::binding::cachePresets, 4};
static_assert(isWellFormed(table));

}  // namespace

const DesignRegisterTable designRegisterTable = table;

}  // namespace velq::TetraPlaneMono8
