// TetraPlaneMosaic24's design-register binding list: its own roles beside the area-scan ones it shares,
// placed into the binding order that the four-camera applets share.
#include "applets/TetraPlaneMosaic24/DesignRegisterList.h"

#include "applets/common/design/AreaScanRegisters.h"

namespace velq::TetraPlaneMosaic24 {
namespace {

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

// The trigger unit is process 4 of the design, after the four camera paths.
constexpr DesignRegisterTable table{roles, bindingOrder, areaScan::binding::cachePresets, 4};
static_assert(isWellFormed(table));

}  // namespace

const DesignRegisterTable designRegisterTable = table;

}  // namespace velq::TetraPlaneMosaic24
