// The design-register roles that the four-camera area-scan designs share, with their name forms
// and cameras: the trigger unit, the image buffers and the camera simulator. Each applet's list adds
// the roles of its own image path and places them into the binding order they share.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "applets/common/design/DesignRegisterTable.h"
#include "applets/common/design/TriggerUnitRegisters.h"
#include "applets/common/vocabulary/JoinedTables.h"

namespace velq::areaScan {
namespace rows {

using enum DesignRegisterRole;
using enum RegisterKind;

inline constexpr RegisterCameras allCameras = cameraRange(0, 3);

}  // namespace rows

// The trigger unit of the four-camera designs: two outputs and two pulse-form generators per camera.
using TriggerUnit = triggerUnit::Unit<2, 2>;

inline constexpr std::array<DesignRegisterRow, 15> imagePathRows = [] {
  using namespace rows;
  return std::array<DesignRegisterRow, 15>{{
      {CamPixelFormat, "Process#_Cam_PixelFormat", allCameras, CameraPath},
      {BufferXLength, "Process#_Buffer_XLength", allCameras, CameraPath},
      {BufferYLength, "Process#_Buffer_YLength", allCameras, CameraPath},
      {BufferXOffset, "Process#_Buffer_XOffset", allCameras, CameraPath},
      {BufferYOffset, "Process#_Buffer_YOffset", allCameras, CameraPath},
      {BufferFillLevel, "Process#_Buffer_FillLevel", allCameras, CameraPath},
      {BufferOverflow, "Process#_Buffer_Overflow", allCameras, CameraPath},
      {CamGenEnable, "CamGenEnable#", allCameras, BoardRegister},
      {CamGenStart, "CamGenStart#", allCameras, BoardRegister},
      {CamGenWidth, "CamGenWidth#", allCameras, BoardRegister},
      {CamGenLineWidth, "CamGenLineWidth#", allCameras, BoardRegister},
      {CamGenHeight, "CamGenHeight#", allCameras, BoardRegister},
      {CamGenActive, "CamGenActive#", allCameras, BoardRegister},
      {CamGenPassive, "CamGenPassive#", allCameras, BoardRegister},
      {CamGenRoll, "CamGenRoll#", allCameras, BoardRegister},
  }};
}();

inline constexpr auto sharedRegisterRows = joined(TriggerUnit::rows(rows::allCameras), imagePathRows);
static_assert(sharedRegisterRows.size() == 70);

// An applet's own rows followed by the shared ones, as one list.
template <std::size_t ownCount>
constexpr std::array<DesignRegisterRow, ownCount + sharedRegisterRows.size()> withSharedRows(
    const std::array<DesignRegisterRow, ownCount>& own) {
  std::array<DesignRegisterRow, ownCount + sharedRegisterRows.size()> all{};
  std::size_t next = 0;
  for (const DesignRegisterRow& row : own) all[next++] = row;
  for (const DesignRegisterRow& row : sharedRegisterRows) all[next++] = row;
  return all;
}

// The binding order the four-camera area-scan applets share. The first group holds the trigger-control
// roles, after any roles an applet binds before them; the buffer groups follow; then the applet's
// own groups; then the trigger unit's and the camera simulator's groups. Pairs of roles are bound
// camera by camera.
namespace binding {

using enum DesignRegisterRole;

// The slave mode stands third in each block of cameras 1 to 3.
inline constexpr auto triggerControlRoles = TriggerUnit::controlRoles();

inline constexpr std::array<DesignRegisterGroup, 7> bufferGroups{{
    {CamPixelFormat}, {BufferXLength}, {BufferYLength}, {BufferXOffset}, {BufferYOffset}, {BufferFillLevel},
    {BufferOverflow},
}};

inline constexpr std::array<DesignRegisterGroup, 6> cameraSimulatorGroups{{
    {CamGenEnable}, {CamGenStart}, {CamGenWidth, CamGenLineWidth}, {CamGenHeight}, {CamGenActive, CamGenPassive},
    {CamGenRoll},
}};

inline constexpr auto triggerUnitGroups = joined(TriggerUnit::groups(), cameraSimulatorGroups);
static_assert(triggerUnitGroups.size() == 45);

// The camera simulator's registers before the first write. A copy of its own in every translation
// unit: a table that keeps the address of an inline variable leaves the Windows link-time optimiser
// a COMDAT section without its symbol.
constexpr std::array<RegisterCachePreset, 8> cachePresets{{
    {CamGenEnable, 0},   {CamGenStart, 1},  {CamGenWidth, 2048}, {CamGenLineWidth, 2080},
    {CamGenHeight, 1024}, {CamGenActive, 3}, {CamGenPassive, 29}, {CamGenRoll, 1},
}};

}  // namespace binding

// The shared binding order with an applet's roles bound before the trigger-control roles and its
// own groups after the buffer groups.
template <std::size_t leadingCount, std::size_t ownCount>
constexpr auto bindingOrderWith(const std::array<DesignRegisterRole, leadingCount>& leading,
                                const std::array<DesignRegisterGroup, ownCount>& own) {
  std::array<DesignRegisterGroup, 1 + binding::bufferGroups.size() + ownCount + binding::triggerUnitGroups.size()>
      order{};
  order[0].append(leading);
  order[0].append(binding::triggerControlRoles);
  std::size_t next = 1;
  for (const DesignRegisterGroup& group : binding::bufferGroups) order[next++] = group;
  for (const DesignRegisterGroup& group : own) order[next++] = group;
  for (const DesignRegisterGroup& group : binding::triggerUnitGroups) order[next++] = group;
  return order;
}

// A four-camera design's table over an applet's roles and binding order: the camera simulator's
// registers preset, the trigger unit in process 4, after the four camera paths.
constexpr DesignRegisterTable designRegisterTableOf(std::span<const DesignRegisterRow> roles,
                                                    std::span<const DesignRegisterGroup> bindingOrder) {
  return DesignRegisterTable{roles, bindingOrder, binding::cachePresets, 4};
}

}  // namespace velq::areaScan
