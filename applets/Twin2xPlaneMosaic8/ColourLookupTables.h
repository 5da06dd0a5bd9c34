// Twin2xPlaneMosaic8's lookup tables: one per colour of each camera, 256 entries of 8 bits each.
#pragma once

#include <array>

#include "applets/common/shapes/CameraContext.h"
#include "applets/common/vocabulary/AppletProfile.h"

namespace velq::Twin2xPlaneMosaic8 {

// Red, green and blue, in LUT-file order.
inline constexpr std::array<LutChannel, 3> colourLutChannels{{
    {DesignRegisterRole::LookupTableRedContent, &CameraParameterBlock::lutRed, "[red]", 0},
    {DesignRegisterRole::LookupTableGreenContent, &CameraParameterBlock::lutGreen, "[green]", 1},
    {DesignRegisterRole::LookupTableBlueContent, &CameraParameterBlock::lutBlue, "[blue]", 2},
}};

// One entry of a colour's table, written to the design on its own whatever the lookup-table type.
void setLutValueRed(const CameraSet& set, const IndexedValue* entry, bool throwOnError);
void setLutValueGreen(const CameraSet& set, const IndexedValue* entry, bool throwOnError);
void setLutValueBlue(const CameraSet& set, const IndexedValue* entry, bool throwOnError);

}  // namespace velq::Twin2xPlaneMosaic8
