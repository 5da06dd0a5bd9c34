// Design-register binding lists as the applets' documents give them: each register's design name
// with "<k>" for the camera, and the map entry of each camera's register. The lists are typed by
// hand; only "<k>" is filled in here.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "applets/common/design/DesignRegisterMap.h"
#include "applets/common/design/DesignRegisterName.h"

namespace velq::testing {

inline constexpr std::uint32_t absent = DesignRegisterMap::noEntry;

struct DocumentedRegister {
  DesignRegisterRole role;
  std::string_view name;                 // "<k>" stands for the camera; a shared register has none
  std::array<std::uint32_t, 4> entries;  // of cameras 0 to 3; a shared register's entry four times
};

inline std::string designNameOf(std::string_view name, std::uint32_t camera) {
  std::string text(name);
  const std::size_t at = text.find("<k>");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(camera));
  return text;
}

// The names in entry order. A slot that the list fills twice with different names, or never,
// fails the calling test.
inline std::vector<std::string> namesInEntryOrder(std::span<const DocumentedRegister> list, std::size_t size) {
  std::vector<std::string> names(size);
  for (const DocumentedRegister& r : list)
    for (std::uint32_t camera = 0; camera < 4; ++camera) {
      const std::uint32_t entry = r.entries[camera];
      if (entry == absent) continue;
      const std::string name = designNameOf(r.name, camera);
      if (entry >= size) ADD_FAILURE() << name << " at entry " << entry;
      else if (names[entry].empty()) names[entry] = name;
      else if (names[entry] != name) ADD_FAILURE() << "entry " << entry << ": " << names[entry] << " and " << name;
    }
  for (std::size_t entry = 0; entry < size; ++entry) EXPECT_FALSE(names[entry].empty()) << "entry " << entry;
  return names;
}

// The design names that a map binds, in entry order.
inline std::vector<std::string> boundNames(const std::vector<BoundRegister>& bound, std::uint32_t triggerProcess) {
  std::vector<std::string> names;
  for (const BoundRegister& r : bound) names.push_back(designRegisterName(*r.row, r.camera, triggerProcess));
  return names;
}

// The camera simulator's registers, the same in every four-camera area-scan applet.
inline constexpr std::array<DocumentedRegister, 8> documentedBoardRegisters{{
    {DesignRegisterRole::CamGenEnable, "CamGenEnable<k>", {0, 1, 2, 3}},
    {DesignRegisterRole::CamGenStart, "CamGenStart<k>", {4, 5, 6, 7}},
    {DesignRegisterRole::CamGenWidth, "CamGenWidth<k>", {8, 10, 12, 14}},
    {DesignRegisterRole::CamGenLineWidth, "CamGenLineWidth<k>", {9, 11, 13, 15}},
    {DesignRegisterRole::CamGenHeight, "CamGenHeight<k>", {16, 17, 18, 19}},
    {DesignRegisterRole::CamGenActive, "CamGenActive<k>", {20, 22, 24, 26}},
    {DesignRegisterRole::CamGenPassive, "CamGenPassive<k>", {21, 23, 25, 27}},
    {DesignRegisterRole::CamGenRoll, "CamGenRoll<k>", {28, 29, 30, 31}},
}};

// Every documented role and camera finds its entry, and a camera without a register none.
inline void expectEntriesOfEveryRoleAndCamera(std::span<const DocumentedRegister> list,
                                              std::uint32_t (DesignRegisterMap::*entryOf)(DesignRegisterRole,
                                                                                          std::uint32_t) const,
                                              const DesignRegisterMap& map) {
  for (const DocumentedRegister& r : list)
    for (std::uint32_t camera = 0; camera < 4; ++camera)
      EXPECT_EQ((map.*entryOf)(r.role, camera), r.entries[camera]) << designNameOf(r.name, camera);
}

// The map binds the documented design parameters and the camera simulator's registers, each at
// its documented entry, in entry order and by role and camera.
inline void expectDocumentedBinding(const DesignRegisterMap& map, std::span<const DocumentedRegister> parameters,
                                    std::size_t parameterCount) {
  EXPECT_EQ(boundNames(map.boundParameters(), 4), namesInEntryOrder(parameters, parameterCount));
  EXPECT_EQ(boundNames(map.boundBoardRegisters(), 4), namesInEntryOrder(documentedBoardRegisters, 32));
  expectEntriesOfEveryRoleAndCamera(parameters, &DesignRegisterMap::parameterEntry, map);
  expectEntriesOfEveryRoleAndCamera(documentedBoardRegisters, &DesignRegisterMap::boardEntry, map);
}

}  // namespace velq::testing
