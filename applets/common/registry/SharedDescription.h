// The description rows that every camera applet family shares: the output format, the applet's
// status, the lookup table and the processing parameters. Each family's layout joins the pieces its
// design has. Rows read: group path below the category, display name, parameter, kind with limits
// (entries for an enumeration), access, level, unit, id. Access 7 marks a writable parameter, 3 the
// output format, 1 read only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "applets/common/shapes/DescriptionRows.h"
#include "applets/common/vocabulary/JoinedTables.h"
#include "applets/common/vocabulary/ParameterEnums.h"
#include "applets/common/vocabulary/ParameterIds.h"

namespace velq::sharedDescription {

using namespace velq::description;

inline constexpr std::array<Row, 3> outputFormat{{
    {{}, "Output Format", "FG_FORMAT", ProfileEnumeration{ProfileTable::OutputFormats}, 3, 1, "", FG_FORMAT},
    {{}, "Alignment", "FG_BITALIGNMENT", Enumeration{enums::bitAlignments}, 7, 1, "", FG_BITALIGNMENT},
    {{}, "Pixel Depth", "FG_PIXELDEPTH", UInt32{0, 128, 1}, 1, 1, "bit", FG_PIXELDEPTH},
}};

inline constexpr std::array<Row, 8> appletStatusRows{{
    {{}, "Timeout", "FG_TIMEOUT", UInt32{2, 2147483646, 1}, 7, 1, "seconds", FG_TIMEOUT},
    {{}, "Applet version", "FG_APPLET_VERSION", UInt32{0, 0, 0}, 1, 1, "", FG_APPLET_VERSION},
    {{}, "Applet revision", "FG_APPLET_REVISION", UInt32{0, 0, 0}, 1, 1, "", FG_APPLET_REVISION},
    {{}, "Applet Id", "FG_APPLET_ID", UInt32{0, 0, 0}, 1, 1, "", FG_APPLET_ID},
    {{}, "HAP file", "FG_HAP_FILE", FileName{"*.hap"}, 1, 1, "", FG_HAP_FILE},
    {{}, "DMA Status", "FG_DMASTATUS", UInt32{0, 0, 0}, 1, 1, "", FG_DMASTATUS},
    {{}, "Camera Status", "FG_CAMSTATUS", UInt32{0, 1, 1}, 1, 1, "", FG_CAMSTATUS},
    {{}, "Camera Status Extended", "FG_CAMSTATUS_EXTENDED", UInt32{0, 255, 1}, 1, 1, "", FG_CAMSTATUS_EXTENDED},
}};

inline constexpr GroupPath appletProperties{"Applet Properties"};

// The lookup table's properties and source lead its category, its files end it; the applet's
// tables of values stand between them.
template <std::size_t valueRowCount>
constexpr auto lookupTableWith(const std::array<Row, valueRowCount>& valueRows) {
  constexpr std::array<Row, 5> leading{{
      subgroup({}, "Applet Properties"),
      {appletProperties, "LUT Implementation Type", "FG_LUT_IMPLEMENTATION_TYPE", Enumeration{enums::lutImplementations}, 1, 1, "", FG_LUT_IMPLEMENTATION_TYPE},
      {appletProperties, "LUT In Bits", "FG_LUT_IN_BITS", UInt32{0, 0, 0}, 1, 1, "bit", FG_LUT_IN_BITS},
      {appletProperties, "LUT Out Bits", "FG_LUT_OUT_BITS", UInt32{0, 0, 0}, 1, 1, "bit", FG_LUT_OUT_BITS},
      {{}, "Type", "FG_LUT_TYPE", Enumeration{enums::lutTypes}, 7, 1, "", FG_LUT_TYPE},
  }};
  constexpr std::array<Row, 2> files{{
      {{}, "Load File", "FG_LUT_CUSTOM_FILE", FileName{"*.lut"}, 7, 1, "", FG_LUT_CUSTOM_FILE},
      {{}, "Save File", "FG_LUT_SAVE_FILE", FileName{"*.lut"}, 7, 1, "", FG_LUT_SAVE_FILE},
  }};
  return joined(leading, valueRows, files);
}

// The single table of the grayscale applets, of `entries` values up to `largest`.
constexpr std::array<Row, 1> grayLutValueRows(std::int32_t entries, std::int32_t largest) {
  return {{{{}, "LUT Values", "FG_LUT_VALUE", IntegerArray{entries, 0, largest, 1}, 7, 1, "", FG_LUT_VALUE}}};
}

// The parameters the processor's lookup table is computed from; the gain goes up to the applet's largest.
constexpr std::array<Row, 4> processingRows(double largestGain) {
  return {{
      {{}, "Offset", "FG_PROCESSING_OFFSET", Double{-1, 1, smallestStep}, 7, 1, "", FG_PROCESSING_OFFSET},
      {{}, "Gain", "FG_PROCESSING_GAIN", Double{0, largestGain, smallestStep}, 7, 1, "", FG_PROCESSING_GAIN},
      {{}, "Gamma", "FG_PROCESSING_GAMMA", Double{-1000, 1000, smallestStep}, 7, 1, "", FG_PROCESSING_GAMMA},
      {{}, "Invert", "FG_PROCESSING_INVERT", Enumeration{enums::onOff}, 7, 1, "", FG_PROCESSING_INVERT},
  }};
}

}  // namespace velq::sharedDescription
