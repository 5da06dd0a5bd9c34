// The description-tree categories that the four-camera area-scan applets share: the camera, the
// region of interest, the trigger unit, the output format, the camera simulator and the applet's
// status. Each applet's layout lists them with its own image-processing categories in its order.
// Rows read: group path below the category, display name, parameter, kind with limits (entries for
// an enumeration), access, level, unit, id. Access 3 marks the region of interest and the output
// format, 7 every other writable parameter, 1 read only.
#pragma once

#include <array>

#include "applets/common/registry/SharedDescription.h"
#include "applets/common/shapes/DescriptionRows.h"
#include "applets/common/trigger/TriggerDescription.h"
#include "applets/common/vocabulary/JoinedTables.h"
#include "applets/common/vocabulary/ParameterEnums.h"
#include "applets/common/vocabulary/ParameterIds.h"

namespace velq::areaScan::description {

using namespace velq::description;
using namespace velq::sharedDescription;

inline constexpr std::array<Row, 1> camera{{
    {{}, "Input Format", "FG_GBE_CAMTYPE", ProfileEnumeration{ProfileTable::CameraFormats}, 7, 1, "", FG_GBE_CAMTYPE},
}};

inline constexpr std::array<Row, 4> regionOfInterest{{
    {{}, "Width", "FG_WIDTH", ProfileUInt32{8, ProfileLimit::ImageWidth, 4}, 3, 2, "pixel", FG_WIDTH},
    {{}, "Height", "FG_HEIGHT", UInt32{2, 65535, 1}, 3, 2, "pixel", FG_HEIGHT},
    {{}, "XOffset", "FG_XOFFSET", ProfileUInt32{0, ProfileLimit::XOffset, 4}, 3, 2, "pixel", FG_XOFFSET},
    {{}, "YOffset", "FG_YOFFSET", UInt32{0, 65534, 1}, 3, 2, "pixel", FG_YOFFSET},
}};

inline constexpr std::array<Row, 1> digitalOutputs{{
    {triggerDescription::digitalOutput, "FG_DIGIO_OUTPUT", "FG_DIGIO_OUTPUT", UInt32{0, 3, 1}, 7, 1, "", FG_DIGIO_OUTPUT},
}};

inline constexpr auto trigger =
    joined(triggerDescription::inputRows(2147483647), firstOf<10>(triggerDescription::pulseFormGeneratorRows),
           triggerDescription::actionCommandAndStatisticsRows, firstOf<2>(triggerDescription::outputRows),
           digitalOutputs, triggerDescription::modeRows);
static_assert(trigger.size() == 57);

inline constexpr std::array<Row, 11> cameraSimulator{{
    {{}, "Image Source", "FG_GEN_ENABLE", Enumeration{enums::generatorSources}, 7, 1, "", FG_GEN_ENABLE},
    {{}, "Image Start", "FG_GEN_START", Enumeration{enums::onOff}, 7, 1, "", FG_GEN_START},
    {{}, "Width", "FG_GEN_WIDTH", UInt32{0, 65535, 1}, 7, 1, "pixel", FG_GEN_WIDTH},
    {{}, "Height", "FG_GEN_HEIGHT", UInt32{0, 65535, 1}, 7, 1, "pixel", FG_GEN_HEIGHT},
    {{}, "Line Gap", "FG_GEN_LINE_GAP", UInt32{0, 65535, 1}, 7, 1, "pixel", FG_GEN_LINE_GAP},
    {{}, "Frequency", "FG_GEN_FREQ", Double{3, 125, 1}, 7, 2, "MHz", FG_GEN_FREQ},
    {{}, "Accuracy", "FG_GEN_ACCURACY", UInt32{1, 65535, 1}, 7, 2, "", FG_GEN_ACCURACY},
    {{}, "Roll", "FG_GEN_ROLL", UInt32{0, 255, 1}, 7, 1, "", FG_GEN_ROLL},
    {{}, "Active", "FG_GEN_ACTIVE", UInt32{0, 65535, 1}, 1, 1, "", FG_GEN_ACTIVE},
    {{}, "Passive", "FG_GEN_PASSIVE", UInt32{0, 65535, 1}, 1, 1, "", FG_GEN_PASSIVE},
    {{}, "Line Width", "FG_GEN_LINE_WIDTH", UInt32{0, 65535, 1}, 1, 1, "pixel", FG_GEN_LINE_WIDTH},
}};

inline constexpr auto miscellaneous = joined(appletStatusRows, std::array<Row, 2>{{
    {{}, "Buffer fill level", "FG_FILLLEVEL", UInt32{0, 0, 0}, 1, 1, "", FG_FILLLEVEL},
    {{}, "Buffer overflow", "FG_OVERFLOW", UInt32{0, 0, 0}, 1, 1, "", FG_OVERFLOW},
}});

// The camera, its region of interest and the trigger unit lead every port's tree; the output
// format, the camera simulator and the applet's status end it; the applet's own categories stand
// between them.
inline constexpr std::array<Category, 3> leadingCategories{{
    {"Camera", camera},
    {"ROI", regionOfInterest},
    {"Trigger", trigger},
}};
inline constexpr std::array<Category, 3> trailingCategories{{
    {"Output Format", outputFormat},
    {"Camera Simulator", cameraSimulator},
    {"Miscellaneous", miscellaneous},
}};

template <std::size_t ownCount>
constexpr auto categoriesWith(const std::array<Category, ownCount>& own) {
  return joined(leadingCategories, own, trailingCategories);
}

}  // namespace velq::areaScan::description
