// Lays out the design-register map from an applet's binding list, in one pass over its groups.
#include "applets/common/design/DesignRegisterMap.h"

#include <algorithm>

namespace velq {
namespace {

// Turns a table into two arrays, indexed by role and camera, whose cells are positions in flat
// lists of registers. The constructor numbers design parameters and board registers separately,
// each from 0, and sizes the id, address, cache and unknown-flag vectors to match. The binding
// then fills ids and addresses by those numbers, and the lookups return them. A role's enum value
// serves directly as its array position.
std::size_t roleIndex(DesignRegisterRole role) { return static_cast<std::size_t>(role); }

}  // namespace

DesignRegisterMap::DesignRegisterMap(const DesignRegisterTable& table)
    : triggerProcess_(table.triggerProcess), refusesUnknownAddresses_(table.refusesUnknownAddresses) {
  std::size_t roleCount = 0;
  // One slot more than the highest role value in use: a highest value of 40 gives 41 slots, and no
  // rows give 0.
  for (const DesignRegisterRow& row : table.rows) roleCount = std::max(roleCount, roleIndex(row.role) + 1);
  std::vector<const DesignRegisterRow*> rowOfRole(roleCount, nullptr);
  // The bound registers keep these pointers, so the table's rows must outlive the map.
  for (const DesignRegisterRow& row : table.rows) rowOfRole[roleIndex(row.role)] = &row;

  CameraEntries none;
  none.fill(noEntry);
  parameterEntries_.assign(roleCount, none);
  boardEntries_.assign(roleCount, none);
  for (const DesignRegisterGroup& group : table.bindingOrder) {
    for (std::uint32_t camera = 0; camera < maxCameras; ++camera) {
      for (DesignRegisterRole role : group.members()) {
        // A role without a row has no registers; isWellFormed rejects such a table.
        if (roleIndex(role) >= roleCount || rowOfRole[roleIndex(role)] == nullptr) continue;
        const DesignRegisterRow& row = *rowOfRole[roleIndex(role)];
        const bool boardRegister = row.kind == RegisterKind::BoardRegister;
        CameraEntries& entries = (boardRegister ? boardEntries_ : parameterEntries_)[roleIndex(role)];
        // An entry already set means a shared role met again at a later camera; skipping it keeps
        // one entry per register.
        if (!row.cameras.has(camera) || entries[camera] != noEntry) continue;
        std::vector<BoundRegister>& bound = boardRegister ? boundBoardRegisters_ : boundParameters_;
        const auto entry = static_cast<std::uint32_t>(bound.size());
        bound.push_back({&row, camera});
        // A shared role bound as entry 7 answers 7 for every camera.
        if (row.cameras.shared) entries.fill(entry);
        else entries[camera] = entry;
      }
    }
  }

  parameterIds.assign(boundParameters_.size(), 0);
  registerAddresses.assign(boundBoardRegisters_.size(), 0);
  registerCache.assign(boundBoardRegisters_.size(), 0);
  unknownAddresses_.assign(boundBoardRegisters_.size(), false);
  for (const RegisterCachePreset& preset : table.cachePresets)
    for (std::uint32_t camera = 0; camera < maxCameras; ++camera)
      if (const std::uint32_t entry = boardEntry(preset.role, camera); entry != noEntry)
        registerCache[entry] = preset.value;
}

void DesignRegisterMap::storeAddress(std::uint32_t entry, std::int32_t answer) {
  // With refusal on, an answer of -1 is stored as address 0 and flagged; with it off, it is stored
  // as 4294967295 and not flagged.
  const bool unknown = refusesUnknownAddresses_ && answer < 0;
  registerAddresses.at(entry) = unknown ? 0 : static_cast<std::uint32_t>(answer);
  unknownAddresses_.at(entry) = unknown;
}

std::uint32_t DesignRegisterMap::parameterEntry(DesignRegisterRole role, std::uint32_t camera) const {
  return entryOf(parameterEntries_, role, camera);
}

std::uint32_t DesignRegisterMap::boardEntry(DesignRegisterRole role, std::uint32_t camera) const {
  return entryOf(boardEntries_, role, camera);
}

std::uint32_t DesignRegisterMap::entryOf(const std::vector<CameraEntries>& entries, DesignRegisterRole role,
                                         std::uint32_t camera) {
  const std::size_t index = roleIndex(role);
  // Both indices are checked before use, so a role above the table's highest gives noEntry.
  return index < entries.size() && camera < maxCameras ? entries[index][camera] : noEntry;
}

}  // namespace velq
