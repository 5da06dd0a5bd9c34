// A port's description as a host reads it: a parameter's node in the port's tree, found from the
// root through the older categories and down their groups, and the port's GenApi document.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "interfaces/ParameterInfoNode.h"
#include "tools/AppletLibrary.h"

namespace velq::testing {

inline const ParameterInfoNode* nodeBelow(const ParameterInfoNode& node, std::int32_t id) {
  if (node.type != ParameterInfoType::Group) return node.id == id ? &node : nullptr;
  for (std::int32_t i = 0; i < node.group.childCount; ++i)
    if (const ParameterInfoNode* found = nodeBelow(*node.group.children[i], id)) return found;
  return nullptr;
}

// An empty node, and a failed test, where the port's tree has no node of that id.
inline const ParameterInfoNode& nodeOf(const host::AppletExports& applet, host::Slot slot, std::int32_t port,
                                       std::int32_t id) {
  for (const ParameterInfoNode* category = applet.Fg_getParameterInfo(slot, port); category != nullptr;
       category = category->previous)
    if (const ParameterInfoNode* found = nodeBelow(*category, id)) return *found;
  ADD_FAILURE() << "no node " << id << " on port " << port;
  static const ParameterInfoNode none{};
  return none;
}

inline std::string genApiDocument(const host::AppletExports& applet, host::Slot slot, std::int32_t port) {
  std::uint64_t size = 0;
  EXPECT_EQ(applet.Fg_getParameterInfoXML(slot, port, nullptr, &size), 0);
  std::string text(size, '\0');
  EXPECT_EQ(applet.Fg_getParameterInfoXML(slot, port, text.data(), &size), 0);
  return text;
}

}  // namespace velq::testing
