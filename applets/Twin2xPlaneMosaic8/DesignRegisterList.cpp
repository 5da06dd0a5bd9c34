// Twin2xPlaneMosaic8's design-register binding list: its colour tables and Bayer stages beside the
// roles the link-aggregation designs share, placed into the binding order they share.
#include "applets/Twin2xPlaneMosaic8/DesignRegisterList.h"

#include "applets/common/design/LinkAggregationRegisters.h"

namespace velq::Twin2xPlaneMosaic8 {
namespace {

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

constexpr DesignRegisterTable table{roles, bindingOrder, {}, linkAggregation::triggerProcess};
static_assert(isWellFormed(table));

}  // namespace

const DesignRegisterTable designRegisterTable = table;

}  // namespace velq::Twin2xPlaneMosaic8
