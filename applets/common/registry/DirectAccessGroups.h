// The two categories at the end of every port's description tree whose contents come from outside
// the applet: "Direct Register Access", one node per register of the loaded design while direct
// register access is on, and "Direct GX Access", copies of the published runtime parameters with the
// runtime groups above them.
#pragma once

#include <cstdint>

namespace velq {

class AppletObject;

// Adds both categories to the port's tree, each only when it has a source, and enters their
// parameter nodes in the instance's id map.
void addDirectAccessGroups(AppletObject& applet, std::int32_t port);

}  // namespace velq
