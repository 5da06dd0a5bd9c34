// The description trees an applet hands to hosts, built from the applet's layout table: per camera
// port its categories in table order, each row a sub-group or a parameter node under the group its
// path names, then the direct access groups. Parameter nodes are entered in the instance's id map,
// through which limit and access updates reach them later.
#pragma once

#include <span>

#include "applets/common/shapes/DescriptionRows.h"
#include "applets/common/vocabulary/AppletProfile.h"

namespace velq {
class AppletObject;
}  // namespace velq

namespace velq::description {

// Builds the tree of every camera port, port 0 first.
void buildDescriptionTrees(AppletObject& applet, const AppletProfile& profile, std::span<const Category> categories);

}  // namespace velq::description
