// The design-register map of an applet object: the runtime id of every design parameter and the
// board address of every camera-simulator register, bound once by name, and the value last
// written to each board register. Entries are in binding order; a role and a camera find theirs.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "applets/common/design/DesignRegisterTable.h"

namespace velq {

// One entry of the map: the row of its role and its camera (the first one for a shared role).
struct BoundRegister {
  const DesignRegisterRow* row;
  std::uint32_t camera;
};

class DesignRegisterMap {
public:
  static constexpr std::uint32_t noEntry = std::numeric_limits<std::uint32_t>::max();

  // Ids and addresses 0, the cache at the table's presets (0 where it has none).
  explicit DesignRegisterMap(const DesignRegisterTable& table);

  // The entry of (role, camera) in parameterIds, or in registerAddresses and registerCache;
  // noEntry where the design has no such register of that kind.
  std::uint32_t parameterEntry(DesignRegisterRole role, std::uint32_t camera) const;
  std::uint32_t boardEntry(DesignRegisterRole role, std::uint32_t camera) const;

  // The registers of each kind in binding order, one per entry.
  const std::vector<BoundRegister>& boundParameters() const { return boundParameters_; }
  const std::vector<BoundRegister>& boundBoardRegisters() const { return boundBoardRegisters_; }
  std::uint32_t triggerProcess() const { return triggerProcess_; }

  // Stores the design-image library's answer for a board register's address; a negative answer
  // marks the register unknown where the table refuses unknown addresses.
  void storeAddress(std::uint32_t entry, std::int32_t answer);
  bool isUnknownAddress(std::uint32_t entry) const { return unknownAddresses_.at(entry); }

  std::vector<std::uint32_t> parameterIds;
  std::vector<std::uint32_t> registerAddresses;
  std::vector<std::uint64_t> registerCache;

private:
  using CameraEntries = std::array<std::uint32_t, maxCameras>;

  static std::uint32_t entryOf(const std::vector<CameraEntries>& entries, DesignRegisterRole role,
                               std::uint32_t camera);

  // By role: the entry of each camera's register, noEntry where the role has none of that kind.
  std::vector<CameraEntries> parameterEntries_;
  std::vector<CameraEntries> boardEntries_;
  std::vector<BoundRegister> boundParameters_;
  std::vector<BoundRegister> boundBoardRegisters_;
  std::vector<bool> unknownAddresses_;  // by board entry
  std::uint32_t triggerProcess_;
  bool refusesUnknownAddresses_;
};

}  // namespace velq
