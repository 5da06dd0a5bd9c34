// Twin2xPlaneMono12's design-register binding list: its gray table, second frame buffer and output
// stage beside the roles the link-aggregation designs share, placed into the binding order they share.
#include "applets/Twin2xPlaneMono12/DesignRegisterList.h"

#include "applets/common/design/LinkAggregationRegisters.h"

namespace velq::Twin2xPlaneMono12 {
namespace {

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

constexpr DesignRegisterTable table{roles, bindingOrder, {}, linkAggregation::triggerProcess};
static_assert(isWellFormed(table));

}  // namespace

const DesignRegisterTable designRegisterTable = table;

}  // namespace velq::Twin2xPlaneMono12
