// The parameters that the two-camera link-aggregation applets share, in registration order: the
// applet's status, the camera with its two ports, the region of interest, the frame buffer, the
// output format and the lookup table lead the table, the trigger unit with four outputs and four
// pulse-form generators ends it; each applet's tables of lookup-table values and its own image
// processing stand among them. Ids are named by their family constants, never derived from a position.
#pragma once

#include <array>
#include <cstddef>

#include "applets/common/registry/SharedParameters.h"
#include "applets/common/trigger/TriggerParameterRows.h"
#include "applets/common/vocabulary/AppletProfile.h"
#include "applets/common/vocabulary/JoinedTables.h"
#include "applets/common/vocabulary/ParameterIds.h"

namespace velq::linkAggregation {

// The link-aggregation designs' own texts of the design file and the overflow flag, and the two ports.
inline constexpr std::array<ParameterRow, 1> designFileParameter{{
    {.id = FG_HAP_FILE, .name = "FG_HAP_FILE", .description = "The name of the Hardware-Applet (HAP) file on which this Framewell Extended is based."},
}};
inline constexpr std::array<ParameterRow, 3> cameraPorts{{
    {.id = FG_MTU_SIZE, .name = "FG_MTU_SIZE", .description = "Size of the MTU configured for the link. Value - 4 has to be a multiple of 8."},
    {.id = FG_SWAP_CHANNELS, .name = "FG_SWAP_CHANNELS", .description = "If the cables are crossed and the image is corrupted, swap the channels."},
    {.id = FG_CAMERA_WIDTH, .name = "FG_CAMERA_WIDTH", .description = "Image width of the camera image send to the frame grabber."},
}};
inline constexpr std::array<ParameterRow, 1> overflowParameter{{
    {.id = FG_OVERFLOW, .name = "FG_OVERFLOW", .description = "Signals if the image buffer is in overflow state."},
}};

inline constexpr auto leadingParameters =
    joined(sharedParameters::appletParameters, designFileParameter, sharedParameters::statusAndCameraFormat, cameraPorts,
           sharedParameters::regionOfInterest, overflowParameter, sharedParameters::outputFormat);
static_assert(leadingParameters.size() == 28);

inline constexpr auto trailingParameters =
    joined(triggerParameters::modeAndInput, triggerParameters::pulseFormGeneratorsZeroAndOne,
           triggerParameters::pulseFormGeneratorsTwoAndThree, triggerParameters::cameraTriggerAndOutputsZeroAndOne,
           triggerParameters::outputsTwoAndThree, triggerParameters::statisticsAndOutputEvent);
static_assert(trailingParameters.size() == 54);

// The applet's tables of values follow the lookup table's properties, its own processing parameters
// the table's files and processing values.
template <std::size_t valueCount, std::size_t ownCount>
constexpr auto parameterTableWith(const std::array<ParameterRow, valueCount>& lutValues,
                                  const std::array<ParameterRow, ownCount>& own) {
  return joined(leadingParameters, sharedParameters::lookupTableProperties, lutValues,
                sharedParameters::lookupTableFilesAndProcessing, own, trailingParameters);
}

}  // namespace velq::linkAggregation
