// The parameters that the two-camera link-aggregation applets share, in registration order: the
// applet's status, the camera with its two ports, the region of interest, the frame buffer, the
// output format and the lookup table lead the table, the trigger unit with four outputs and four
// pulse-form generators ends it; each applet's tables of lookup-table values and its own image
// processing stand among them. Ids are named by their family constants, never derived from a position.
#pragma once

#include <array>
#include <cstddef>

#include "applets/common/registers/AppletProfile.h"
#include "applets/common/registry/JoinedTables.h"
#include "applets/common/registry/ParameterIds.h"
#include "applets/common/registry/SharedParameters.h"

namespace velq::linkAggregation {

inline constexpr std::array<ParameterRow, 28> leadingParameters{{
    {.id = FG_TIMEOUT, .name = "FG_TIMEOUT", .description = "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
    {.id = FG_APPLET_VERSION, .name = "FG_APPLET_VERSION", .description = "Returns the applet version."},
    {.id = FG_APPLET_REVISION, .name = "FG_APPLET_REVISION", .description = "Returns the applet revision."},
    {.id = FG_APPLET_ID, .name = "FG_APPLET_ID", .description = "Returns the applet id."},
    {.id = FG_HAP_FILE, .name = "FG_HAP_FILE", .description = "The name of the Hardware-Applet (HAP) file on which this Framewell Extended is based."},
    {.id = FG_DMASTATUS, .name = "FG_DMASTATUS", .description = "Returns the status of the DMA transmission."},
    {.id = FG_CAMSTATUS, .name = "FG_CAMSTATUS", .description = "Returns the status of a connected CameraLink camera. For CoaXPress this is not of interest."},
    {.id = FG_CAMSTATUS_EXTENDED, .name = "FG_CAMSTATUS_EXTENDED", .description = "Returns the extended status of the camera. Bit = meaning: 0 = CameraPixelClk, 1 = CameraLval, 2 = CameraFval, 3 = Camera CC1 Signal, 4 = ExTrg / external trigger, 5 = BufferOverflow, 6 = BufferStatus-LSB, 7 = BufferStatus-MSB"},
    {.id = FG_TRANSFER_LEN, .name = "FG_TRANSFER_LEN", .description = ""},
    {.id = FG_NR_OF_PROCESSES, .name = "FG_NR_OF_PROCESSES", .description = ""},
    {.id = FG_NR_OF_DMAS, .name = "FG_NR_OF_DMAS", .description = ""},
    {.id = FG_NR_OF_CAMS, .name = "FG_NR_OF_CAMS", .description = ""},
    {.id = FG_DMA_PORT, .name = "FG_DMA_PORT", .description = ""},
    {.id = FG_CAM_PORT, .name = "FG_CAM_PORT", .description = ""},
    {.id = FG_APC_STOP_TIMEOUT, .name = "FG_APC_STOP_TIMEOUT", .description = ""},
    {.id = FG_GBE_CAMTYPE, .name = "FG_GBE_CAMTYPE", .description = "Select the Camera's Pixel Format."},
    {.id = FG_MTU_SIZE, .name = "FG_MTU_SIZE", .description = "Size of the MTU configured for the link. Value - 4 has to be a multiple of 8."},
    {.id = FG_SWAP_CHANNELS, .name = "FG_SWAP_CHANNELS", .description = "If the cables are crossed and the image is corrupted, swap the channels."},
    {.id = FG_CAMERA_WIDTH, .name = "FG_CAMERA_WIDTH", .description = "Image width of the camera image send to the frame grabber."},
    {.id = FG_WIDTH, .name = "FG_WIDTH", .description = "Image width of the acquisition ROI."},
    {.id = FG_HEIGHT, .name = "FG_HEIGHT", .description = "Image height of the acquisition ROI."},
    {.id = FG_XOFFSET, .name = "FG_XOFFSET", .description = "X-offset of the acquisition ROI."},
    {.id = FG_YOFFSET, .name = "FG_YOFFSET", .description = "Y-offset of the acquisition ROI."},
    {.id = FG_FILLLEVEL, .name = "FG_FILLLEVEL", .description = "Fill level of the buffers."},
    {.id = FG_OVERFLOW, .name = "FG_OVERFLOW", .description = "Signals if the image buffer is in overflow state."},
    {.id = FG_FORMAT, .name = "FG_FORMAT", .description = "Pixel format of the output image."},
    {.id = FG_BITALIGNMENT, .name = "FG_BITALIGNMENT", .description = "Defines if the output data are right aligned or left aligned."},
    {.id = FG_PIXELDEPTH, .name = "FG_PIXELDEPTH", .description = "Internal processing bit depth of the applet."},
}};

inline constexpr auto trailingParameters =
    joined(sharedParameters::triggerModeAndInput, sharedParameters::pulseFormGeneratorsZeroAndOne,
           sharedParameters::pulseFormGeneratorsTwoAndThree, sharedParameters::cameraTriggerAndOutputsZeroAndOne,
           sharedParameters::triggerOutputsTwoAndThree, sharedParameters::triggerStatisticsAndOutputEvent);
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
