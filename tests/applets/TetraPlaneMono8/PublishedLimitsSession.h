// What the bound tests add to the setter session: the published description node of a parameter
// on a port, and a configuration file of the instance's own values with some keys of one port
// changed, loaded back, so that the first loading pass leaves values the setters refuse.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "interfaces/ParameterInfoNode.h"
#include "tests/applets/common/ConfigurationLines.h"
#include "tests/applets/common/SetterSession.h"
#include "tests/support/TestFolder.h"

namespace velq::testing {

class PublishedLimitsSession : public SetterSession {
protected:
  using Key = std::pair<std::string, std::string>;

  // The parameter's node on the port, as a host reads the tree; a missing node fails the test.
  const ParameterInfoNode& node(std::uint32_t port, std::int32_t id) {
    for (const ParameterInfoNode* category = applet().Fg_getParameterInfo(slot(), static_cast<std::int32_t>(port));
         category != nullptr; category = category->previous)
      if (const ParameterInfoNode* found = below(*category, id)) return *found;
    ADD_FAILURE() << "no node " << id << " on port " << port;
    static const ParameterInfoNode none{};
    return none;
  }

  // Saves the instance's configuration, gives the keys of the port the values written, and loads
  // the file; answers the load's result.
  std::int32_t loadEdited(std::uint32_t port, const std::vector<Key>& keys) {
    const ScratchFolder folder{runningTestName()};
    const std::string path = folder.file("edited.dcf");
    EXPECT_EQ(applet().Fg_saveConfig(slot(), path.c_str()), 0);
    Lines lines = readLines(path);
    for (const Key& key : keys) replaceValue(lines, port, key.first, key.second);
    writeLines(lines, path);
    return applet().Fg_loadConfig(slot(), path.c_str());
  }

private:
  static const ParameterInfoNode* below(const ParameterInfoNode& node, std::int32_t id) {
    if (node.type != ParameterInfoType::Group) return node.id == id ? &node : nullptr;
    for (std::int32_t i = 0; i < node.group.childCount; ++i)
      if (const ParameterInfoNode* found = below(*node.group.children[i], id)) return found;
    return nullptr;
  }
};

}  // namespace velq::testing
