// TetraPlaneMono16's design-register binding list: its median filter beside the area-scan roles it
// shares, placed into the binding order that the four-camera applets share.
#include "applets/TetraPlaneMono16/DesignRegisterList.h"

#include "applets/common/design/AreaScanRegisters.h"

namespace velq::TetraPlaneMono16 {
namespace {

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

// The trigger unit is process 4 of the design, after the four camera paths.
constexpr DesignRegisterTable table{roles, bindingOrder, areaScan::binding::cachePresets, 4};
static_assert(isWellFormed(table));

}  // namespace

const DesignRegisterTable designRegisterTable = table;

}  // namespace velq::TetraPlaneMono16
