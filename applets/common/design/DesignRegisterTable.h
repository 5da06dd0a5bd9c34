// The shape of an applet's design-register binding list: its roles with their name forms and
// cameras, the order in which the binding resolves them, and the register-cache presets.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "applets/common/vocabulary/DesignRegisterRole.h"

namespace velq {

// How a role's design name is formed and how its registers are reached.
enum class RegisterKind : std::uint8_t {
  CameraPath,     // design parameter of process k: "Device1_" + form, "Process#_..." with k
  TriggerUnit,    // design parameter of the trigger unit: "Device1_Process<p>_" + form, "#" -> k
  BoardRegister,  // camera-simulator register written directly: form with "#" -> k
};

// Which cameras have a register of a role.
struct RegisterCameras {
  std::uint8_t mask = 0;  // bit k: camera k has a register of its own
  bool shared = false;    // one register, without camera number, that every camera uses

  constexpr bool has(std::uint32_t camera) const {
    return camera < maxCameras && (shared || ((mask >> camera) & 1U) != 0);
  }
};

constexpr RegisterCameras cameraRange(std::uint32_t first, std::uint32_t last) {
  RegisterCameras set;
  for (std::uint32_t camera = first; camera <= last; ++camera) set.mask |= static_cast<std::uint8_t>(1U << camera);
  return set;
}
inline constexpr RegisterCameras sharedByAllCameras{0, true};

struct DesignRegisterRow {
  DesignRegisterRole role;
  std::string_view nameForm;  // the design name without "Device1_" and the trigger unit's process
  RegisterCameras cameras;
  RegisterKind kind;
};

// Roles that the binding resolves camera by camera: every role of the group for camera 0, then
// for camera 1, and so on; a shared role once, with the first camera.
struct DesignRegisterGroup {
  static constexpr std::size_t capacity = 32;

  constexpr DesignRegisterGroup() = default;
  constexpr DesignRegisterGroup(std::initializer_list<DesignRegisterRole> members) { append(members); }
  constexpr std::span<const DesignRegisterRole> members() const { return {roles.data(), size}; }

  constexpr void append(std::span<const DesignRegisterRole> more) {
    if (size + more.size() > capacity) throw "a binding group holds at most 32 roles";
    for (DesignRegisterRole role : more) roles[size++] = role;
  }

  std::array<DesignRegisterRole, capacity> roles{};
  std::size_t size = 0;
};

// The value a board register's cache entry holds before the first successful write.
struct RegisterCachePreset {
  DesignRegisterRole role;
  std::uint64_t value;
};

struct DesignRegisterTable {
  std::span<const DesignRegisterRow> rows;  // the applet's roles
  std::span<const DesignRegisterGroup> bindingOrder;
  std::span<const RegisterCachePreset> cachePresets;  // for every camera of the role
  std::uint32_t triggerProcess;  // the design process that holds the trigger unit
  // A board register whose name the design does not know keeps no address: its writes are refused
  // and reach no board. Without this the binding stores whatever the lookup answered.
  bool refusesUnknownAddresses = false;
};

namespace detail {
constexpr const DesignRegisterRow* findRow(const DesignRegisterTable& table, DesignRegisterRole role) {
  for (const DesignRegisterRow& row : table.rows)
    if (row.role == role) return &row;
  return nullptr;
}
constexpr std::size_t hashCount(std::string_view form) {
  std::size_t count = 0;
  for (char c : form) count += c == '#' ? 1 : 0;
  return count;
}
}  // namespace detail

// For a static_assert beside each table: roles unique; a camera number exactly where the role has
// per-camera registers; camera paths named "Process#_..."; only design parameters shared; every
// role bound exactly once; presets only for board registers.
consteval bool isWellFormed(const DesignRegisterTable& table) {
  for (std::size_t i = 0; i < table.rows.size(); ++i) {
    const DesignRegisterRow& row = table.rows[i];
    for (std::size_t j = i + 1; j < table.rows.size(); ++j)
      if (table.rows[j].role == row.role) return false;
    if (detail::hashCount(row.nameForm) != (row.cameras.shared ? 0U : 1U)) return false;
    if (row.cameras.shared == (row.cameras.mask != 0)) return false;
    if (row.kind == RegisterKind::CameraPath && (row.cameras.shared || !row.nameForm.starts_with("Process#_")))
      return false;
    if (row.kind == RegisterKind::BoardRegister && row.cameras.shared) return false;
    std::size_t bound = 0;
    for (const DesignRegisterGroup& group : table.bindingOrder)
      for (DesignRegisterRole role : group.members()) bound += role == row.role ? 1 : 0;
    if (bound != 1) return false;
  }
  for (const DesignRegisterGroup& group : table.bindingOrder)
    for (DesignRegisterRole role : group.members())
      if (detail::findRow(table, role) == nullptr) return false;
  for (const RegisterCachePreset& preset : table.cachePresets) {
    const DesignRegisterRow* row = detail::findRow(table, preset.role);
    if (row == nullptr || row->kind != RegisterKind::BoardRegister) return false;
  }
  return true;
}

}  // namespace velq
