// The information records the four-camera area-scan applets answer alike: their product line and
// version, the icon at index 0 only and the answers of requests 848, 1045 and 2816 (848 answers 0
// unless the applet sets its own). Each applet's records start from these and set their own texts,
// identifier, images, port numbers and symbols.
#pragma once

#include "applets/common/registry/InfoRecords.h"

namespace velq::areaScan {

inline constexpr InfoRecords familyInfoRecords{
    .profile = nullptr,
    .description = nullptr,
    .productLine = "Framewell:Area",
    .appletClass = nullptr,
    .version = "3.0.2.2",
    .buildVersion = nullptr,
    .identifier = nullptr,
    .icon = {},
    .iconAtEveryIndex = false,
    .designImage = {},
    .portNumbers = {},
    .answer848 = 0,
    .answer1045 = 0,
    .answer2816 = 1,
    .enumValues = nullptr,
};

}  // namespace velq::areaScan
