// The information records the two link-aggregation applets answer alike: their product line and
// version, the icon at every index and the answers of requests 848, 1045 and 2816. Each applet's
// records start from these and set their own texts, identifier, images, port numbers and symbols.
#pragma once

#include "applets/common/registry/InfoRecords.h"

namespace velq::linkAggregation {

inline constexpr InfoRecords familyInfoRecords{
    .profile = nullptr,
    .description = nullptr,
    .productLine = "Framewell Extended:LAG:Area",
    .appletClass = nullptr,
    .version = "2.4.2.2",
    .buildVersion = nullptr,
    .identifier = nullptr,
    .icon = {},
    .iconAtEveryIndex = true,
    .designImage = {},
    .portNumbers = {},
    .answer848 = 0,
    .answer1045 = 1,
    .answer2816 = 1,
    .enumValues = nullptr,
};

}  // namespace velq::linkAggregation
