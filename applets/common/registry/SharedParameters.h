// The parameter rows that several applet families share, in pieces in registration order: the
// applet's identity, its status with the runtime's parameters and the camera format, the region of
// interest, the output format, a lookup table's properties, its single gray table and its files and
// processing values. Ids are named by their family constants, never derived from a position.
#pragma once

#include <array>

#include "applets/common/vocabulary/AppletProfile.h"
#include "applets/common/vocabulary/ParameterIds.h"

namespace velq::sharedParameters {

// Supplies ready-made rows of id, name and description from which an applet's parameter table can
// be put together at compile time. registerParameterTable walks such a table from top to bottom,
// so the order of the pieces and of the rows within them decides each parameter's index. Inserting
// or moving a row shifts the index of those after it, and a longer table also pushes back the
// "DRA_" and "DGXA_" names that follow. Limits, access and units are not held here but in the rows
// of sharedDescription.
inline constexpr std::array<ParameterRow, 4> appletParameters{{
    {.id = FG_TIMEOUT, .name = "FG_TIMEOUT", .description = "Internal framegrabber image timeout. This is independend of the runtime timeout value."},
    {.id = FG_APPLET_VERSION, .name = "FG_APPLET_VERSION", .description = "Returns the applet version."},
    {.id = FG_APPLET_REVISION, .name = "FG_APPLET_REVISION", .description = "Returns the applet revision."},
    {.id = FG_APPLET_ID, .name = "FG_APPLET_ID", .description = "Returns the applet id."},
}};

// Rows with an empty description are registered like the others: their names resolve to ids and
// the description lookup yields an empty text. The extended status is a bit field, so a value of
// 33 (1 + 32) means CameraPixelClk and BufferOverflow, and bits 6 and 7 together form a two-bit
// buffer status.
inline constexpr std::array<ParameterRow, 11> statusAndCameraFormat{{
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
}};

// The fill level closes this piece although it is no part of the region, so a table that takes the
// region gets it as well.
inline constexpr std::array<ParameterRow, 5> regionOfInterest{{
    {.id = FG_WIDTH, .name = "FG_WIDTH", .description = "Image width of the acquisition ROI."},
    {.id = FG_HEIGHT, .name = "FG_HEIGHT", .description = "Image height of the acquisition ROI."},
    {.id = FG_XOFFSET, .name = "FG_XOFFSET", .description = "X-offset of the acquisition ROI."},
    {.id = FG_YOFFSET, .name = "FG_YOFFSET", .description = "Y-offset of the acquisition ROI."},
    {.id = FG_FILLLEVEL, .name = "FG_FILLLEVEL", .description = "Fill level of the buffers."},
}};

// The same three parameters in the same order as sharedDescription::outputFormat; a row added to
// one needs its counterpart in the other. The designated initializers must keep the order id,
// name, description, as C++ requires them in declaration order.
inline constexpr std::array<ParameterRow, 3> outputFormat{{
    {.id = FG_FORMAT, .name = "FG_FORMAT", .description = "Pixel format of the output image."},
    {.id = FG_BITALIGNMENT, .name = "FG_BITALIGNMENT", .description = "Defines if the output data are right aligned or left aligned."},
    {.id = FG_PIXELDEPTH, .name = "FG_PIXELDEPTH", .description = "Internal processing bit depth of the applet."},
}};

// The type leads here, whereas lookupTableWith lists it after the three read-only properties. The
// two orders are independent: this one sets the index, that one the place in the description.
inline constexpr std::array<ParameterRow, 4> lookupTableProperties{{
    {.id = FG_LUT_TYPE, .name = "FG_LUT_TYPE", .description = "Enables the LUT to be load with custom values or use the applet's processor."},
    {.id = FG_LUT_IMPLEMENTATION_TYPE, .name = "FG_LUT_IMPLEMENTATION_TYPE", .description = "Type of LUT implementation."},
    {.id = FG_LUT_IN_BITS, .name = "FG_LUT_IN_BITS", .description = "Pixel bit depth at LUT input."},
    {.id = FG_LUT_OUT_BITS, .name = "FG_LUT_OUT_BITS", .description = "Pixel bit depth at LUT output."},
}};

// One row stands for the whole table of values; its entry count and largest value are given to
// grayLutValueRows. It is a piece of its own so that it can stand between the properties and the
// files, or be left out where a table has other value rows.
inline constexpr std::array<ParameterRow, 1> grayLutValue{{
    {.id = FG_LUT_VALUE, .name = "FG_LUT_VALUE", .description = "Field with LUT Values."},
}};

// The array size is written out, so it has to change with the rows: too small does not compile,
// too large appends a default row that would be registered as a parameter. The ranges of the four
// processing values stand in sharedDescription::processingRows.
inline constexpr std::array<ParameterRow, 6> lookupTableFilesAndProcessing{{
    {.id = FG_LUT_CUSTOM_FILE, .name = "FG_LUT_CUSTOM_FILE", .description = "Filename with custom lookup table values."},
    {.id = FG_LUT_SAVE_FILE, .name = "FG_LUT_SAVE_FILE", .description = "Save current LUT configuration."},
    {.id = FG_PROCESSING_OFFSET, .name = "FG_PROCESSING_OFFSET", .description = "Offset correction value. Available when LUT functionality is enabled."},
    {.id = FG_PROCESSING_GAIN, .name = "FG_PROCESSING_GAIN", .description = "Gain correction value. Available when LUT functionality is enabled."},
    {.id = FG_PROCESSING_GAMMA, .name = "FG_PROCESSING_GAMMA", .description = "Gamma correction value. Available when LUT functionality is enabled."},
    {.id = FG_PROCESSING_INVERT, .name = "FG_PROCESSING_INVERT", .description = "Invert output. Available when LUT functionality is enabled."},
}};

}  // namespace velq::sharedParameters
