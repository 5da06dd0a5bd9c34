// Twin2xPlaneMosaic8's binding list, colour tables and own setters, beside what every applet
// declares ("Twin2xPlaneMosaic8Applet.h").
#pragma once

#include <array>
#include <cstdint>

#include "Twin2xPlaneMosaic8Applet.h"
#include "applets/common/design/DesignRegisterTable.h"
#include "applets/common/shapes/CameraContext.h"

namespace velq::Twin2xPlaneMosaic8 {

// The design parameters of its two camera paths and of the trigger unit; no board registers.
extern const DesignRegisterTable designRegisterTable;

// Its lookup tables: one per colour of each camera, 256 entries of 8 bits each; red, green and
// blue, in LUT-file order.
inline constexpr std::array<LutChannel, 3> colourLutChannels{{
    {DesignRegisterRole::LookupTableRedContent, &CameraParameterBlock::lutRed, "[red]", 0},
    {DesignRegisterRole::LookupTableGreenContent, &CameraParameterBlock::lutGreen, "[green]", 1},
    {DesignRegisterRole::LookupTableBlueContent, &CameraParameterBlock::lutBlue, "[blue]", 2},
}};

// One entry of a colour's table, written to the design on its own whatever the lookup-table type.
void setLutValueRed(const CameraSet& set, const IndexedValue* entry, bool throwOnError);
void setLutValueGreen(const CameraSet& set, const IndexedValue* entry, bool throwOnError);
void setLutValueBlue(const CameraSet& set, const IndexedValue* entry, bool throwOnError);

// The Bayer pattern at the top left corner of the camera image, from which the code its demosaicing
// and white balance are told follows with the region's offsets. A failed write leaves the block's
// FG_BAYERINIT as it was, while the pattern the code is derived from is the new one.
void setBayerInit(const CameraSet& set, std::uint32_t value, bool throwOnError);
// Derives the code again from the pattern after an offset changed; a failed write is thrown.
void followOffsets(const CameraSet& set);

}  // namespace velq::Twin2xPlaneMosaic8
