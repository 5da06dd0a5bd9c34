// The parameters that the four-camera area-scan applets share, in registration order: the image
// format, region of interest, status and camera simulator lead the table, the trigger unit and the
// digital outputs end it, and each applet's own image-processing parameters stand between them.
// Ids are named by their family constants, never derived from a position.
#pragma once

#include <array>
#include <cstddef>

#include "applets/common/registry/SharedParameters.h"
#include "applets/common/trigger/TriggerParameterRows.h"
#include "applets/common/vocabulary/AppletProfile.h"
#include "applets/common/vocabulary/JoinedTables.h"
#include "applets/common/vocabulary/ParameterIds.h"

namespace velq::areaScan {

// The area-scan designs' own texts of the design file and the overflow flag, the camera simulator.
inline constexpr std::array<ParameterRow, 1> designFileParameter{{
    {.id = FG_HAP_FILE, .name = "FG_HAP_FILE", .description = "The name of the Hardware-Applet (HAP) file on which this Framewell is based."},
}};
inline constexpr std::array<ParameterRow, 1> overflowParameter{{
    {.id = FG_OVERFLOW, .name = "FG_OVERFLOW", .description = "Fill level of the buffers."},
}};
inline constexpr std::array<ParameterRow, 11> cameraSimulator{{
    {.id = FG_GEN_ENABLE, .name = "FG_GEN_ENABLE", .description = "Use internal frame generator or CameraLink input."},
    {.id = FG_GEN_START, .name = "FG_GEN_START", .description = ""},
    {.id = FG_GEN_WIDTH, .name = "FG_GEN_WIDTH", .description = ""},
    {.id = FG_GEN_HEIGHT, .name = "FG_GEN_HEIGHT", .description = ""},
    {.id = FG_GEN_LINE_GAP, .name = "FG_GEN_LINE_GAP", .description = ""},
    {.id = FG_GEN_FREQ, .name = "FG_GEN_FREQ", .description = ""},
    {.id = FG_GEN_ACCURACY, .name = "FG_GEN_ACCURACY", .description = ""},
    {.id = FG_GEN_ROLL, .name = "FG_GEN_ROLL", .description = ""},
    {.id = FG_GEN_ACTIVE, .name = "FG_GEN_ACTIVE", .description = ""},
    {.id = FG_GEN_PASSIVE, .name = "FG_GEN_PASSIVE", .description = ""},
    {.id = FG_GEN_LINE_WIDTH, .name = "FG_GEN_LINE_WIDTH", .description = ""},
}};

inline constexpr auto leadingParameters =
    joined(sharedParameters::appletParameters, designFileParameter, sharedParameters::statusAndCameraFormat,
           sharedParameters::regionOfInterest, overflowParameter, sharedParameters::outputFormat, cameraSimulator);
static_assert(leadingParameters.size() == 36);

// The four-camera designs' legacy outputs.
inline constexpr std::array<ParameterRow, 1> digitalOutput{{
    {.id = FG_DIGIO_OUTPUT, .name = "FG_DIGIO_OUTPUT", .description = "Warning Legacy Parameter! Set outputs 3 and 7. Can be overwritten by other processes and output parameters."},
}};

inline constexpr auto trailingParameters =
    joined(triggerParameters::modeAndInput, triggerParameters::pulseFormGeneratorsZeroAndOne,
           triggerParameters::cameraTriggerAndOutputsZeroAndOne, triggerParameters::statisticsAndOutputEvent,
           digitalOutput);
static_assert(trailingParameters.size() == 45);

template <std::size_t ownCount>
constexpr auto parameterTableWith(const std::array<ParameterRow, ownCount>& own) {
  return joined(leadingParameters, own, trailingParameters);
}

}  // namespace velq::areaScan
