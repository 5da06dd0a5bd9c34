// The description-tree categories that the two-camera link-aggregation applets share: the camera with
// its two ports, the region of interest, the trigger unit with four outputs and four pulse-form
// generators, the frame buffer's state, the output format and the applet's status. Each applet's
// layout lists them with its own image-processing categories in its order. Rows read as in the shared rows: access 3 marks the region of interest, the MTU, the camera
// width and the output format, 7 every other writable parameter, 1 read only.
#pragma once

#include <array>

#include "applets/common/registry/SharedDescription.h"
#include "applets/common/shapes/DescriptionRows.h"
#include "applets/common/trigger/TriggerDescription.h"
#include "applets/common/vocabulary/JoinedTables.h"
#include "applets/common/vocabulary/ParameterEnums.h"
#include "applets/common/vocabulary/ParameterIds.h"

namespace velq::linkAggregation::description {

using namespace velq::description;
using namespace velq::sharedDescription;

// The camera's width, the region's width and its x offset go in steps of the design's `widthStep`;
// the MTU goes in steps of 8, the unit of a packet's payload after its first 4 bytes.
template <std::uint32_t widthStep>
inline constexpr std::array<Row, 4> camera{{
    {{}, "Input Format", "FG_GBE_CAMTYPE", ProfileEnumeration{ProfileTable::CameraFormats}, 7, 1, "", FG_GBE_CAMTYPE},
    {{}, "MTU size", "FG_MTU_SIZE", UInt32{44, 9036, 8}, 3, 2, "byte", FG_MTU_SIZE},
    {{}, "Swap Channels", "FG_SWAP_CHANNELS", Enumeration{enums::yesNo}, 7, 1, "", FG_SWAP_CHANNELS},
    {{}, "Camera Width", "FG_CAMERA_WIDTH", UInt32{16, 4096, widthStep}, 3, 1, "pixel", FG_CAMERA_WIDTH},
}};

template <std::uint32_t widthStep>
inline constexpr std::array<Row, 4> regionOfInterest{{
    {{}, "Width", "FG_WIDTH", UInt32{16, 4096, widthStep}, 3, 2, "pixel", FG_WIDTH},
    {{}, "Height", "FG_HEIGHT", UInt32{2, 4096, 1}, 3, 2, "pixel", FG_HEIGHT},
    {{}, "XOffset", "FG_XOFFSET", UInt32{0, 4080, widthStep}, 3, 2, "pixel", FG_XOFFSET},
    {{}, "YOffset", "FG_YOFFSET", UInt32{0, 4095, 1}, 3, 2, "pixel", FG_YOFFSET},
}};

inline constexpr auto trigger =
    joined(triggerDescription::inputRows(4294967295), triggerDescription::pulseFormGeneratorRows,
           triggerDescription::actionCommandAndStatisticsRows, triggerDescription::outputRows,
           triggerDescription::modeRows);
static_assert(trigger.size() == 68);

inline constexpr std::array<Row, 2> overflow{{
    {{}, "Buffer fill level", "FG_FILLLEVEL", UInt32{0, 100, 1}, 1, 1, "%", FG_FILLLEVEL},
    {{}, "Buffer overflow", "FG_OVERFLOW", UInt32{0, 1, 1}, 1, 1, "", FG_OVERFLOW},
}};

// The camera, its region of interest, the trigger unit and the frame buffer lead every port's tree;
// the output format and the applet's status end it; the applet's own categories stand between them.
template <std::uint32_t widthStep>
inline constexpr std::array<Category, 4> leadingCategories{{
    {"Camera", camera<widthStep>},
    {"ROI", regionOfInterest<widthStep>},
    {"Trigger", trigger},
    {"Overflow", overflow},
}};
inline constexpr std::array<Category, 2> trailingCategories{{
    {"Output Format", outputFormat},
    {"Miscellaneous", appletStatusRows},
}};

template <std::uint32_t widthStep, std::size_t ownCount>
constexpr auto categoriesWith(const std::array<Category, ownCount>& own) {
  return joined(leadingCategories<widthStep>, own, trailingCategories);
}

}  // namespace velq::linkAggregation::description
