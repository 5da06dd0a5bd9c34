// The design-register roles that the two-camera link-aggregation designs share, with their name
// forms: each camera's two aggregated GigE Vision ports and its first frame buffer in its own process
// (0 or 1), and the trigger unit of both cameras in process 2, with four outputs and four pulse-form
// generators per camera. Each applet's list adds the roles of its own image path and places them
// into the binding order they share.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "applets/common/design/DesignRegisterTable.h"
#include "applets/common/design/TriggerUnitRegisters.h"
#include "applets/common/vocabulary/JoinedTables.h"

namespace velq::linkAggregation {

using TriggerUnit = triggerUnit::Unit<4, 4>;

inline constexpr RegisterCameras bothCameras = cameraRange(0, 1);
inline constexpr std::uint32_t triggerProcess = 2;

// The two ports' own names, "Cam0" and "Camera0" for port 0, stay the same in either camera's process.
inline constexpr std::array<DesignRegisterRow, 14> imagePathRows = [] {
  using enum DesignRegisterRole;
  using enum RegisterKind;
  return std::array<DesignRegisterRow, 14>{{
      {LagLineLengthPort0, "Process#_LAG_MTUSizeCam0_LineLength", bothCameras, CameraPath},
      {LagLineLengthPort1, "Process#_LAG_MTUSizeCam1_LineLength", bothCameras, CameraPath},
      {LagPixelFormatPort0, "Process#_Camera0_PixelFormat", bothCameras, CameraPath},
      {LagPixelFormatPort1, "Process#_Camera1_PixelFormat", bothCameras, CameraPath},
      {LagSwap, "Process#_LAG_Swap_Swap_Value", bothCameras, CameraPath},
      {LagSelectTop, "Process#_LAG_SelectTop_SelectSource", bothCameras, CameraPath},
      {LagSelectBottom, "Process#_LAG_SelectBottom_SelectSource", bothCameras, CameraPath},
      {LagCameraWidth, "Process#_LAG_CameraWidth_LineLength", bothCameras, CameraPath},
      {BufferXLength, "Process#_Buffer_0_DRAM_A_0_XLength", bothCameras, CameraPath},
      {BufferYLength, "Process#_Buffer_0_DRAM_A_0_YLength", bothCameras, CameraPath},
      {BufferXOffset, "Process#_Buffer_0_DRAM_A_0_XOffset", bothCameras, CameraPath},
      {BufferYOffset, "Process#_Buffer_0_DRAM_A_0_YOffset", bothCameras, CameraPath},
      {BufferFillLevel, "Process#_Buffer_0_DRAM_A_0_FillLevel", bothCameras, CameraPath},
      {BufferOverflow, "Process#_Overflow_OverflowOccurred", bothCameras, CameraPath},
  }};
}();

inline constexpr auto sharedRegisterRows = joined(imagePathRows, TriggerUnit::rows(bothCameras));

// An applet's own rows followed by the shared ones, as one list.
template <std::size_t ownCount>
constexpr auto withSharedRows(const std::array<DesignRegisterRow, ownCount>& own) {
  return joined(own, sharedRegisterRows);
}

// Each camera binds its ports' line lengths and pixel formats, its image path's leading roles and
// the trigger-control roles together (the slave mode right after the outputs); then the port
// selection and the camera width; then the applet's own groups; then the rest of the trigger unit.
template <std::size_t leadingCount, std::size_t ownCount>
constexpr auto bindingOrderWith(const std::array<DesignRegisterRole, leadingCount>& leading,
                                const std::array<DesignRegisterGroup, ownCount>& own) {
  using enum DesignRegisterRole;
  constexpr std::array<DesignRegisterRole, 4> ports{LagLineLengthPort0, LagLineLengthPort1, LagPixelFormatPort0,
                                                    LagPixelFormatPort1};
  constexpr std::array<DesignRegisterGroup, 2> portSelection{{{LagSwap, LagSelectTop, LagSelectBottom},
                                                              {LagCameraWidth}}};
  std::array<DesignRegisterGroup, 1> cameraBlock{};
  cameraBlock[0].append(ports);
  cameraBlock[0].append(leading);
  cameraBlock[0].append(TriggerUnit::controlRoles());
  return joined(cameraBlock, portSelection, own, TriggerUnit::groups());
}

// A link-aggregation design's table over an applet's roles and binding order; it has no board
// registers to preset.
constexpr DesignRegisterTable designRegisterTableOf(std::span<const DesignRegisterRow> roles,
                                                    std::span<const DesignRegisterGroup> bindingOrder) {
  return DesignRegisterTable{roles, bindingOrder, {}, triggerProcess};
}

}  // namespace velq::linkAggregation
