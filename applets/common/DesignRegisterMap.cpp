// Lays out the design-register map from an applet's binding list, in one pass over its groups.
#include "applets/common/DesignRegisterMap.h"

#include <algorithm>

namespace velq {
namespace {

// Turns a binding list into dense per-kind entry numbers. The constructor indexes the rows by
// role, then walks the groups and numbers parameters and board registers separately, and last
// sizes the id, address and cache arrays to match. Lookups afterwards only read those tables, and
// noEntry stands for whatever was not bound.
std::size_t roleIndex(DesignRegisterRole role) { return static_cast<std::size_t>(role); }

}  // namespace

DesignRegisterMap::DesignRegisterMap(const DesignRegisterTable& table) : triggerProcess_(table.triggerProcess) {
  std::size_t roleCount = 0;
  for (const DesignRegisterRow& row : table.rows) roleCount = std::max(roleCount, roleIndex(row.role) + 1);
  rowOfRole_.assign(roleCount, nullptr);
  // Only pointers are kept, so the table's rows must outlive the map. If a role has two rows, the
  // later one wins.
  for (const DesignRegisterRow& row : table.rows) rowOfRole_[roleIndex(row.role)] = &row;

  CameraEntries none;
  none.fill(noEntry);
  entries_.assign(roleCount, none);
  for (const DesignRegisterGroup& group : table.bindingOrder) {
    // Cameras run inside a group: {BufferOverflow, BufferFillLevel} binds both for camera 0, then
    // both for camera 1.
    for (std::uint32_t camera = 0; camera < maxCameras; ++camera) {
      for (DesignRegisterRole role : group.members()) {
        // A role without a row has no registers; isWellFormed rejects such a table.
        if (roleIndex(role) >= roleCount || rowOfRole_[roleIndex(role)] == nullptr) continue;
        const DesignRegisterRow& row = *rowOfRole_[roleIndex(role)];
        CameraEntries& entries = entries_[roleIndex(role)];
        // A role listed again keeps its first entry, and a shared row, filled for all cameras at
        // once, is not bound twice.
        if (!row.cameras.has(camera) || entries[camera] != noEntry) continue;
        std::vector<BoundRegister>& bound =
            row.kind == RegisterKind::BoardRegister ? boundBoardRegisters_ : boundParameters_;
        const auto entry = static_cast<std::uint32_t>(bound.size());
        bound.push_back({&row, camera});
        if (row.cameras.shared) entries.fill(entry);
        else entries[camera] = entry;
      }
    }
  }

  parameterIds.assign(boundParameters_.size(), 0);
  registerAddresses.assign(boundBoardRegisters_.size(), 0);
  registerCache.assign(boundBoardRegisters_.size(), 0);
  // Presets need the cache sized first; one for an unbound or non-board role is skipped.
  for (const RegisterCachePreset& preset : table.cachePresets)
    for (std::uint32_t camera = 0; camera < maxCameras; ++camera)
      if (const std::uint32_t entry = boardEntry(preset.role, camera); entry != noEntry)
        registerCache[entry] = preset.value;
}

std::uint32_t DesignRegisterMap::parameterEntry(DesignRegisterRole role, std::uint32_t camera) const {
  return entryOf(role, camera, false);
}

std::uint32_t DesignRegisterMap::boardEntry(DesignRegisterRole role, std::uint32_t camera) const {
  return entryOf(role, camera, true);
}

std::uint32_t DesignRegisterMap::entryOf(DesignRegisterRole role, std::uint32_t camera, bool boardRegister) const {
  const std::size_t index = roleIndex(role);
  if (index >= rowOfRole_.size() || rowOfRole_[index] == nullptr || camera >= maxCameras) return noEntry;
  // The two kinds number their entries separately, so an index of the wrong kind would hit an
  // unrelated register.
  if ((rowOfRole_[index]->kind == RegisterKind::BoardRegister) != boardRegister) return noEntry;
  return entries_[index][camera];
}

}  // namespace velq
