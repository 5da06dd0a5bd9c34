// TetraPlaneMono8's description-tree layout: the categories of every camera port's tree with their rows.
#pragma once

#include <span>

#include "applets/common/registry/DescriptionTree.h"

namespace velq::TetraPlaneMono8 {

extern const std::span<const description::Category> descriptionLayout;

}  // namespace velq::TetraPlaneMono8
