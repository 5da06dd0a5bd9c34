// The camera formats of the RGB designs and their bytes per pixel in the camera simulator, which
// counts pixels whichever of them the camera sends.
#pragma once

#include <array>

#include "applets/common/vocabulary/AppletProfile.h"

namespace velq::rgb {

inline constexpr std::array<EnumEntry, 4> cameraFormats{{
    {"RGB 8bit packed", 0, "RGB8_PACKED"},
    {"BGR 8bit packed", 1, "BGR8_PACKED"},
    {"RGBA 8bit packed", 2, "RGBA8_PACKED"},
    {"BGRA 8bit packed", 3, "BGRA8_PACKED"},
}};

inline constexpr std::array<GeneratorByteFactor, 4> generatorByteFactors{{
    {.cameraFormat = 0, .numerator = 1, .denominator = 2},
    {.cameraFormat = 1, .numerator = 1, .denominator = 2},
    {.cameraFormat = 2, .numerator = 1, .denominator = 2},
    {.cameraFormat = 3, .numerator = 1, .denominator = 2},
}};

inline constexpr std::array<EnumEntry, 1> colourOutputFormats{{
    {"Color 24bit", 2, "FG_COL24"},
}};

}  // namespace velq::rgb
